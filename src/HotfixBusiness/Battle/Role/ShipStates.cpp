/*
 * Runs the player's ship through three states: entering, fighting and sinking. Entering lasts
 * until its first update. Fighting picks the target anew in a frame before it steers and uses
 * skills, since both depend on that target, and goes over to sinking once the ship is dead.
 * Sinking gives up the level's progress at its start where the mode calls for it, and after
 * kDeadTime hides the ship and fires the event of the lost battle.
 */
#include "HotfixBusiness/Battle/Role/ShipStates.h"

#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/MoveCtrl.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/BattleSkeletonHelper.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/Utils/Localize.h"

namespace Vantor {
namespace {

constexpr float kDriftSpeedInReach = 1;
constexpr float kDriftSpeedAlone = 0.5f;

// Sets both the length of the camera's shake and that of the sinking, so the two end together.
constexpr float kDeadTime = 3;
constexpr float kFallDownSpeed = 1;
constexpr float kDeathShakeStrength = 0.2f;
constexpr int kDeathShakeVibrato = 20;
constexpr int kDeadEffectId = 107;
constexpr float kDeadEffectScale = 0.7f;

} // namespace

void PShipEnterState::OnEnter(Machine& fsm)
{
    BattleSkeletonHelper::PlayAnimation(*GetOwner().SkeleAni(), "idle", 1, true, true);
}

void PShipEnterState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    ChangeState<PShipFightState>();
}

// ---- Fighting

void PShipFightState::OnEnter(Machine& fsm)
{
    // Held just while the ship fights, so a request for a hero's skill finds no listener here once
    // the ship sinks.
    GameEntry::Event().Subscribe(this, &PShipFightState::OnBattleTryUseHeroSkillEventArgs);
}

void PShipFightState::OnLeave(Machine& fsm, bool isShutdown)
{
    if (!isShutdown) {
        GameEntry::Event().UnsubscribeAll(this);
    }
}

void PShipFightState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    PlayerShipEntity& ship = GetOwner();
    // Comes before steering and skills, so that a dead ship does neither.
    if (ship.IsDead()) {
        return ChangeState<PShipOverState>();
    }
    const IBattleMgr& battle = *ship.BattleMgr();
    if (!battle.IsFight()) {
        return ship.StopMove();
    }
    ship.SetAttackTarget(battle.GetModule<RoleCtrl>()->FindAttackTarget(ship.Position(), ship.CampType()));
    // No steering from the player leaves the course to the ship.
    if (const Vec3 steering = battle.GetModule<MoveCtrl>()->MoveDir(); Approximately(steering, Vec3(0))) {
        SailByItself();
    } else {
        ship.Move(steering);
    }
    if (GetModule<BattleModule>().IsAutoUseSkill) {
        UseReadySkill();
    }
}

void PShipFightState::SailByItself() const
{
    PlayerShipEntity& ship = GetOwner();
    const Ref<RoleEntity> target = ship.AttackTarget();
    // Both sides are squares, which spares a root. With a shortest gun of 6 and a BeAttackDistance
    // of 1 the limit is 7 * 7 = 49: a target 8 away (64) is approached, while at 7 the ship just
    // drifts ahead.
    if (target && BattleMathHelper::GetSqrDisIgnoreY(ship.Position(), target->Position()) >
                      ship.GetAtkRangeSqr(target->BeAttackDistance())) {
        ship.Move(Normalized(target->Position() - ship.Position()));
    } else {
        ship.SetVelocity(ship.GetNode().Forward() * (target ? kDriftSpeedInReach : kDriftSpeedAlone));
    }
}

void PShipFightState::UseReadySkill() const
{
    SkillMgr& skills = *GetOwner().GetSkillMgr();
    // A skill that is ready but out of range is passed over in silence here; the toast is for a
    // request made by hand.
    if (const Ref<BaseSkill> skill = skills.GetCanUseSkill(); skills.CanUseSkill(skill) && skill->RangeEnough()) {
        skills.UseSkill(*skill);
    }
}

void PShipFightState::OnBattleTryUseHeroSkillEventArgs(const BattleTryUseHeroSkillEventArgs& e)
{
    if (!GetOwner().BattleMgr()->IsEnter || e.HeroId == 0) {
        return;
    }
    SkillMgr& skills = *GetOwner().GetSkillMgr();
    const Ref<BaseSkill> skill = skills.GetSkillByHeroId(e.HeroId);
    // A skill that is not ready is refused without a word; the toast below tells of a ready one
    // whose target is too far.
    if (!skills.CanUseSkill(skill)) {
        return;
    }
    if (skill->RangeEnough()) {
        skills.UseSkill(*skill);
    } else {
        UIHelper::Toast(Localize(LanguageKey::SkillNoRange));
    }
}

// ---- Sinking

void PShipOverState::OnEnter(Machine& fsm)
{
    PlayerShipEntity& ship = GetOwner();
    const IBattleMgr& battle = *ship.BattleMgr();
    ship.StopMove();
    FocusCtrl& focus = *battle.GetModule<FocusCtrl>();
    // The camera lets go of the ship first, so it does not follow the wreck down.
    focus.SetFollow(nullptr);
    focus.ShakeFocus(kDeadTime, kDeathShakeStrength, kDeathShakeVibrato);
    BattleSkeletonHelper::PlayAnimationOnce(*ship.SkeleAni(), "die", 1, true);
    ship.StopTurretSkill();
    battle.GetModule<EffectCtrl>()->CreateEffect(GameEntry::Tables().TbEffect_Type().GetOrDefault(kDeadEffectId),
                                                 ship.Position(), ship.Id(), kDeadEffectScale);
    // Dungeon battles, and normal ones that are not in the Fight state, keep their progress.
    if (battle.BattleMode == EBattleMode::Normal && battle.BattleState == EBattleState::Fight) {
        ForfeitProgress();
    }
}

// A level that is full keeps its progress, so that the boss can still be called.
void PShipOverState::ForfeitProgress() const
{
    DropCtrl& drops = *GetOwner().BattleMgr()->GetModule<DropCtrl>();
    // Runs whether or not the progress is full, and before that is asked, so the answer is the one
    // after the death.
    drops.PlayerDead();
    if (!drops.GetProgressIsMax()) {
        GetModule<BattleModule>().SetBattleMainProgress(0, 0);
        GetModule<BattleModule>().BattleMainKillMonsterRequest(0, 0);
    }
}

void PShipOverState::OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (m_ExistTime >= kDeadTime) {
        return DeadComplete();
    }
    Node& node = GetOwner().GetNode();
    // Scaled by the frame's length, so the depth does not hang on the frame rate: 1 per second for
    // 3 seconds is about 3 units.
    node.SetPosition(node.Position() - kUp * kFallDownSpeed * elapseSeconds);
    m_ExistTime += elapseSeconds;
}

void PShipOverState::DeadComplete() const
{
    // Taken before the ship is hidden; from there on the owner is not touched again.
    const IBattleMgr& battle = *GetOwner().BattleMgr();
    battle.GetModule<RoleCtrl>()->HidePlayerShip(true);
    // Any mode other than these two ends without an event from here.
    if (battle.BattleMode == EBattleMode::Normal) {
        GameEntry::Event().Fire(BattleMainFailEventArgs::Create(/*isBossTimeOut*/ false, /*isPlayerDead*/ true));
    } else if (battle.BattleMode == EBattleMode::Dungeon) {
        GameEntry::Event().Fire(
            BattleDungeonEndEventArgs::Create(/*isSuccess*/ false, /*isTimeOut*/ false, /*isDead*/ true));
    }
}

} // namespace Vantor
