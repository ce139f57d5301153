#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"

#include <utility>

namespace Vantor {

// What the home, the main battle and a dungeon share: each visit ends in one change of scene, whoever else asks.
class SceneProcedure : public ProcedureBase {
public:
    // The current procedure is a scene that the player has asked to leave: what happens now is told as it is told
    // where he goes.
    static bool IsLeavingScene();

protected:
    explicit SceneProcedure(ProcedureEnum scene) : m_Scene(scene) {}

    // An override calls these first. Leaving ends the procedure's subscriptions to events.
    void OnEnter(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    // Cancelled when the procedure is left.
    CancellationToken WhileEntered() const { return m_Visit.Token(); }
    bool CameThroughCurtain() const;

    // Opens the main form in the mode of this scene.
    void OpenMainForm() const;
    // Tells the triggers of the scene, and starts its music.
    void Announce(int musicId) const;

    // False when a switch has begun already; the caller then ignores its request.
    bool BeginSwitch() { return !std::exchange(m_IsSwitching, true); }
    bool IsSwitching() const { return m_IsSwitching; }
    // Fades the forms out and draws the curtain.
    static void CoverScene(LoadingType curtain);
    void ChangeSceneTo(ProcedureEnum next, LoadingType loadingType);
    void OnEnterBattleDungeonEventArgs();

private:
    // 1 at home, 2 in the main battle and 3 in a dungeon, as the triggers and the main form count.
    int SceneNumber() const { return static_cast<int>(m_Scene); }

    const ProcedureEnum m_Scene;
    CancellationSource m_Visit;
    bool m_IsSwitching = false;
};

} // namespace Vantor
