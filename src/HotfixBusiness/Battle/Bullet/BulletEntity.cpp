/*
 * Runs a bullet through its phases, one per frame at most: growing, a single launch, then flight
 * until its row's Duration is reached. Hits come from a touch, from the clock or from the end of
 * the flight, and all pass through DoDamage, which gives the target the row's buffs. Before each
 * round of hits BeginPulse clears the list of roles already hit, while m_TargetNum runs down over
 * the bullet's whole life. OnShow must set every counter and flag anew, as they keep their values
 * from an earlier showing.
 */
#include "HotfixBusiness/Battle/Bullet/BulletEntity.h"

#include "Engine/Physics/Collider.h"
#include "HotfixBusiness/Battle/Damage/BattleDamageHelper.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixCommon/Utility/TransformExtension.h"

#include <utility>

namespace Vantor {
namespace {

constexpr int kGrowByScale = 1;
constexpr int kEndsAtContact = 1;

} // namespace

void BulletEntity::OnInit(const UserData& userData)
{
    m_EffectPlayer.Init(GetNode());
    m_Sound = Get<BattleSoundCue>();
    // A bullet without a collider gets no touches, but can still hit by time or at its end.
    const Ref<Collider> trigger = Get<Collider>();
    if (!trigger) {
        return;
    }
    trigger->contacts.entered.Add(this, [this](Collider& other) {
        // The handlers stay attached after the bullet is hidden, so contacts are ignored unless it
        // is available.
        if (const Ref<RoleEntity> role = other.Get<RoleEntity>(); role && Available()) {
            OnTouch(*role, other);
        }
    });
    trigger->contacts.exited.Add(this, [this](Collider& other) {
        if (const Ref<RoleEntity> role = Available() ? other.Get<RoleEntity>() : nullptr) {
            OnPart(*role);
        }
    });
}

void BulletEntity::OnShow(const UserData& userData)
{
    m_Data = userData.Get<BulletData>();
    const cfg::Skill_Bullet& row = BulletCfg();
    const auto category = SkillCategory(Shot().SkillCfg->Category);
    const bool isFromGun = category == SkillCategory::Normal || category == SkillCategory::Cannon;
    // Bullets of guns hit at the pace of the gun's cooldown, others at that of their own row.
    m_DamageIntervalTime = isFromGun ? Shot().CdMaxTime : row.DamageInterval;
    m_GenerateTime = m_ExistTime = m_DamageTime = 0;
    m_IsShoot = m_HasPulsed = m_IsShake = false;
    m_IsGenerate = !row.GenetypeType.empty();
    m_MoveSpeed = row.MoveSpeed;
    // A TargetNum of 0 in the row means no limit.
    m_TargetNum = row.TargetNum == 0 ? std::numeric_limits<int>::max() : row.TargetNum;

    Node& node = GetNode();
    // The reset comes first, as it would undo the position, scale and direction set below.
    TransformExtension::ResetLocalTransform(node);
    node.SetPosition(Shot().StartPos);
    node.SetLocalScale(Vec3(row.AssetScale));
    if (row.TowardTarget) {
        node.SetForward(Shot().Dir);
    }
    m_EffectPlayer.Enable();
    if (m_Sound && m_Data.BattleMgr->IsEnter) {
        m_Sound->Play();
    }
}

void BulletEntity::OnHide(bool isShutdown, const UserData& userData)
{
    // With no hits left, DoDamage turns away the remaining roles if a hit hides the bullet in the
    // middle of a range check.
    m_TargetNum = 0;
    m_EffectPlayer.Disable();
}

void BulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    const int milliseconds = WholeMilliseconds(elapseSeconds);
    if (m_IsGenerate) {
        Grow(milliseconds);
    } else if (!std::exchange(m_IsShoot, true)) {
        Launch();
        ShowEffect(BulletCfg().StartEffect_Ref, Shot().StartPos);
    } else {
        Fly(elapseSeconds, milliseconds);
    }
}

void BulletEntity::Grow(int milliseconds)
{
    // The entries are the kind, the time in milliseconds, and the first and last scale. With 1,
    // 200, 0.5, 1 the scale is 0.75 after 100 milliseconds.
    const std::vector<float>& phase = BulletCfg().GenetypeType;
    const float time = EntryOr(phase, 1);
    if (ToInt(phase.front()) == kGrowByScale) {
        GetNode().SetLocalScale(
            Vec3(Lerp(EntryOr(phase, 2), EntryOr(phase, 3), static_cast<float>(m_GenerateTime) / time)));
    }
    m_GenerateTime += milliseconds;
    // At exactly the full time one more frame follows, which draws the last scale.
    m_IsGenerate = static_cast<float>(m_GenerateTime) <= time;
}

void BulletEntity::Fly(float elapseSeconds, int milliseconds)
{
    const cfg::Skill_Bullet& row = BulletCfg();
    Node& node = GetNode();
    m_MoveSpeed += row.AccelerationSpeed * elapseSeconds;
    if (row.ScaleFactor != 0) {
        // The blend starts from the current scale in each frame, so the growth compounds and is
        // not linear in time.
        node.SetLocalScale(Lerp(node.LocalScale(), Vec3(row.ScaleFactor),
                                static_cast<float>(m_ExistTime) / static_cast<float>(row.Duration)));
    }
    m_ExistTime += milliseconds;
    if (m_ExistTime < row.Duration) {
        // Moving comes before hitting, so a range hit is centred on the new position.
        Move(elapseSeconds);
        HitByTime(milliseconds);
        return ShakeWhenDue();
    }
    if (row.EndDamage) {
        BeginPulse();
        HitRange(node.Position());
    }
    Boom(node.Position());
    HideBullet();
}

void BulletEntity::OnTouch(RoleEntity& role, const Collider& collider)
{
    // The camp alone is tested here. An enemy that CanDamage refuses takes no hit, but still sets
    // off the burst and ends a bullet that dies at contact.
    if (!Is(DamageType::Contact) || m_TargetNum <= 0 || role.CampType() == CampType()) {
        return;
    }
    const Vec3 hitPoint = collider.ClosestPointOnBounds(GetNode().Position());
    BeginPulse();
    // The touched role is hit first and marked, so HitRange passes over it.
    DoDamage(role, hitPoint);
    HitRange(hitPoint);
    Boom(hitPoint);
    if (BulletCfg().DeadType == kEndsAtContact) {
        HideBullet();
    }
}

void BulletEntity::HitByTime(int milliseconds)
{
    bool isDue = false;
    if (Is(DamageType::Interval)) {
        // The first hit falls in the first frame of flight, which does not count toward the
        // interval. With an interval of 300 and frames of 100 milliseconds, hits come in frames 1,
        // 4 and 7.
        isDue = !m_HasPulsed || IsIntervalOver(milliseconds);
    } else if (Is(DamageType::Delayed)) {
        // A delayed bullet hits once, when its flight time reaches DamageInterval.
        isDue = !m_HasPulsed && m_ExistTime >= BulletCfg().DamageInterval;
    }
    if (!isDue) {
        return;
    }
    m_HasPulsed = true;
    BeginPulse();
    if (BulletCfg().DamageRange > 0) {
        HitRange(GetNode().Position());
    } else if (const Ref<RoleEntity> target = AttackTarget()) {
        DoDamage(*target);
    }
}

bool BulletEntity::IsIntervalOver(int milliseconds)
{
    m_DamageTime += milliseconds;
    if (m_DamageTime < m_DamageIntervalTime) {
        return false;
    }
    // The remainder is carried over: 300 milliseconds against an interval of 250 leaves 50 for the
    // next. A long frame still gives one hit, and the rest is caught up in later frames.
    m_DamageTime -= m_DamageIntervalTime;
    return true;
}

void BulletEntity::HitRange(Vec3 center)
{
    if (BulletCfg().DamageRange > 0 && m_TargetNum > 0) {
        ForEachRoleInSphere(center, BulletCfg().DamageRange, [this](RoleEntity& role) { DoDamage(role); });
    }
}

bool BulletEntity::CanDamage(RoleEntity& role) const
{
    return BattleDamageHelper::CanDamage(m_Data.Source.Attributes, CampType(), role);
}

void BulletEntity::DoDamage(RoleEntity& target, std::optional<Vec3> hitPoint)
{
    if (m_TargetNum <= 0 || !CanDamage(target) || std::ranges::count(m_DamageFlag, target.Id()) > 0) {
        return;
    }
    // Counted and marked before the buffs are given, because their effects may lead back here.
    // With three hits left and five roles in range, the first three that can be damaged are hit.
    --m_TargetNum;
    m_DamageFlag.push_back(target.Id());
    ShowHitEffect(target, hitPoint.value_or(target.GetTransHit().Position()));
    target.AddBuffs(BulletCfg().BuffList, m_Data.Source);
}

void BulletEntity::ShowHitEffect(const RoleEntity& target, Vec3 point) const
{
    ShowEffect(BulletCfg().DamageEffect_Ref, point, target.Id());
}

void BulletEntity::Boom(Vec3 point) const
{
    ShowEffect(BulletCfg().BoomEffect_Ref, point, 0, BulletCfg().BoomEffectSize);
}

void BulletEntity::ShakeWhenDue()
{
    const int shakeAt = BulletCfg().Shake;
    // A negative Shake means none. The exchange stands last so that the flag is not used up before
    // the time has come.
    if (shakeAt >= 0 && m_ExistTime >= shakeAt && !std::exchange(m_IsShake, true)) {
        ShakeForBlow(*m_Data.BattleMgr);
    }
}

bool BulletEntity::SeekTarget()
{
    // The old target is overwritten even when no new one is found.
    SetAttackTarget(m_Data.BattleMgr->GetModule<RoleCtrl>()->FindAttackTarget(GetNode().Position(), CampType()));
    return static_cast<bool>(AttackTarget());
}

int BulletEntity::ShowEffect(cfg::RowPtr<cfg::Effect_Type> effect, Vec3 point, int targetId, float scale) const
{
    return effect ? m_Data.BattleMgr->GetModule<EffectCtrl>()->CreateEffect(effect, point, targetId, scale) : 0;
}

void BulletEntity::HideEffect(int entityId) const
{
    if (m_Data.BattleMgr) {
        m_Data.BattleMgr->GetModule<EffectCtrl>()->HideEffect(entityId);
    }
}

void BulletEntity::Stretch(float length) const
{
    Vec3 scale = GetNode().LocalScale();
    scale.z = length;
    GetNode().SetLocalScale(scale);
}

void BulletEntity::HideBullet()
{
    m_Data.BattleMgr->GetModule<BulletCtrl>()->HideBullet(Id());
}

} // namespace Vantor
