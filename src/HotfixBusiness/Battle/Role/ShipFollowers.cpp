/*
 * Shapes the looks of the player's ship after what its watcher reports about sailing and turning.
 * ShipFollower finds the ship once at the start and hands it to Follow after a frame's updates,
 * where a part sets its pose, clip or place. A part with an OnStart of its own must call the base
 * one, or it has no ship and Follow is not run.
 */
#include "HotfixBusiness/Battle/Role/ShipFollowers.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/BattleSkeletonHelper.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"

namespace Vantor {

VANTOR_CLASS(MoveWatch);
VANTOR_CLASS(SailMoveAni);
VANTOR_CLASS(SailRotate);
VANTOR_CLASS(SailFixRotate);
VANTOR_CLASS(SailOffset);
VANTOR_CLASS(PosCtrl);
VANTOR_CLASS(GaugeSide);

void ShipFollower::OnStart()
{
    m_Owner = Ref<PlayerShipEntity>::Lasting(GetNode().GetInParents<PlayerShipEntity>().Get());
}

void ShipFollower::OnLateFrame()
{
    if (m_Owner) {
        Follow(*m_Owner);
    }
}

void MoveWatch::Follow(const PlayerShipEntity& ship)
{
    GetNode().Child(0)->SetActive(ship.Watcher().GetShipMoveType() != ShipMoveType::Idle);
}

void SailMoveAni::OnStart()
{
    ShipFollower::OnStart();
    m_Ani = GetNode().GetInChildren<SkeletonRenderer>();
}

void SailMoveAni::Follow(const PlayerShipEntity& ship)
{
    const std::string_view name = ship.Watcher().GetShipMoveType() == ShipMoveType::Idle ? "idle" : "move";
    // m_CurAniName starts as "idle", so a ship at rest causes no call until it first moves.
    // Sailing back counts as "move" too.
    if (name != m_CurAniName) {
        m_CurAniName = name;
        BattleSkeletonHelper::PlayAnimation(*m_Ani, name, 1, true, true);
    }
}

void SailRotate::Follow(const PlayerShipEntity& ship)
{
    constexpr float kRotateMaxOffset = 10;
    constexpr float kRate = 0.1f;
    Lean(ship, ship.Watcher().ShipRotateType(), kRotateMaxOffset, kRate);
}

void SailRotate::Lean(const PlayerShipEntity& ship, ShipRotateDir turn, float maxOffset, float rate)
{
    const float roll = turn == ShipRotateDir::Right ? maxOffset : turn == ShipRotateDir::Left ? -maxOffset : 0;
    Vec3 angles = GetNode().LocalEulerAngles();
    // The share grows by `rate` per second of one unbroken turn: at 0.1 it is 0.2 after two
    // seconds, so that frame covers a fifth of the remaining lean, and after ten seconds the sail
    // sits on its target. The easing watches the ship's real turn, not `turn`. DeltaAngle takes
    // the short way round: from 350 to 10 it gives 20.
    angles.z += DeltaAngle(angles.z, roll) * m_Easing.Advance(ship.Watcher().ShipRotateType(), rate * Time::Delta());
    GetNode().SetLocalEulerAngles(angles);
}

void SailFixRotate::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("dir", m_Dir);
}

void SailFixRotate::Follow(const PlayerShipEntity& ship)
{
    constexpr float kRotateMaxOffset = 30;
    constexpr float kRate = 0.2f;
    // A turn to the other side asks for no lean, which brings the sail upright.
    Lean(ship, ship.Watcher().ShipRotateType() == m_Dir ? m_Dir : ShipRotateDir::None, kRotateMaxOffset, kRate);
}

void SailOffset::OnStart()
{
    ShipFollower::OnStart();
    m_ModelTransform = GetNode().Find("model");
}

void SailOffset::Follow(const PlayerShipEntity& ship)
{
    constexpr float kForwardMaxOffset = 0.05f;
    constexpr float kRate = 0.33f;
    const ShipMoveType move = ship.Watcher().GetShipMoveType();
    // Advance runs for Back as well, though the model then holds its place, so that sailing
    // forward again eases in from zero.
    const float share = m_Easing.Advance(move, kRate * Time::Delta());
    if (move != ShipMoveType::Back) {
        const float height = move == ShipMoveType::Forward ? -kForwardMaxOffset : 0;
        m_ModelTransform->SetLocalPosition({0, Lerp(m_ModelTransform->LocalPosition().y, height, share), 0});
    }
}

void PosCtrl::Follow(const PlayerShipEntity& ship)
{
    // Leaves the hull to the "die" clip that PShipOverState plays.
    if (ship.IsDead()) {
        return;
    }
    SkeletonRenderer& hull = *ship.SkeleAni();
    // Plays the lead-in until it is complete, then the loop; once the loop is current, nothing
    // more is set. `leadIn` must be the name that kClips holds for `start`, or the loop is not
    // reached.
    const auto turn = [&](State start, std::string_view leadIn, State loop) {
        if (currentState != loop) {
            Play(hull, start);
            if (hull.AnimationName() == leadIn && hull.IsComplete()) {
                Play(hull, loop);
            }
        }
    };
    switch (ship.Watcher().ShipRotateType()) {
    case ShipRotateDir::Right: return turn(State::RightStart, "rigt", State::Right);
    case ShipRotateDir::Left: return turn(State::LeftStart, "left", State::LeftLoop);
    case ShipRotateDir::None: return Play(hull, State::Idle);
    }
}

// The clip that is current is not restarted.
void PosCtrl::Play(SkeletonRenderer& hull, State state)
{
    // Indexed by State, so the order must match the enum: RightStart is 5 and gives "rigt".
    constexpr std::array kClips{"idle", "left", "left_loop", "left_end", "rigt_loop", "rigt", "rigt_end"};
    currentState = state;
    hull.SetAnimationName(kClips.at(static_cast<size_t>(state)));
}

void GaugeSide::OnStart()
{
    ShipFollower::OnStart();
    m_Reach = GetNode().LocalPosition().z;
}

void GaugeSide::Follow(const PlayerShipEntity& ship)
{
    // Monsters farther than this from the ship have no say: they are not in the fight about it.
    constexpr float kNear = 9;
    // How long the gauge stands on a side before it may go over, in seconds.
    constexpr float kStand = 1;
    m_StoodFor += Time::Delta();
    const Ref<IBattleMgr> battle = ship.BattleMgr();
    if (!battle || m_StoodFor < kStand) {
        return;
    }
    const Vec3 forward = ship.GetNode().Forward();
    // The pull of the monsters on each side, the nearer the stronger.
    float ahead = 0;
    float behind = 0;
    for (const auto& [id, monster] : battle->GetModule<RoleCtrl>()->EnemyEntityDict()) {
        if (!monster || monster->IsDead()) {
            continue;
        }
        Vec3 apart = monster->GetNode().Position() - ship.GetNode().Position();
        apart.y = 0;
        const float distance = glm::length(apart);
        if (distance > kNear) {
            continue;
        }
        // A distance below 1 counts as 1, which also avoids a division by zero. One monster 2
        // ahead pulls 0.5 and two at 5 behind pull 0.4 together, so a gauge ahead goes behind.
        const float pull = 1 / std::max(distance, 1.0f);
        (glm::dot(apart, forward) >= 0 ? ahead : behind) += pull;
    }
    const float here = m_Side > 0 ? ahead : behind;
    const float there = m_Side > 0 ? behind : ahead;
    // A tie keeps the side, as when no monster is near and both pulls are 0.
    if (there < here) {
        m_Side = -m_Side;
        m_StoodFor = 0;
        Vec3 place = GetNode().LocalPosition();
        place.z = m_Side * std::abs(m_Reach);
        GetNode().SetLocalPosition(place);
    }
}

} // namespace Vantor
