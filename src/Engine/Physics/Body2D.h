#pragma once

#include "Engine/Physics/Body3D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Contacts.h"

namespace Vantor {

// A disc, its own collider, that moves its node in the X-Y plane at a velocity, slides along solid 2D colliders and
// reports the triggers that it touches. It never turns. Template fields: radius (0.3) and offset, in world units.
class Body2D final : public MovingBody {
public:
    void Load(const Fields& fields) override;

    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }

    // contacts.entered.Add(this, &Player::OnZoneEntered).
    Contacts<Collider2D> contacts;

private:
    void OnPhase() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 Center() const { return Vec2(GetNode().Position()) + m_Offset; }
    Vec2 PushedOutOfSolids(Vec2 center) const;
    void FindTriggers();

    Vec2 m_Velocity{0};
    Vec2 m_Offset{0};
    float m_Radius = 0.3f;
};

} // namespace Vantor
