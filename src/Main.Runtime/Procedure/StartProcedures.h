#pragma once

#include "Main.Runtime/Procedure/ProcedureBase.h"

#include <string_view>

// The first steps of the launcher's chain:
//
//     Launcher -> Splash -> LoadAssembly                                    editor mode
//                        -> InitResources -> LoadAssembly                   package mode
//                        -> CheckVersion -> UpdateResources -> LoadAssembly updatable mode

namespace Vantor {

// Waits for the network, and then starts the services.
class ProcedureLauncher final : public LauncherProcedure {
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;
};

// Asks for the remote configuration, and goes on by the resource mode without waiting for it.
class ProcedureSplash final : public LauncherProcedure {
public:
    // Not a member, so that the request outlives the launcher's procedures.
    static Task<> LoadConfig();
    // Throws at malformed text or a missing key; what was read up to there stays.
    static void ReadJson(std::string_view json);

private:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

    // Both are set at the entry: the splash waits neither for a picture nor for the remote configuration.
    bool playSplashOver = false;
    bool loadRemoteConfigSuccess = false;
};

// Prepares the resources of the package.
class ProcedureInitResources final : public LauncherProcedure {
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

    bool m_InitResourcesComplete = false;
};

} // namespace Vantor
