#pragma once

#include "HotfixBusiness/Battle/IBattleMgr.h"

namespace Vantor {

// The names of the data that a battle's states leave for each other.
namespace BattleData {
inline constexpr char IsBoss[] = "IsBoss";
inline constexpr char IsBossTimeOut[] = "IsBossTimeOut";
inline constexpr char IsTimeOut[] = "IsTimeOut";
inline constexpr char IsPlayerDead[] = "IsPlayerDead";
inline constexpr char ChangeType[] = "ChangeType";
inline constexpr char IsFirstEnter[] = "IsFirstEnter";
} // namespace BattleData

// A state of a battle. Entering it sets the battle's BattleState; leaving it ends its subscriptions.
class BattleFlowState : public FsmState<IBattleMgr> {
protected:
    explicit BattleFlowState(EBattleState battleState) : m_BattleState(battleState) {}

    virtual void Begin() = 0;

    IBattleMgr& Battle() const { return GetOwner(); }

    template <std::derived_from<BattleCtrl> T>
    T& Ctrl() const
    {
        return *Battle().GetModule<T>();
    }

    // Hides every monster, bullet and effect.
    void ClearField() const;

    // The ship, for a state that has just made sure of it.
    Node& ShipNode() const;
    void FollowShip() const;
    // A new ship; and the present one healed and moved, or a new one in place of a dead one. Both are essential loads.
    Task<> CreateShip(int point, int dir);
    Task<> PlaceShip(int point, int dir, bool endBuff);
    Task<> PlaceShipAtBornPoint(bool endBuff);

    // Tells the analytics. The game model is 1 for the main line, or a dungeon's id.
    static void ReportBattleOver(int gameModel, int levelId, bool isWin, bool isFirst);

private:
    void OnEnter(Machine& fsm) final;
    void OnLeave(Machine& fsm, bool isShutdown) final;

    Task<> ExpectShip(Task<> arrival);

    EBattleState m_BattleState;
};

// What both battles begin with: the HUD, the map's description, the ship and the camera.
class BattleEnterState : public BattleFlowState {
protected:
    BattleEnterState() : BattleFlowState(EBattleState::Enter) {}

    Task<> LoadProgress(int bornPoint, int bornDir);
    // Everything is there: go on to the next state.
    virtual void OnLoaded() = 0;

private:
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    Task<> SetCameraData();

    bool m_IsComplete = false;
};

} // namespace Vantor
