/*
 * Moves a virtual camera's node after its target, and limits where the middle of a view may lie.
 * Advance stores the damped position in the node but returns it with the shake added, so that the
 * shake never feeds into the next frame's damping.
 */
#include "Engine/CameraRig/VirtualCamera.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Collider2D.h"

namespace Vantor {
namespace {

// Smooth, between -1 and 1 on both axes, and made of waves that never fall into step.
Vec2 Noise(double seconds)
{
    const auto wave = [seconds](double hertz) { return std::sin(2 * kPi * hertz * seconds); };
    return Vec2(wave(7.3) + wave(12.7), wave(8.9) + wave(14.3)) / 2.0f;
}

} // namespace

VANTOR_CLASS(VirtualCamera);
VANTOR_CLASS(CameraConfiner);

void VirtualCamera::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("fieldOfView", m_FieldOfView);
    fields.Read("followOffset", m_FollowOffset);
    fields.Read("trackedOffset", m_TrackedOffset);
    fields.Read("damping", m_Damping);
}

Vec3 VirtualCamera::Advance(float seconds)
{
    Node& node = GetNode();
    if (m_Follow) {
        Vec3 framed = m_FollowBounds ? m_FollowBounds->ClosestPoint(m_Follow->Position()) : m_Follow->Position();
        if (m_Damping > 0 && m_FramedOffset) {
            // The share of the old point that remains. With a damping of 0.5, a step of 0.5
            // seconds keeps 37 percent of the gap, and two steps of 0.25 keep the same.
            framed = Lerp(framed, node.Position() - *m_FramedOffset, std::exp(-seconds / m_Damping));
        }
        m_FramedOffset = m_FollowOffset + m_TrackedOffset;
        node.SetPosition(framed + *m_FramedOffset);
    }
    // Summing scaled steps lets the frequency change without a jump in the waves.
    m_NoiseTime += seconds * m_NoiseFrequency;
    return node.Position() + node.Rotation() * Vec3(Noise(m_NoiseTime) * m_NoiseAmplitude * kUnitsPerGain, 0);
}

void CameraConfiner::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("shape", m_Shape);
}

Vec2 CameraConfiner::Confine(Vec2 middle, Vec2 halfView) const
{
    const Polygon& shape = m_Shape->WorldShape();
    // In a box 10 wide, a half view of 3 leaves the middle 2 to either side of the center; a half
    // view of 6 leaves 0 and pins it there.
    const Vec2 room = glm::max(shape.Box().Size() / 2.0f - halfView, Vec2(0));
    middle = glm::clamp(middle, shape.Box().Center() - room, shape.Box().Center() + room);
    return shape.Contains(middle) ? middle : shape.ClosestOnOutline(middle);
}

} // namespace Vantor
