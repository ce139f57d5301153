/*
 * Runs a monster's life as a state machine: entrance, rest, chase, skill, return, stun and death.
 * Except in death, each update begins with CheckStop, so dying and stun come before all other
 * decisions. The spawn group's state is the shared signal: one monster sets it, and the others
 * read it in their own updates and follow. Turning and stepping go through the base class, and a
 * stun leads back through Idle, which sends the monster on to whatever its group is doing.
 */
#include "HotfixBusiness/Battle/Role/MonsterStates.h"

#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/GroupMonster.h"

#include <utility>

namespace Vantor {
namespace {

constexpr int kReturnRotateSpeed = 360;

bool IsIn(const Ref<GroupMonster>& group, EGroupMonsterState state)
{
    return group && group->State() == state;
}

} // namespace

bool BaseMonsterState::CheckStop()
{
    // Death is tested first, so a monster that is both dead and stunned dies.
    if (GetOwner().IsDead()) {
        ChangeState<MonsterDieState>();
        return true;
    }
    if (!GetOwner().IsStun()) {
        return false;
    }
    // A monster already in the stun state is not sent there again, which would restart its clip on
    // each update. The result is still true, and the stun state waits for it to turn false.
    if (!GetFsm().IsIn<MonsterStunState>()) {
        ChangeState<MonsterStunState>();
    }
    return true;
}

void BaseMonsterState::Play(const std::string& clip) const
{
    GetOwner().GetAnimatorPlayer()->PlayAnimation(clip);
}

void BaseMonsterState::TurnToward(Vec3 point, int rotateSpeed) const
{
    if (!GetOwner().Shape().AllowRotate) {
        return;
    }
    Node& node = GetOwner().GetNode();
    const Vec3 dir = Normalized(point - node.Position());
    if (rotateSpeed == 0) {
        node.SetForward(dir);
    } else {
        BattleMathHelper::RotateTowardsDir(node, dir, static_cast<float>(rotateSpeed));
    }
}

void BaseMonsterState::StepToward(Vec3 point, float elapseSeconds) const
{
    MonsterEntity& monster = GetOwner();
    const float step = static_cast<float>(monster.BattleAttributeData()->FinalMoveSpd()) * elapseSeconds;
    // The move ends at the point instead of overshooting. At speed 5 and 0.02 seconds the step is
    // 0.1, so a monster 0.04 away lands on the point.
    monster.GetNode().SetPosition(MoveTowards(monster.Position(), point, step));
}

// ---- Born

void MonsterBornState::OnEnter(Machine& fsm)
{
    MonsterEntity& monster = GetOwner();
    monster.GetNode().SetEulerAngles(monster.OriginAngles());
    // Without an entrance clip no end would be reported, so the monster goes on to Idle at once.
    if (monster.Shape().ActionBorn.empty()) {
        return OnComplete();
    }
    monster.GetAnimatorPlayer()->Complete.Add(this, &MonsterBornState::OnComplete);
    Play(monster.Shape().ActionBorn);
}

void MonsterBornState::OnLeave(Machine& fsm, bool isShutdown)
{
    // Also covers an entrance broken off by death or stun. A listener left behind would answer the
    // end of a later clip by sending the monster to Idle.
    GetOwner().GetAnimatorPlayer()->Complete.RemoveAll(this);
}

void MonsterBornState::OnComplete()
{
    ChangeState<MonsterIdleState>();
}

// ---- Idle

void MonsterIdleState::OnEnter(Machine& fsm)
{
    MonsterEntity& monster = GetOwner();
    Play(monster.Shape().ActionIdle);
    monster.GetNode().SetEulerAngles(monster.OriginAngles());
    // It may have been killed since its last update, as its entrance was ending.
    if (!std::exchange(m_KeepsWounds, false) && !monster.IsDead()) {
        // The exchange above clears the flag as it reads it, so one KeepWounds call spares the
        // wounds for a single entry.
        monster.ResetHpAndBuff();
    }
}

void MonsterIdleState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (CheckStop() || !IsFight()) {
        return;
    }
    const Ref<GroupMonster> group = Group();
    if (IsIn(group, EGroupMonsterState::Idle)) {
        // Finding a target and testing its range fall in separate updates, so a monster sets off
        // one update after it finds its target at the earliest.
        if (!GetOwner().AttackTarget()) {
            FindTarget();
        } else if (GetOwner().IsInSearchRange()) {
            ChangeState<MonsterChasingState>();
            // Rouses the rest of the group. Idle members see this in their own updates and set off
            // without a range test of their own.
            group->SetGroupState(EGroupMonsterState::Chasing);
        }
    } else if (IsIn(group, EGroupMonsterState::Chasing)) {
        // A boss whose escorts set off during its entrance has not looked for a target yet.
        FindTarget();
        ChangeState<MonsterChasingState>();
    } else if (IsIn(group, EGroupMonsterState::Returning)) {
        // Brings back a monster whose stun ended in Idle while its group was on the way home.
        ChangeState<MonsterReturningState>();
    }
}

void MonsterIdleState::FindTarget() const
{
    MonsterEntity& monster = GetOwner();
    monster.SetAttackTarget(
        monster.BattleMgr()->GetModule<RoleCtrl>()->FindAttackTarget(monster.Position(), monster.CampType()));
}

// ---- Chasing

void MonsterChasingState::OnEnter(Machine& fsm)
{
    if (const std::string& clip = GetOwner().Shape().ActionMove; !clip.empty()) {
        Play(clip);
    }
}

void MonsterChasingState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (CheckStop()) {
        return;
    }
    const Ref<GroupMonster> group = Group();
    if (!IsFight() || !group) {
        return ChangeState<MonsterIdleState>();
    }
    if (IsIn(group, EGroupMonsterState::Returning)) {
        return ChangeState<MonsterReturningState>();
    }
    const Ref<RoleEntity> target = GetOwner().AttackTarget();
    if (!target || target->IsDead()) {
        return;
    }
    if (group->CheckChasingEnd()) {
        // Only the group changes here. This monster still makes its chase move below and turns
        // back through the check above on a later update.
        group->SetGroupState(EGroupMonsterState::Returning);
    }
    Chase(target->Position(), elapseSeconds);
}

void MonsterChasingState::Chase(Vec3 target, float elapseSeconds)
{
    const MonsterEntity& monster = GetOwner();
    const SkillMgr& skills = *monster.GetSkillMgr();
    const float range = skills.GetSkillRange();
    // Squares are compared to avoid a root: a range of 3 is tested as 9. At exactly that distance
    // the monster still steps closer.
    const bool isInRange = BattleMathHelper::GetSqrDis(monster.Position(), target) < range * range;
    TurnToward(target, monster.Shape().RotateSpeed);
    if (!isInRange) {
        StepToward(target, elapseSeconds);
    } else if (skills.CanUseSkill()) {
        ChangeState<MonsterChasingAttackState>();
    }
}

// ---- Attacking

void MonsterChasingAttackState::OnEnter(Machine& fsm)
{
    if (GetOwner().AttackTarget()) {
        GetOwner().GetSkillMgr()->UseSkill();
    }
}

void MonsterChasingAttackState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (CheckStop()) {
        return;
    }
    if (!IsFight()) {
        return ChangeState<MonsterIdleState>();
    }
    const MonsterEntity& monster = GetOwner();
    if (const Ref<RoleEntity> target = monster.AttackTarget(); target && monster.Shape().AttackRotate) {
        TurnToward(target->Position(), monster.Shape().RotateSpeed);
    }
    // The group's state is not read here, so a return called during a skill waits until the skill
    // is over and Chasing sees it.
    if (!monster.GetSkillMgr()->IsUsing()) {
        ChangeState<MonsterChasingState>();
    }
}

// ---- Returning

void MonsterReturningState::OnEnter(Machine& fsm)
{
    // The flag outlives the state's last run. Left true, it would make the next return count as
    // finished before the monster had moved.
    m_Returned = false;
    Play(GetOwner().Shape().ActionMove);
}

void MonsterReturningState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (CheckStop()) {
        return;
    }
    const Ref<GroupMonster> group = Group();
    // Once the group is no longer returning, the monster goes to Idle, whose entry resets its
    // health and buffs.
    if (!IsIn(group, EGroupMonsterState::Returning)) {
        return ChangeState<MonsterIdleState>();
    }
    const MonsterEntity& monster = GetOwner();
    if (!m_Returned) {
        TurnToward(monster.OriginPos(), kReturnRotateSpeed);
        StepToward(monster.OriginPos(), elapseSeconds);
        // Once true this stays true for the rest of the return, so the monster stops moving and
        // only the group check goes on.
        m_Returned = monster.IsInOringinPos();
    }
    // Those at home keep asking, because the last straggler may be killed on its way.
    if (m_Returned && group->CheckReturningEnd()) {
        // Ends the return for the whole group; each member, this one included, leaves through the
        // check above on its next update.
        group->SetGroupState(EGroupMonsterState::Idle);
    }
}

// ---- Stunned

void MonsterStunState::OnEnter(Machine& fsm)
{
    if (const std::string& clip = GetOwner().Shape().ActionIdle; !clip.empty()) {
        Play(clip);
    }
    // Cuts short a skill that was under way when the stun struck.
    GetOwner().GetSkillMgr()->End();
}

void MonsterStunState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (!CheckStop()) {
        // Must come before the change of state, because Idle's entry reads the flag. Without it,
        // each stun would end with the monster's health reset.
        fsm.GetState<MonsterIdleState>()->KeepWounds();
        ChangeState<MonsterIdleState>();
    }
}

// ---- Dead

void MonsterDieState::OnEnter(Machine& fsm)
{
    MonsterEntity& monster = GetOwner();
    const cfg::Monster_Shape& shape = monster.Shape();
    IBattleMgr& battle = *monster.BattleMgr();
    battle.GetModule<EffectCtrl>()->CreateEffect(shape.EffectDie_Ref, monster.Position(), 0, shape.EffectDieScale);
    PlayDieAction();
    monster.GetSkillMgr()->End();
    // Without a drop module the kill is not reported and the death goes on as usual.
    if (const Ref<DropCtrl> drops = battle.GetModule<DropCtrl>()) {
        drops->KillMonster(monster.Id(), monster.Position(), shape.MonsterSort);
    }
}

void MonsterDieState::PlayDieAction()
{
    const std::string& clip = GetOwner().Shape().ActionDie;
    AnimatorPlayer& player = *GetOwner().GetAnimatorPlayer();
    // Asked without the fallback on purpose of the name check below: PlayAnimation would put
    // "idle" in place of a missing clip, and its end would never match ActionDie. With no death
    // clip the next update hides the monster.
    m_AniEnd = !player.HasAnimation(clip);
    if (!m_AniEnd) {
        player.Complete.Add(this, &MonsterDieState::OnAniComplete);
        Play(clip);
    }
}

void MonsterDieState::OnAniComplete(const std::string& name)
{
    // The end of another clip does not count, and once the flag is set a later end cannot clear
    // it.
    m_AniEnd = m_AniEnd || name == GetOwner().Shape().ActionDie;
}

void MonsterDieState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    // The signal only sets the flag, so hiding happens in an update and not inside the animator's
    // own report.
    if (m_AniEnd) {
        GetOwner().BattleMgr()->GetModule<RoleCtrl>()->HideMonster(GetOwner().Id());
    }
}

} // namespace Vantor
