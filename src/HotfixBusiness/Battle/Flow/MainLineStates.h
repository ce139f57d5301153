#pragma once

#include "HotfixBusiness/Battle/Flow/BattleFlowState.h"

// The states of the main line. They run whether or not it is shown; only forms and shows depend on that.
//
//     NEnter -> NFight -> NBossTransition -> NBossFight
//     NFight, NBossFight -> NFail -> NFight
//     NFight, NBossFight -> NPassLevel [-> NLevelTransition] -> NFight

namespace Vantor {

struct BattleMainFailEventArgs;
struct BattleMainLevelPassEventArgs;

// What the main line's states share.
class MainLineState : public BattleFlowState {
protected:
    using BattleFlowState::BattleFlowState;

    // It is on the screen, nothing covers it, and the player has not asked to leave it.
    bool IsWatched() const;
    // Lays it out for the present level.
    void RefreshFightForm() const;
    // For the two fights: a failure or a pass ends them.
    void AwaitOutcome();
    // Moves on to the map of the level that is due, without a show, and goes on fighting.
    Task<> SetBackgroundTransition(bool isInBattle);

private:
    void OnFail(const BattleMainFailEventArgs& e);
    void OnLevelPass(const BattleMainLevelPassEventArgs& e);
};

// Loads the main line.
class NEnter final : public BattleEnterState {
private:
    void Begin() override;
    void OnLoaded() override;
};

// The fight against the map's camps, which fills the level's progress.
class NFight final : public MainLineState {
public:
    NFight() : MainLineState(EBattleState::Fight) {}

private:
    void Begin() override;
};

// Clears the field, shows the boss arriving, and sails the ship in.
class NBossTransition final : public MainLineState {
public:
    NBossTransition() : MainLineState(EBattleState::BossTransition) {}

private:
    void Begin() override;
    Task<> BringInBoss();
    Task<> ShowBoss();
    Task<> SailIn();

    bool m_BossCreated = false;
};

// The fight against the boss and the clock.
class NBossFight final : public MainLineState {
public:
    NBossFight() : MainLineState(EBattleState::BossFight) {}

private:
    void Begin() override { AwaitOutcome(); }
};

// Tells of a death or a time-out and restores the ship.
class NFail final : public MainLineState {
public:
    NFail() : MainLineState(EBattleState::Fail) {}

private:
    void Begin() override;
    Task<> RecoverPlayerShip();
};

// Clears up after a passed level and chooses the way to the next.
class NPassLevel final : public MainLineState {
public:
    NPassLevel() : MainLineState(EBattleState::PassLevel) {}

private:
    static constexpr int kSameMap = -1;
    static constexpr int kNoShow = 0;

    void Begin() override;
    void ChangeLevel();
    Task<> StayOnTheMap();
    // One of the two above, or the kind of show.
    int GetChangeType() const;
};

} // namespace Vantor
