/*
 * Loads the game's tables through a ConfigManager on the same node and turns its exceptions into
 * callbacks. OnCreate must have run first, as it fetches or adds that manager.
 */
#include "HotfixFramework.Runtime/Config/ConfigComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"

namespace Vantor {

VANTOR_CLASS(ConfigComponent);

Task<> ConfigComponent::LoadAllUserConfig(LoadConfigCompleteCallback loadConfigCompleteCallback,
                                          LoadConfigUpdateCallback loadConfigUpdateCallback)
{
    try {
        m_Tables = co_await m_ConfigManager->LoadAllUserConfig(std::move(loadConfigUpdateCallback));
    } catch (const std::exception& error) {
        // m_Tables is assigned only when the load succeeds, so after a failure it keeps what it
        // held.
        loadConfigCompleteCallback(false, error.what());
        co_return;
    }
    // This stands outside the try block, so an exception from the callback itself is not reported
    // as a failed load.
    loadConfigCompleteCallback(true, "");
}

Task<> ConfigComponent::MoveOnlyReadPathConfigVersionFile(MoveConfigToReadWriteCallback moveConfigToReadWriteCallback,
                                                          LoadConfigCompleteCallback failureCallback)
{
    try {
        co_await m_ConfigManager->AsynLoadOnlyReadPathConfigVersionFile(std::move(moveConfigToReadWriteCallback));
    } catch (const std::exception& error) {
        Log::Error("The packaged tables cannot be copied: {}", error.what());
        // Called on failure only; a copy that succeeds ends without it.
        failureCallback(false, error.what());
    }
}

void ConfigComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    m_ConfigManager = GetNode().GetOrAdd<ConfigManager>();
}

} // namespace Vantor
