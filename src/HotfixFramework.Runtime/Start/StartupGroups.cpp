/*
 * Reads lists of entity and sound groups from a template and adds those groups when the component
 * is created. Load has to come before OnCreate, which works only from the lists that Load filled.
 */
#include "HotfixFramework.Runtime/Start/StartupGroups.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Framework/Sound/SoundComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"

namespace Vantor {

VANTOR_CLASS(StartupGroups);

void StartupGroups::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("entityGroups", m_EntityGroups);
    fields.Read("soundGroups", m_SoundGroups);
}

void StartupGroups::SoundGroupEntry::Load(const Fields& fields)
{
    fields.Read("name", name);
    fields.Read("agents", agents);
}

void StartupGroups::OnCreate()
{
    for (const std::string& name : m_EntityGroups) {
        GameEntry::Entity().AddEntityGroup(name);
    }
    for (const auto& [name, agentCount] : m_SoundGroups) {
        GameEntry::Sound().AddSoundGroup(name, agentCount);
        // Needs the group that the line above adds, and looks it up by name.
        SoundComponentExtension::ApplyStoredSettings(name);
    }
}

} // namespace Vantor
