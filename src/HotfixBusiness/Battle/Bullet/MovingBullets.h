#pragma once

#include "HotfixBusiness/Battle/Bullet/BulletEntity.h"

namespace Vantor {

// Flies the way it faces.
class BulletEntity_Straight final : public BulletEntity {
    void Move(float elapseSeconds) override;
};

// Flies straight for a moment, then turns onto its target and keeps its nose on it.
class BulletEntity_Tracking final : public BulletEntity {
    enum class State { Wobbling, Turning, Targeting };

    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnTouch(RoleEntity& role, const Collider& collider) override;

    void Enter(State state);
    void Steer(Vec3 goal, float elapseSeconds);

    State m_State = State::Wobbling;
    float m_StateTime = 0;
};

// Stays where it is shown, and hits nobody by contact.
class BulletEntity_Stationary final : public BulletEntity {
    void OnTouch(RoleEntity& role, const Collider& collider) override {}
};

// Goes straight for its target, without turning, and then for the next.
class BulletEntity_Follow final : public BulletEntity {
    void Move(float elapseSeconds) override;
};

// Goes from the start to the end point in the milliseconds that its row gives as MoveSpeed; at once for 0.
class BulletEntity_MoveFixedPos final : public BulletEntity {
    void Move(float elapseSeconds) override;
};

// Reaches from its start to its target.
class BulletEntity_Link final : public BulletEntity {
    void OnShow(const UserData& userData) override;
};

// Is lobbed onto the end point.
class BulletEntity_Parabola final : public BulletEntity {
    void Launch() override;
};

} // namespace Vantor
