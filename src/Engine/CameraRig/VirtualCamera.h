#pragma once

#include "Engine/Core/Node.h"

#include <optional>

namespace Vantor {

class Collider2D;

// A viewpoint that a CameraBrain shows. With a target it stands at the target plus both offsets, in world space;
// without one it stays where code puts it. It looks where its node does. Template fields: fieldOfView (60),
// followOffset, trackedOffset, damping (0: the seconds by which it trails its target).
class VirtualCamera final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    // The first target is jumped to; when it returns to one after being moved by code, damping eases the way.
    Ref<Node> Follow() const { return m_Follow; }
    void SetFollow(Ref<Node> target) { m_Follow = target; }

    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // From the point that it frames to the camera.
    Vec3 FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(Vec3 offset) { m_FollowOffset = offset; }
    // From the target to the point that it frames. For a camera that looks along +Z, a negative z zooms out.
    Vec3 TrackedOffset() const { return m_TrackedOffset; }
    void SetTrackedOffset(Vec3 offset) { m_TrackedOffset = offset; }
    void SetDamping(float seconds) { m_Damping = seconds; }
    // Keeps the point that it frames inside the box, in world space, however its target moves: a camera over a field
    // that the view holds whole frames all of it. None lets it go with the target.
    void SetFollowBounds(std::optional<Bounds> bounds) { m_FollowBounds = bounds; }
    bool HasFollowBounds() const { return m_FollowBounds.has_value(); }

    // How far the shake moves the camera for each unit of its amplitude.
    static constexpr float kUnitsPerGain = 0.012f;

    // The gains of the shake. An amplitude of 20 is a moderate one from 15 units away.
    float NoiseAmplitude() const { return m_NoiseAmplitude; }
    void SetNoiseAmplitude(float gain) { m_NoiseAmplitude = gain; }
    void SetNoiseFrequency(float gain) { m_NoiseFrequency = gain; }

    // For the brain: goes after the target, and gives the place to look from, with the shake.
    Vec3 Advance(float seconds);

private:
    void OnDisable() override { m_FramedOffset.reset(); }

    Ref<Node> m_Follow;
    std::optional<Bounds> m_FollowBounds;
    Vec3 m_FollowOffset{0};
    Vec3 m_TrackedOffset{0};
    std::optional<Vec3>
        m_FramedOffset; // both offsets when it last followed, so that damping does not delay their change
    float m_FieldOfView = 60;
    float m_Damping = 0;
    float m_NoiseAmplitude = 0;
    float m_NoiseFrequency = 1;
    double m_NoiseTime = 0;
};

// On the node of a virtual camera that looks along +Z: keeps its view inside the box around a shape, and the middle of
// the view inside the shape itself. Template fields: shape (@node with a 2D collider, which may be disabled).
class CameraConfiner final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    void SetBoundingShape(Ref<Collider2D> shape) { m_Shape = shape; }
    Ref<Collider2D> BoundingShape() const { return m_Shape; }

    // The nearest allowed middle for a view of that half size.
    Vec2 Confine(Vec2 middle, Vec2 halfView) const;

private:
    Ref<Collider2D> m_Shape;
};

} // namespace Vantor
