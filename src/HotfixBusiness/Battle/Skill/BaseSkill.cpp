/*
 * Carries a skill through its uses: it tests whether one may start, works out cool-down and damage
 * from the row and the owner, plays the action, and strikes at the row's hit moments. UseSkill
 * sets the clocks, and Update then moves them on in milliseconds, calls ActiveSkill for the
 * moments passed, and ends the action when its time is over. The action and the cool-down run on
 * separate clocks, which may overlap. The helpers at the end give the kinds of skill their
 * positions, shots, hits and warnings.
 */
#include "HotfixBusiness/Battle/Skill/BaseSkill.h"

#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"
#include "HotfixBusiness/Battle/Damage/BattleDamageHelper.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Effect/WarningCtrl.h"
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"
#include "HotfixBusiness/Battle/Skill/HeroSceneActionEntity.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {
namespace {

using Id = cfg::EAttributeType;

// The codes of a Skill_Type row.
enum TargetType { kNoTarget, kMayLackTarget, kNeedsTarget };
// The first counts down during the action too, the second waits until it is over. A row with
// another code does not cool in Update.
enum CdType { kAlwaysCools, kCoolsAtRest };
// Who is seen acting: the owner's own model, a portrait told by an event, or a hero shown as an
// entity of its own.
enum RelatedHero { kOwnerActs, kPortraitActs, kFigureActs };
enum ActionPlayType { kPlayOnce = 1, kPlayLooping, kPlayThreeParts };
enum PosType { kNoPos, kOnOwner };

// Cool-downs and durations are whole milliseconds, so this is ten seconds.
constexpr int kDefaultCd = 10000;
constexpr double kSecond = 1000;
constexpr double kMinSkillCd = 1000;
constexpr double kMaxSkillCdFactor = 3;
constexpr double kLeastShareOfCannonSpeed = 0.5;
constexpr float kWholeRatio = 10000;
constexpr int kHeroPriority = 1;

// Empty for a role that is not a turret, and for the main turret, which has no level row.
cfg::RowPtr<cfg::Side_Cannon_Level> CannonLevelOf(const RoleEntity& role)
{
    const auto* turret = dynamic_cast<const ShipTurretEntity*>(&role);
    return turret ? turret->DataTurret().TurretLevelCfg : nullptr;
}

} // namespace

// PercentDamage reads m_SkillCfg and m_Owner, so both must be declared before m_DamagePercent. The
// percentage is fixed here, which is why a turret that levels up makes its skill anew.
BaseSkill::BaseSkill(const cfg::Skill_Type& skillCfg, int heroId, RoleEntity& owner)
    : m_SkillCfg(skillCfg), m_Owner(owner), m_HeroId(heroId), m_DamagePercent(PercentDamage())
{
    // Where a cool-down can be worked out, a new skill starts with the full one and is not ready
    // at once.
    SetCdTime();
}

// ---- Whether it can start

bool BaseSkill::CanUse() const
{
    // Range is not part of this; callers ask RangeEnough for it. A row with a Condition cannot be
    // used by this test.
    return m_NowCdTime <= 0 && m_SkillCfg.Condition.empty() && GetSkillTargetEnough() && !m_Owner.IsDead();
}

bool BaseSkill::GetSkillTargetEnough() const
{
    return m_SkillCfg.TargetType != kNeedsTarget || m_Owner.AttackTarget();
}

bool BaseSkill::RangeEnough() const
{
    // A skill that can do without a target is in range anywhere, while an unknown code is in range
    // nowhere.
    if (m_SkillCfg.TargetType != kNeedsTarget) {
        return m_SkillCfg.TargetType == kNoTarget || m_SkillCfg.TargetType == kMayLackTarget;
    }
    const Ref<RoleEntity> target = m_Owner.AttackTarget();
    return target && BattleMathHelper::GetInAttackRange(m_Owner.Position(), target->GetTransHit().Position(),
                                                        m_SkillCfg.AtkRange + target->BeAttackDistance());
}

bool BaseSkill::TargetLost() const
{
    const Ref<RoleEntity> target = m_Owner.AttackTarget();
    return !target || target->IsDead();
}

// ---- Its numbers

void BaseSkill::SetCdTime(int overdue)
{
    // The default stands where no cool-down can be worked out, and m_NowCdTime is then left as it
    // was. Otherwise time already waited is taken off: 500 with 12 overdue leaves 488.
    m_CdTimeMax = kDefaultCd;
    if (const std::optional<double> cooldown = Cooldown()) {
        m_CdTimeMax = ToInt(*cooldown);
        m_NowCdTime = m_CdTimeMax - overdue;
    }
}

// None when the owner is not of the kind that the category is meant for.
std::optional<double> BaseSkill::Cooldown() const
{
    // A turret that is not available or has no ship gives no attributes.
    const Ref<BattleAttributes> found = m_Owner.CombatAttributes();
    if (!found) {
        return std::nullopt;
    }
    const BattleAttributes& attributes = *found;
    switch (SkillCategory(m_SkillCfg.Category)) {
    case SkillCategory::Normal:
        // The attribute is in attacks per second: 2 gives 500 ms.
        return m_Owner.RoleType() == ERoleType::Ship ? std::nullopt
                                                     : std::optional(kSecond / attributes.FinalNormalSpd());
    case SkillCategory::Cannon:
        if (const auto level = CannonLevelOf(m_Owner)) {
            // An addition of 0.25, a level speed of 2 and a reduction of 0.2 make 1.25 * 2 * 0.8 =
            // 2 shots a second, so 500 ms. However large the reduction, at least half of the speed
            // remains.
            return kSecond / ((1 + attributes[Id::CannonAtkSpeedAdd]) * level->ATTSpeed *
                              std::max(kLeastShareOfCannonSpeed, 1 - attributes[Id::CannonAtkSpeedReduce]));
        }
        return std::nullopt;
    case SkillCategory::Skill: {
        const double cd =
            (1 + attributes[Id::SkillRecSpeedAdd]) * m_SkillCfg.Cd * (1 - attributes[Id::SkillRecSpeedReduce]);
        // Keeps the result between one second and three times the row's value: a Cd of 8000 ends
        // between 1000 and 24000.
        return cd < kMinSkillCd ? kMinSkillCd : std::min(cd, kMaxSkillCdFactor * m_SkillCfg.Cd);
    }
    }
    return kDefaultCd;
}

int BaseSkill::PercentDamage() const
{
    const auto category = SkillCategory(m_SkillCfg.Category);
    if (const auto level = CannonLevelOf(m_Owner); level && category == SkillCategory::Cannon) {
        // In ten-thousandths: a coefficient of 1.5 gives 15000. A cannon without a level row falls
        // through to 0.
        return ToInt(level->HurtCoefficient * kWholeRatio);
    }
    return category == SkillCategory::Skill ? m_SkillCfg.DamagePower : 0;
}

// A gun that fires faster than its action lasts plays the action faster.
void BaseSkill::SetDurationMaxTime()
{
    const auto category = SkillCategory(m_SkillCfg.Category);
    // With a Duration of 600 and a cool-down of 400 the action is cut to 400 and the scale is 2/3:
    // a hit moment at 300 comes at 200, and the clip plays 1.5 times as fast.
    const bool isSqueezed = (category == SkillCategory::Normal || category == SkillCategory::Cannon) &&
                            m_SkillCfg.SkillType == cfg::SkillType::ShotBullet && m_SkillCfg.Duration > m_CdTimeMax;
    m_DurationMaxTime = isSqueezed ? m_CdTimeMax : m_SkillCfg.Duration;
    m_TimeScale = isSqueezed ? static_cast<float>(m_CdTimeMax) / static_cast<float>(m_SkillCfg.Duration) : 1;
}

// ---- One use

void BaseSkill::UseSkill()
{
    // A call during a use changes nothing.
    if (std::exchange(m_IsUsing, true)) {
        return;
    }
    // The part of the last frame for which it was ready counts toward this use, and toward the next cool-down of a
    // skill that cools as it acts, so that a gun fires at its own rate however long the frames are. One that cools
    // only at rest starts its cool-down after the action, which has had that time already.
    const int overdue = std::max(0, -m_NowCdTime);
    // Overwrites m_NowCdTime, so `overdue` has to be read before it. SetDurationMaxTime has to
    // follow, since it compares the action with the new m_CdTimeMax.
    SetCdTime(m_SkillCfg.CdType == kCoolsAtRest ? 0 : overdue);
    SetDurationMaxTime();
    // The action starts as far in as the skill was overdue, but not past its end. Moments skipped
    // that way still strike at the next Update, as the index starts at 0.
    m_UsingTime = std::min(overdue, m_DurationMaxTime);
    m_ActiveSkillIndex = 0;
    PlayAction();
}

void BaseSkill::Update(float elapseSeconds)
{
    const int milliseconds = WholeMilliseconds(elapseSeconds);
    const bool wasUsing = m_IsUsing;
    if (m_IsUsing) {
        m_UsingTime += milliseconds;
        // Before the end is tested, so that a hit moment at the very end of the action still
        // strikes.
        CheckActiveTime();
    }
    if (m_SkillCfg.CdType == kAlwaysCools || (m_SkillCfg.CdType == kCoolsAtRest && !m_IsUsing)) {
        Cool(milliseconds);
    }
    // Stays true while an end clip plays, so EndStart is then called frame after frame; m_IsEnding
    // keeps it from starting the clip again.
    if (m_IsUsing && m_UsingTime >= m_DurationMaxTime) {
        EndStart();
        // What is left of the frame after the action was rest.
        if (m_SkillCfg.CdType == kCoolsAtRest && wasUsing && !m_IsUsing) {
            // If a 33 ms frame runs 10 ms past the action, 10 ms are cooled and not 33.
            Cool(std::min(milliseconds, m_UsingTime - m_DurationMaxTime));
        }
    }
}

// Below 0 it tells for how much of the frame the skill has been ready, so that a use in it loses none of that time.
void BaseSkill::Cool(int milliseconds)
{
    // With 5 ms left, a 16 ms frame gives -11: ready for 11 ms. A further idle frame gives -16 and
    // not -27, so no more than one frame is ever credited.
    m_NowCdTime = std::max(-milliseconds, m_NowCdTime - milliseconds);
}

// A long frame may pass several hit moments: each of them strikes.
void BaseSkill::CheckActiveTime()
{
    const std::vector<int>& moments = m_SkillCfg.ActiveTime;
    // m_IsUsing is tested again each round, because a strike may end the skill.
    while (m_IsUsing && m_ActiveSkillIndex < moments.size() &&
           m_UsingTime >= ToInt(static_cast<float>(moments[m_ActiveSkillIndex]) * m_TimeScale)) {
        // Moves on before the strike, so that this moment is already spent while ActiveSkill runs.
        ++m_ActiveSkillIndex;
        ActiveSkill();
    }
}

void BaseSkill::EndStart()
{
    // The death clip of a dead owner must not be replaced.
    const bool playsEndClip =
        m_IsUsing && m_SkillCfg.ActionPlayType == kPlayThreeParts && m_Owner.GetAnimatorPlayer() && !m_Owner.IsDead();
    // Without an end clip the use is over at once. With one, the skill stays in use until
    // AnimationComplete hears that the clip is done.
    if (!playsEndClip) {
        EndComplete();
    } else if (!std::exchange(m_IsEnding, true)) {
        PlayStage(ActionStage::End, false);
    }
}

void BaseSkill::EndComplete()
{
    if (const Ref<AnimatorPlayer> player = m_Owner.GetAnimatorPlayer()) {
        // Undoes what PlayAction added; otherwise later clips of the owner would still call this
        // skill.
        player->Complete.RemoveAll(this);
    }
    m_IsUsing = m_IsEnding = false;
    EndHeroEffect();
}

void BaseSkill::Clear()
{
    // No longer in use, it ends without a clip.
    m_IsUsing = false;
    EndStart();
    CancelTasks();
    ExpireReferences();
}

// ---- What is seen of it

void BaseSkill::PlayAction()
{
    const int playType = m_SkillCfg.ActionPlayType;
    const Ref<AnimatorPlayer> player = m_Owner.GetAnimatorPlayer();
    m_Stage = ActionStage::Start;
    if (player && playType == kPlayThreeParts) {
        // Added before the first clip starts, so that its completion is heard.
        player->Complete.Add(this, &BaseSkill::AnimationComplete);
    }
    if (m_SkillCfg.RelatedHero <= kOwnerActs) {
        if (player && playType >= kPlayOnce && playType <= kPlayThreeParts) {
            // The first of three parts plays once, as AnimationComplete must hear its end to go on
            // to the loop.
            PlayStage(ActionStage::Start, playType == kPlayLooping);
        }
    } else if (m_SkillCfg.RelatedHero == kFigureActs) {
        ShowHero();
    } else if (m_SkillCfg.RelatedHero == kPortraitActs && Battle().IsEnter) {
        // Outside an entered battle just the portrait is left out; the use itself goes on.
        GameEntry::Event().Fire(BattlePlayUIHeroActionEventArgs::Create(m_HeroId, m_SkillCfg.Action, playType));
    }
}

void BaseSkill::PlayStage(ActionStage stage, bool loop)
{
    m_Stage = stage;
    // Action needs an entry for each stage that is played, as `at` throws on a missing one. The
    // speed is the inverse of the time scale.
    m_Owner.GetAnimatorPlayer()->PlayAnimation(m_SkillCfg.Action.at(static_cast<size_t>(stage)), 1 / m_TimeScale, loop);
}

void BaseSkill::AnimationComplete()
{
    // The end of a loop clip is ignored: that stage lasts until Update finds the action's time
    // over.
    if (m_Stage == ActionStage::Start) {
        PlayStage(ActionStage::Loop, true);
    } else if (m_Stage == ActionStage::End) {
        EndComplete();
    }
}

void BaseSkill::ShowHero()
{
    const std::string& model = GameEntry::Tables().TbHero().Get(m_HeroId).Model;
    // Kept so that EndHeroEffect can hide the figure when the use ends.
    m_HeroEntityId = EntityComponentExtension::GenEntityId();
    GameEntry::Entity().ShowEntity<HeroSceneActionEntity>(
        m_HeroEntityId, AssetUtility::Entity::GetBattleSceneHeroEntityAsset(model), Battle().EntityGroupEffect,
        kHeroPriority,
        HeroSceneActionData{m_HeroId, m_SkillCfg.Action, m_SkillCfg.ActionPlayType, m_SkillCfg.HeroParam,
                            GetStartPos()});
}

void BaseSkill::EndHeroEffect()
{
    if (m_HeroEntityId != 0) {
        // The id is zeroed as it is used, so a second call hides nothing.
        GameEntry::Entity().HideEntity(std::exchange(m_HeroEntityId, 0));
    }
}

// ---- For the kinds

IBattleMgr& BaseSkill::Battle() const
{
    return *m_Owner.BattleMgr();
}

Vec3 BaseSkill::GetStartPos(const std::string& startName) const
{
    const std::vector<float>& offset = m_SkillCfg.ActivePosOffset;
    // Added as it stands, without turning it with the role. An offset that is not exactly three
    // numbers counts as none.
    return AnchorPos(m_SkillCfg.ActivePosType, startName.empty() ? m_SkillCfg.ActivePos : startName) +
           (offset.size() == 3 ? Vec3(offset[0], offset[1], offset[2]) : Vec3(0));
}

Vec3 BaseSkill::GetEndPos(const std::string& endName) const
{
    const int posType = m_SkillCfg.TargetPosType;
    return posType == kNoPos ? Vec3(0) : AnchorPos(posType, endName.empty() ? m_SkillCfg.TargetPos : endName);
}

Vec3 BaseSkill::AnchorPos(int posType, const std::string& anchor) const
{
    // Any code but kOnOwner means the target, and the owner stands in when there is none. A child
    // that is not found gives way to the role's own position.
    const Ref<RoleEntity> target = posType == kOnOwner ? nullptr : m_Owner.AttackTarget();
    const Node& role = (target ? *target : m_Owner).GetNode();
    const Ref<Node> child = anchor.empty() ? nullptr : role.Find(anchor);
    return child ? child->Position() : role.Position();
}

BulletShot BaseSkill::MakeShot(Vec3 start, Vec3 end, Vec3 dir) const
{
    return {&m_SkillCfg, m_SkillCfg.BulletId_Ref, start, end, dir, m_CdTimeMax, m_DamagePercent};
}

void BaseSkill::Strike(const Ref<RoleEntity>& target) const
{
    // Carries the owner's id and a snapshot of its attributes, not the owner itself.
    const BuffSource source{m_Owner.Id(), &m_SkillCfg, m_Owner.Snapshot(), m_Owner.CampType(), m_DamagePercent};
    if (BattleDamageHelper::CanDamage(source.Attributes, source.CampType, target)) {
        target->AddBuffs(m_SkillCfg.BuffList, source);
    }
}

void BaseSkill::Warn(Vec3 pos, Vec3 dir) const
{
    Battle().GetModule<WarningCtrl>()->CreateWarning(m_SkillCfg.WarningType, m_SkillCfg.WarningTime, pos, dir,
                                                     m_SkillCfg.WarningScale, m_SkillCfg.WarningDelay);
}

void BaseSkill::ShakeCam() const
{
    if (m_SkillCfg.Shake) {
        ShakeForBlow(Battle());
    }
}

int BaseSkill::ActorValue(size_t index, int fallback) const
{
    // The fallback serves rows whose ActorType is too short for `index`.
    return ToInt(EntryOr(m_SkillCfg.ActorType, index, static_cast<float>(fallback)));
}

} // namespace Vantor
