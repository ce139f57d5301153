/*
 * Supplies the movement of the bullet kinds, mostly by overriding Move or Launch, which the base
 * calls in its flight. The tracking bullet instead steers in OnUpdate, after the base has run, so
 * it also advances while it grows. Speed comes from GetMoveSpeed, which already includes the
 * frame's acceleration, except where a bullet follows a fixed time.
 */
#include "HotfixBusiness/Battle/Bullet/MovingBullets.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"

namespace Vantor {
namespace {

constexpr float kWobbleDuration = 0.2f;
constexpr float kTurningTime = 0.3f;
constexpr int kTouchesOnlyItsTarget = 2;
constexpr float kLowestLob = 3;
constexpr float kHighestLob = 4;

} // namespace

void BulletEntity_Straight::Move(float elapseSeconds)
{
    BattleMathHelper::MoveForward(GetNode(), GetMoveSpeed() * elapseSeconds);
}

void BulletEntity_Tracking::OnShow(const UserData& userData)
{
    BulletEntity::OnShow(userData);
    Enter(State::Wobbling);
}

void BulletEntity_Tracking::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    BulletEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The base update may have hidden the bullet at the end of its time.
    if (!Available()) {
        return;
    }
    if (const Ref<RoleEntity> target = AttackTarget()) {
        Steer(target->GetTransHit().Position(), elapseSeconds);
    } else if (SeekTarget()) {
        // A new target is turned to from the next frame, without another wobble. With no target at
        // all the bullet flies on ahead.
        return Enter(State::Turning);
    }
    BattleMathHelper::MoveForward(GetNode(), GetMoveSpeed() * elapseSeconds);
}

void BulletEntity_Tracking::OnTouch(RoleEntity& role, const Collider& collider)
{
    // Under this rule the bullet passes through everyone else, and through everyone while it has
    // no target.
    if (BulletCfg().ThroughRule != kTouchesOnlyItsTarget || AttackTarget() == &role) {
        BulletEntity::OnTouch(role, collider);
    }
}

void BulletEntity_Tracking::Enter(State state)
{
    m_State = state;
    m_StateTime = 0;
}

void BulletEntity_Tracking::Steer(Vec3 goal, float elapseSeconds)
{
    Node& node = GetNode();
    m_StateTime += elapseSeconds;
    switch (m_State) {
    case State::Wobbling:
        if (m_StateTime >= kWobbleDuration) {
            Enter(State::Turning);
        }
        break;
    case State::Turning:
        // Blends from the current rotation, so at 0.15 of the 0.3 seconds it covers half of the
        // turn that is left, not half of the whole.
        node.SetRotation(Lerp(node.Rotation(), LookRotation(goal - node.Position()), m_StateTime / kTurningTime));
        if (m_StateTime >= kTurningTime) {
            Enter(State::Targeting);
        }
        break;
    case State::Targeting: node.SetForward(BattleMathHelper::GetDirIgnoreY(goal, node.Position())); break;
    }
}

void BulletEntity_Follow::Move(float elapseSeconds)
{
    // Either test leaves a target to read below. Without one the bullet stays where it is.
    if (AttackTarget() || SeekTarget()) {
        GetNode().SetPosition(
            MoveTowards(GetNode().Position(), AttackTarget()->Position(), GetMoveSpeed() * elapseSeconds));
    }
}

void BulletEntity_MoveFixedPos::Move(float elapseSeconds)
{
    const float travelTime = BulletCfg().MoveSpeed;
    // Placed by flight time, not by steps: with a MoveSpeed of 500 it is halfway after 250
    // milliseconds, and acceleration has no part in it.
    GetNode().SetPosition(
        Lerp(Shot().StartPos, Shot().EndPos, travelTime > 0 ? static_cast<float>(ExistTime()) / travelTime : 1));
}

void BulletEntity_Link::OnShow(const UserData& userData)
{
    BulletEntity::OnShow(userData);
    if (const Ref<RoleEntity> target = AttackTarget()) {
        // Must follow the base OnShow, which sets the whole scale. The length is measured once and
        // does not follow a target that moves.
        Stretch(glm::distance(Shot().StartPos, target->GetTransHit().Position()));
    }
}

// The flight takes whole seconds; for the rest of its time the bullet lies where it has landed.
void BulletEntity_Parabola::Launch()
{
    // The cast drops the fraction: a Duration of 2700 gives a flight of 2 seconds.
    const auto flight = std::chrono::duration_cast<std::chrono::seconds>(Milliseconds(BulletCfg().Duration));
    Tweens::Jump(GetNode(), Shot().EndPos, Random::Range(kLowestLob, kHighestLob), 1, flight).SetEase(Ease::Linear);
}

} // namespace Vantor
