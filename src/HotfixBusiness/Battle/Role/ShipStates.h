#pragma once

#include "Framework/Fsm/Fsm.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"

namespace Vantor {

struct BattleTryUseHeroSkillEventArgs;

// The first frame of the player's ship.
class PShipEnterState final : public FsmState<PlayerShipEntity> {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
};

// Sails as the player steers, or else toward the nearest monster, and uses the skills.
class PShipFightState final : public FsmState<PlayerShipEntity> {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    void SailByItself() const;
    void UseReadySkill() const;
    void OnBattleTryUseHeroSkillEventArgs(const BattleTryUseHeroSkillEventArgs& e);
};

// Sinks the wreck, and then tells the battle that it is lost.
class PShipOverState final : public FsmState<PlayerShipEntity> {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    void ForfeitProgress() const;
    void DeadComplete() const;

    float m_ExistTime = 0;
};

} // namespace Vantor
