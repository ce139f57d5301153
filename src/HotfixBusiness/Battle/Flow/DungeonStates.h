#pragma once

#include "HotfixBusiness/Battle/Flow/BattleFlowState.h"

// The states of a dungeon run. It ends when the player asks to leave in one of the last three.
//
//     DEnter -> DFightReady -> DFight -> DSuccess
//                              DFight -> DFail -> DFightReady

namespace Vantor {

struct BattleDungeonEndEventArgs;

// A state in which the player may leave the dungeon.
class DungeonExitState : public BattleFlowState {
protected:
    using BattleFlowState::BattleFlowState;

    void AllowExit();
    static void ExitFight();
};

// Loads the dungeon.
class DEnter final : public BattleEnterState {
private:
    void Begin() override;
    void OnLoaded() override;
};

// Sets up the first wave and the clock, and counts down.
class DFightReady final : public BattleFlowState {
public:
    DFightReady() : BattleFlowState(EBattleState::FightReady) {}

private:
    void Begin() override;
    Task<> ShowReadyForm();
};

// The waves, until the last is beaten, the time is up or the ship is lost.
class DFight final : public DungeonExitState {
public:
    DFight() : DungeonExitState(EBattleState::Fight) {}

private:
    void Begin() override;
    void OnEnd(const BattleDungeonEndEventArgs& e);
};

// Reports the win. The server's reward opens the success form.
class DSuccess final : public DungeonExitState {
public:
    DSuccess() : DungeonExitState(EBattleState::Enter) {}

private:
    void Begin() override;
};

// Offers another try.
class DFail final : public DungeonExitState {
public:
    DFail() : DungeonExitState(EBattleState::Fail) {}

    static void OpenFailForm();
    static void SetDungeonFail() { OpenFailForm(); }
    // Moves the ship to a map point without healing it.
    void RetSetPlayerPos(int point, int dir) const;

private:
    void Begin() override;
    void OnRetry();
    Task<> RetryFight();
    Task<> RecoverPlayerShip();

    Task<> m_Retry;
};

} // namespace Vantor
