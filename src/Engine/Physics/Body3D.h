#pragma once

#include "Engine/Core/PhaseBehaviour.h"

namespace Vantor {

// Bodies move at the start of every frame, by its own duration, and not in the fixed steps that follow: so they are
// smooth at any frame rate, and their node is always where they are. Writing the node's placement teleports them.
using MovingBody = PhaseBehaviour<FramePhase::Input>;

// Moves its node at a velocity in world space, with no gravity, drag or push-back.
class Body3D final : public MovingBody {
public:
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity) { m_Velocity = velocity; }

private:
    void OnPhase() override;
    void OnDisable() override;

    Vec3 m_Velocity{0};
};

} // namespace Vantor
