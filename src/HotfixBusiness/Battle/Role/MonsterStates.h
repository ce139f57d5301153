#pragma once

#include "Framework/Fsm/Fsm.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"

namespace Vantor {

// What the states of a monster share. The monsters of a spawn group rest, chase and return together.
class BaseMonsterState : public FsmState<MonsterEntity> {
protected:
    // Sends a dead or stunned monster to that state. True if it is either.
    bool CheckStop();

    bool IsFight() const { return GetOwner().BattleMgr()->IsFight(); }
    Ref<GroupMonster> Group() const { return GetOwner().DataMonster().Group; }
    void Play(const std::string& clip) const;
    // At once when `rotateSpeed` is 0.
    void TurnToward(Vec3 point, int rotateSpeed) const;
    void StepToward(Vec3 point, float elapseSeconds) const;
};

// Plays the monster's entrance.
class MonsterBornState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override { CheckStop(); }
    void OnLeave(Machine& fsm, bool isShutdown) override;
    void OnComplete();
};

// Rests, healed, and watches for the ship.
class MonsterIdleState final : public BaseMonsterState {
public:
    // The next entry heals nothing.
    void KeepWounds() { m_KeepsWounds = true; }

private:
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void FindTarget() const;

    bool m_KeepsWounds = false;
};

// Closes in until a skill reaches the target.
class MonsterChasingState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void Chase(Vec3 target, float elapseSeconds);
};

// Uses one skill.
class MonsterChasingAttackState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
};

// Goes back to its origin and waits there for the rest of its group.
class MonsterReturningState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    bool m_Returned = false;
};

// Does nothing until the stun wears off.
class MonsterStunState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
};

// Reports the kill, plays the death and has the monster hidden.
class MonsterDieState final : public BaseMonsterState {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void PlayDieAction();
    void OnAniComplete(const std::string& name);

    bool m_AniEnd = false;
};

} // namespace Vantor
