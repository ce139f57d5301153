/*
 * Lets a turret switch between waiting and attacking. Waiting turns it back to the ship's heading
 * and takes a target once one is in reach; attacking turns it to that target and fires, until the
 * target is out of reach or the fight stops. The target itself is kept on the turret, which is how
 * it passes from one state to the other.
 */
#include "HotfixBusiness/Battle/Role/TurretStates.h"

#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"

namespace Vantor {
namespace {

// Measured from the ship, so that all its turrets of one range reach equally far.
bool Reaches(const ShipTurretEntity& turret, const Ref<RoleEntity>& target)
{
    // The target's own BeAttackDistance widens the reach: a skill range of 6 and a distance of 1
    // reach 7 from the ship.
    return target &&
           BattleMathHelper::GetInAttackRange(turret.Owner()->Position(), target->Position(),
                                              turret.GetSkillMgr()->GetSkillRange() + target->BeAttackDistance());
}

} // namespace

void TurretIdleState::OnEnter(Machine& fsm)
{
    GetOwner().GetAnimatorPlayer()->PlayAnimation("idle");
}

void TurretIdleState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    ShipTurretEntity& turret = GetOwner();
    if (!turret.BattleMgr()->IsFight() || turret.IsDead()) {
        return;
    }
    FindTarget();
    if (turret.AttackTarget()) {
        return ChangeState<TurretAttackState>();
    }
    BattleMathHelper::RotateTowardsDir(turret.GetNode(), turret.Owner()->GetNode().Forward(),
                                       turret.DataTurret().TurretCfg->RotateSpeed);
}

void TurretIdleState::FindTarget() const
{
    ShipTurretEntity& turret = GetOwner();
    const Ref<RoleEntity> nearest =
        turret.BattleMgr()->GetModule<RoleCtrl>()->FindAttackTarget(turret.Position(), turret.CampType());
    // A target out of reach is not stored, so OnUpdate can read a stored one as the signal to
    // attack.
    if (Reaches(turret, nearest)) {
        turret.SetAttackTarget(nearest);
    }
}

void TurretAttackState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (!GetOwner().BattleMgr()->IsFight()) {
        ChangeState<TurretIdleState>();
    } else if (!GetOwner().IsDead()) {
        // Turning comes first, so that Attack measures the aim as it is after this frame's turn.
        LookTarget();
        Attack();
    }
}

void TurretAttackState::LookTarget() const
{
    ShipTurretEntity& turret = GetOwner();
    if (const Ref<RoleEntity> target = turret.AttackTarget()) {
        BattleMathHelper::RotateTowards(turret.GetNode(), target->Position(),
                                        turret.DataTurret().TurretCfg->RotateSpeed);
    }
}

void TurretAttackState::Attack()
{
    ShipTurretEntity& turret = GetOwner();
    SkillMgr& skills = *turret.GetSkillMgr();
    // While the skill acts, the target is neither dropped nor tested for reach.
    if (skills.IsUsing()) {
        return;
    }
    const Ref<RoleEntity> target = turret.AttackTarget();
    if (!Reaches(turret, target)) {
        // Must be cleared before idling, or the idle state would find it stored and come straight
        // back here.
        turret.SetAttackTarget(nullptr);
        return ChangeState<TurretIdleState>();
    }
    // Counts to both sides: an AtkAngle of 10 lets the gun fire within a cone of 20 degrees.
    const float offAim = Angle(turret.GetNode().Forward(), target->Position() - turret.Position());
    if (offAim <= static_cast<float>(turret.DataTurret().TurretCfg->AtkAngle) && skills.CanUseSkill()) {
        skills.UseSkill();
    }
}

} // namespace Vantor
