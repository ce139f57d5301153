/*
 * Carries out what the kinds of skill do at their hit moments. Shots run as coroutines that wait
 * between bullets, while blows give the row's buffs through Strike, at once or after a delay
 * counted in Update. The held kinds keep the ids of their bullets, place them in each frame and
 * hide them in EndStart. Each Update override calls BaseSkill::Update first, so its own steps see
 * the state that this leaves.
 */
#include "HotfixBusiness/Battle/Skill/SkillKinds.h"

#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/Bullet/BulletEntity.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"

#include <utility>

namespace Vantor {
namespace {

// The first entry of a row's HitType.
constexpr int kHitsTarget = 0;
constexpr int kHitsSphere = 2;

constexpr int kThreeDirections = 1;
constexpr std::array<float, 3> kLaserAngles{0, 120, -120};

bool HasHitType(const cfg::Skill_Type& row, int hitType)
{
    return !row.HitType.empty() && ToInt(row.HitType.front()) == hitType;
}

} // namespace

// ---- Shots

void Skill_ShotBullet::ActiveSkill()
{
    if (SkillCfg().WarningType > 0) {
        WarningProgress(GetStartPos(), GetEndPos());
    } else {
        ShotBullet(GetStartPos(), GetEndPos());
    }
}

Task<> Skill_ShotBullet::WarningProgress(Vec3 start, Vec3 end)
{
    // The points handed on are those from before the wait, so the volleys keep to what held when
    // the warning appeared. The aim is still taken anew for each shot.
    Warn(SkillCfg().TargetPosType >= 1 ? end : start, kForward);
    co_await Delay(Milliseconds(SkillCfg().WarningTime));
    ShotBullet(start, end);
}

Task<> Skill_ShotBullet::ShotBullet(Vec3 start, Vec3 end)
{
    for (int volley = 0; volley < m_RepeatTime && !Owner().IsDead(); ++volley) {
        // Not awaited, so the repeat interval counts from the start of a volley. With three shots
        // 100 ms apart and an interval of 150, the second volley begins before the first fires its
        // last shot at 200.
        ShotOnceBullet(start, end);
        if (m_RepeatInterval > 0ms) {
            co_await Delay(m_RepeatInterval);
        }
    }
}

Task<> Skill_ShotBullet::ShotOnceBullet(Vec3 start, Vec3 end)
{
    const std::vector<std::string>& muzzles = SkillCfg().ActorType2;
    for (int shot = 0; shot < m_OutNum && !Owner().IsDead(); ++shot) {
        Vec3 dir = Aim(start);
        if (!muzzles.empty()) {
            start = shot < std::ssize(muzzles) ? GetStartPos(muzzles[shot]) : GetStartPos();
            if (m_DirType == MuzzleAim::Outward) {
                dir = start - GetStartPos();
            } else if (m_DirType == MuzzleAim::AtTarget) {
                // The target can vanish while the coroutine waits between shots. This ends the
                // current volley alone; a later one tries again.
                if (!Owner().AttackTarget()) {
                    co_return;
                }
                dir = Owner().AttackTarget()->GetTransHit().Position() - start;
            }
        }
        Battle().GetModule<BulletCtrl>()->CreateBullet(Owner(), MakeShot(start, end, GetDir(dir, shot)));
        if (m_OutInterval > 0ms) {
            co_await Delay(m_OutInterval);
        }
    }
}

// A turret fires the way it points, whatever its target.
Vec3 Skill_ShotBullet::Aim(Vec3 start) const
{
    const Ref<RoleEntity> target = Owner().RoleType() == ERoleType::Turret ? nullptr : Owner().AttackTarget();
    return target ? target->GetTransHit().Position() - start : Owner().GetNode().Forward();
}

Vec3 Skill_ShotBullet::GetDir(Vec3 dir, int index) const
{
    int64_t angle = 0;
    // A fan covers m_OutAngle in total, in whole degrees: four shots over 100 leave at -50, -17,
    // 16 and 50. A random spread reaches up to m_OutAngle to either side instead. The product is
    // 64 bits wide so that it can't overflow.
    if (m_OutType == Spread::Fan) {
        angle = (m_OutNum == 1 ? 0 : int64_t{index} * m_OutAngle / (m_OutNum - 1)) - m_OutAngle / 2;
    } else if (m_OutType == Spread::Random) {
        angle = Random::Range(-m_OutAngle, m_OutAngle);
    }
    return angle == 0 ? dir : BattleMathHelper::Turned(dir, static_cast<float>(angle));
}

// ---- Blows without a bullet

void Skill_Animation::ActiveSkill()
{
    if (HasHitType(SkillCfg(), kHitsTarget)) {
        Strike(Owner().AttackTarget());
    }
}

void Skill_AnimationEffect::UseSkill()
{
    BaseSkill::UseSkill();
    m_IsActive = false;
    m_ActiveDurationTime = 0;
    // Stored so that the effect and the later blow share one place even if the owner moves on.
    m_OriginPos = GetStartPos();
}

void Skill_AnimationEffect::ActiveSkill()
{
    Battle().GetModule<EffectCtrl>()->CreateEffect(SkillCfg().Effect_Ref, m_OriginPos);
    m_IsActive = true;
}

void Skill_AnimationEffect::Update(float elapseSeconds)
{
    BaseSkill::Update(elapseSeconds);
    // Time adds up only while the effect is active, as the sum is skipped otherwise. Counted from
    // 0 in frames of 16 ms, a delay of 300 is over in the 19th, at 304.
    if (!m_IsActive || (m_ActiveDurationTime += WholeMilliseconds(elapseSeconds)) < m_DelayDamageTime) {
        return;
    }
    m_IsActive = false;
    ShakeCam();
    if (HasHitType(SkillCfg(), kHitsSphere)) {
        ForEachRoleInSphere(m_OriginPos, SkillCfg().HitType.at(1), [this](RoleEntity& role) { Strike(role); });
    }
}

// ---- Rays, jets and lasers

void HeldBulletSkill::CreateBullet(Vec3 dir)
{
    if (IsUsing() && !IsEnding()) {
        m_BulletIds.push_back(
            Battle().GetModule<BulletCtrl>()->CreateBulletEntity(Owner(), MakeShot(GetStartPos(), GetEndPos(), dir)));
    }
}

std::vector<Ref<BulletEntity>> HeldBulletSkill::Bullets() const
{
    std::vector<Ref<BulletEntity>> bullets;
    for (const int entityId : m_BulletIds) {
        // One bullet that isn't there empties the whole result, so they move together or not at
        // all. The lasers rely on this: each turns on from its present rotation, and one that
        // started early would lose the 120 degrees between them.
        if (!bullets.emplace_back(BulletCtrl::GetBullet(entityId))) {
            return {};
        }
    }
    return bullets;
}

void HeldBulletSkill::EndStart()
{
    BaseSkill::EndStart();
    m_Use.Renew();
    for (const int entityId : std::exchange(m_BulletIds, {})) {
        // The battle may go first as the application quits.
        if (Owner().BattleMgr()) {
            Battle().GetModule<BulletCtrl>()->HideBullet(entityId);
        }
    }
}

void Skill_FollowRay::Update(float elapseSeconds)
{
    BaseSkill::Update(elapseSeconds);
    if (!IsUsing()) {
        return;
    }
    if (TargetLost()) {
        return EndStart();
    }
    const RoleEntity& target = *Owner().AttackTarget();
    const Vec3 start = GetStartPos();
    const Vec3 way = target.GetTransHit().Position() - start;
    // With an AtkMaxRange of 10 and a BeAttackDistance of 1.5 the ray breaks at 11.5. TargetLost
    // has to be asked first, as the target is dereferenced here.
    if (glm::length(way) >= SkillCfg().AtkMaxRange + target.BeAttackDistance()) {
        return EndStart();
    }
    for (const Ref<BulletEntity>& ray : Bullets()) {
        ray->GetNode().SetPosition(start);
        ray->GetNode().SetForward(way);
        ray->Stretch(glm::length(way));
    }
}

void Skill_Spurt::Update(float elapseSeconds)
{
    BaseSkill::Update(elapseSeconds);
    for (const Ref<BulletEntity>& jet : Bullets()) {
        jet->GetNode().SetPosition(GetStartPos());
        jet->GetNode().SetForward(Owner().GetNode().Forward());
    }
}

void Skill_RotatingLaser::ActiveSkill()
{
    if (m_DirType != kThreeDirections || IsEnding()) {
        return;
    }
    if (SkillCfg().WarningType > 0) {
        CreateBulletThreeDirectionWarning();
    } else {
        CreateBulletThreeDirection();
    }
}

Task<> Skill_RotatingLaser::CreateBulletThreeDirectionWarning()
{
    for (const float angle : kLaserAngles) {
        Warn(GetStartPos(), BattleMathHelper::Turned(kForward, angle));
    }
    // Without the token, a wait left from an ended use could run out during the next one, where
    // the test in CreateBullet would pass, and add three more lasers.
    co_await Delay(Milliseconds(SkillCfg().WarningTime), WhileInUse());
    CreateBulletThreeDirection();
}

void Skill_RotatingLaser::CreateBulletThreeDirection()
{
    for (const float angle : kLaserAngles) {
        CreateBullet(BattleMathHelper::Turned(kForward, angle));
    }
}

void Skill_RotatingLaser::Update(float elapseSeconds)
{
    BaseSkill::Update(elapseSeconds);
    for (const Ref<BulletEntity>& laser : Bullets()) {
        Node& node = laser->GetNode();
        node.SetPosition(GetStartPos());
        // Scaled by the frame time: 90 degrees a second over 0.02 s turns it by 1.8.
        node.SetLocalRotation(node.LocalRotation() * AngleAxis(static_cast<float>(m_RotateSpeed) * elapseSeconds, kUp));
    }
}

} // namespace Vantor
