/*
 * Classes a ship's motion each frame from its velocity against its heading, and from that heading
 * against the one of the previous update. OnShow has to run first, as it supplies the body and the
 * first heading.
 */
#include "HotfixBusiness/Battle/Role/MoveRotateWatcher.h"

namespace Vantor {
namespace {

constexpr float kRestSqrSpeed = 0.0001f;
constexpr float kLeastTurn = 0.0001f;

} // namespace

void MoveRotateWatcher::OnShow(const Node& ship)
{
    *this = {};
    m_Rigidbody = ship.Get<Body3D>();
    m_OwnerLastForward = ship.Forward();
}

void MoveRotateWatcher::OnUpdate(const Node& ship)
{
    const Vec3 forward = ship.Forward();
    m_ShipMoveType = MoveState(forward);
    m_ShipRotateType = DirState(forward);
    // Overwritten last, since DirState compares with the old heading.
    m_OwnerLastForward = forward;
}

ShipMoveType MoveRotateWatcher::MoveState(Vec3 forward) const
{
    const Vec3 velocity = m_Rigidbody->Velocity();
    const float ahead = glm::dot(velocity, velocity) <= kRestSqrSpeed ? 0 : glm::dot(velocity, forward);
    return ahead > 0 ? ShipMoveType::Forward : ahead < 0 ? ShipMoveType::Back : ShipMoveType::Idle;
}

ShipRotateDir MoveRotateWatcher::DirState(Vec3 forward) const
{
    const Vec3 last = m_OwnerLastForward;
    // From last (0, 0, 1) to forward (-1, 0, 0) this is 0 * 0 - (-1) * 1 = 1, so Left.
    const float toLeft = Angle(forward, last) <= kLeastTurn ? 0 : forward.z * last.x - forward.x * last.z;
    return toLeft > 0 ? ShipRotateDir::Left : toLeft < 0 ? ShipRotateDir::Right : ShipRotateDir::None;
}

} // namespace Vantor
