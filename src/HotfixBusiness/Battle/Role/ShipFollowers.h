#pragma once

#include "Engine/Core/Node.h"
#include "HotfixBusiness/Battle/Role/RoleEnums.h"

namespace Vantor {

class PlayerShipEntity;
class SkeletonRenderer;

// A part of the ship's model that answers to how the ship moves. It changes only looks.
class ShipFollower : public Behaviour {
protected:
    void OnStart() override;
    // After each frame's updates, if there is a ship above it.
    virtual void Follow(const PlayerShipEntity& ship) = 0;

private:
    void OnLateFrame() final;

    Ref<PlayerShipEntity> m_Owner;
};

// The share of the remaining way that a sail goes in a frame. It grows while the watched state stays the same.
template <typename State>
class SailEasing {
public:
    float Advance(State state, float growth)
    {
        m_TotalTime = Clamp01((state == m_State ? m_TotalTime : 0) + growth);
        m_State = state;
        return m_TotalTime;
    }

private:
    State m_State{};
    float m_TotalTime = 0;
};

// Shows its first child, the wake, only while the ship moves.
class MoveWatch final : public ShipFollower {
    void Follow(const PlayerShipEntity& ship) override;
};

// Plays "idle" or "move" on the sail below it.
class SailMoveAni final : public ShipFollower {
    void OnStart() override;
    void Follow(const PlayerShipEntity& ship) override;

    Ref<SkeletonRenderer> m_Ani;
    std::string_view m_CurAniName = "idle";
};

// Leans a sail into the turns.
class SailRotate : public ShipFollower {
protected:
    // `turn` is the side to lean to, and `rate` how fast the easing grows.
    void Lean(const PlayerShipEntity& ship, ShipRotateDir turn, float maxOffset, float rate);

private:
    void Follow(const PlayerShipEntity& ship) override;

    SailEasing<ShipRotateDir> m_Easing;
};

// Leans a sail further, and only into turns to its own side. Template fields: dir.
class SailFixRotate final : public SailRotate {
public:
    void Load(const Fields& fields) override;

private:
    void Follow(const PlayerShipEntity& ship) override;

    ShipRotateDir m_Dir = ShipRotateDir::None;
};

// Presses its child "model" back while the ship sails forward.
class SailOffset final : public ShipFollower {
    void OnStart() override;
    void Follow(const PlayerShipEntity& ship) override;

    Ref<Node> m_ModelTransform;
    SailEasing<ShipMoveType> m_Easing;
};

// Keeps the middle of the health gauge ahead of the bow or behind the stern, on the side away from the monsters about
// the ship: ahead it would lie among those that the ship faces at the camps, behind it over a boss that the ship has
// drifted past. It goes over only after it has stood a while, so that a fight on both sides does not toss it about.
class GaugeSide final : public ShipFollower {
    void OnStart() override;
    void Follow(const PlayerShipEntity& ship) override;

    float m_Reach = 0;
    float m_Side = 1;
    float m_StoodFor = 0;
};

// Plays the hull's turning clips.
class PosCtrl final : public ShipFollower {
    enum class State { Idle, LeftStart, LeftLoop, LeftEnd, Right, RightStart, RightEnd };

    void Follow(const PlayerShipEntity& ship) override;
    void Play(SkeletonRenderer& hull, State state);

    State currentState = State::Idle;
};

} // namespace Vantor
