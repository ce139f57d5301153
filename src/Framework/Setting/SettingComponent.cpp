/*
 * Creates the store behind every getter and setter, which use it without a check.
 */
#include "Framework/Setting/SettingComponent.h"

#include "Engine/Platform/Device.h"

namespace Vantor {

void SettingComponent::OnCreate()
{
    m_Store = std::make_unique<KeyValueStore>(Device().PersistentFolder() / "Settings.json");
    FrameworkComponent::OnCreate();
}

} // namespace Vantor
