#pragma once

#include "Engine/Core/Assets.h"
#include "Framework/Modules/CodeModule.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"

#include <map>
#include <memory>
#include <vector>

namespace Vantor {

// What the entry of the game logic receives.
using ModuleList = std::vector<std::shared_ptr<CodeModule>>;

// Makes the four game-logic modules available and calls their entry, which then replaces this state machine.
class ProcedureLoadAssembly final : public LauncherProcedure {
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

    Task<> LoadAssemblies();
    void GatherPresentModules();
    Task<> LoadUpdatedModules();
    Task<> LoadMetadataForAOTAssembly();
    Task<std::shared_ptr<const TextAsset>> LoadFile(std::string assetName, std::string fileName);
    void Add(std::shared_ptr<CodeModule> module);
    void AllAsmLoadComplete();

    ModuleList m_HotfixAssemblys;
    std::shared_ptr<CodeModule> m_MainLogicAssembly;
    bool m_LoadAssemblyComplete = false;
    bool m_LoadMetadataAssemblyComplete = false;
    bool m_HasEnter = false;
};

} // namespace Vantor
