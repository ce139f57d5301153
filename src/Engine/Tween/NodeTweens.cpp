/*
 * Builds tweens that move, turn, scale and shake a node. Plain ones go to Property or OneAxis with
 * a getter and setter pair. Curved ones give Shaped a function that takes the start value and
 * returns another from progress to value, so a path is laid only once its start is known. Spline
 * serves the path tweens, and Swing serves Shake and PunchScale.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Motions.h"

#include <glm/gtx/spline.hpp>

namespace Vantor::Tweens {
namespace {

// A curve as a chain of short straight pieces.
class Spline {
public:
    // Needs at least one point. A single one makes a curve of length 0, and three points give 1 +
    // 2 * 10 = 21 stored points.
    explicit Spline(const std::vector<Vec3>& points)
    {
        constexpr int kSubdivisions = 10;
        Append(points.front());
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 from = points[i];
            const Vec3 to = points[i + 1];
            // Each stretch needs a neighbour on both sides. At the ends it is mirrored: for a
            // stretch from 0 to 10, the one before is -10 and the one after is 20.
            const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
            const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
            for (int step = 1; step < kSubdivisions; ++step) {
                Append(glm::catmullRom(before, from, to, after, static_cast<float>(step) / kSubdivisions));
            }
            Append(to);
        }
    }

    // The point at a share of the length.
    Vec3 At(float share) const
    {
        const float distance = Clamp01(share) * m_Distances.back();
        // Finds the first stored distance greater than the wanted one. The first entry is 0, so
        // next is at least 1; at the full length no entry is greater and next equals the size.
        const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
        if (next == m_Points.size()) {
            return m_Points.back();
        }
        const float start = m_Distances[next - 1];
        // One entry is greater than the distance and the other is not, so the divisor is never 0.
        return Lerp(m_Points[next - 1], m_Points[next], (distance - start) / (m_Distances[next] - start));
    }

private:
    void Append(Vec3 point)
    {
        m_Distances.push_back(m_Points.empty() ? 0 : m_Distances.back() + glm::distance(m_Points.back(), point));
        m_Points.push_back(point);
    }

    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances;
};

using NodeVector = Accessor<Node, Vec3>;

const NodeVector kPosition{&Node::Position, &Node::SetPosition};
const NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
const NodeVector kScale{&Node::LocalScale, &Node::SetLocalScale};

Tween Along(Ref<Node> node, NodeVector value, std::vector<Vec3> points, Seconds duration)
{
    return Shaped(node, value, duration, [points = std::move(points)](Vec3 from) {
        std::vector<Vec3> all{from};
        std::ranges::copy(points, std::back_inserter(all));
        // Drops points nearly equal to the one before, such as a first point where the node
        // already stands. The start stays, so Spline gets a point even from an empty list.
        all.erase(std::unique(all.begin(), all.end(), Approximately), all.end());
        return [spline = Spline(all)](float progress) { return spline.At(progress); };
    });
}

// Visits one fading offset after another, and comes back.
Tween Swing(Ref<Node> node, NodeVector value, int vibrato, Seconds duration, const std::function<Vec3(int)>& offsetOf)
{
    constexpr int kMostSwings = 1000;
    // A vibrato of 10 over 0.5 s gives 5 swings, with offsets 1 to 4 weighted 1, 0.8, 0.6 and 0.4.
    // The first and last entries stay zero.
    const int count = std::clamp(ToInt(vibrato * duration.count()), 2, kMostSwings);
    std::vector<Vec3> offsets(count + 1, Vec3(0));
    for (int i = 1; i < count; ++i) {
        // offsetOf is called only here, before Swing returns, so callers may pass a lambda that
        // refers to their locals.
        offsets[i] = offsetOf(i) * (1 - static_cast<float>(i - 1) / count);
    }
    const auto shape = [offsets, count](Vec3 from) {
        return [=](float progress) {
            const float place = Clamp01(progress) * count;
            // At progress 1 with 5 swings the place is 5 but the index stays 4, so the blend ends
            // on offsets[5], which is zero.
            const int index = std::min(ToInt(place), count - 1);
            return from + Blend(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, place - index));
        };
    };
    // Each swing is eased on its own above, so the default ease must not bend the whole as well.
    return Shaped(node, value, duration, shape).SetEase(Ease::Linear);
}

} // namespace

Tween Value(Ref<const Object> owner, float from, float to, Seconds duration, std::function<void(float)> set)
{
    return To(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(Ref<Node> node, Vec3 to, Seconds duration)
{
    return Property(node, kPosition.get, kPosition.set, to, duration);
}

Tween Move(Ref<Node> node, Coordinate axis, float to, Seconds duration)
{
    return OneAxis(node, kPosition, axis, to, duration);
}

Tween LocalMove(Ref<Node> node, Vec3 to, Seconds duration)
{
    return Property(node, kLocalPosition.get, kLocalPosition.set, to, duration);
}

Tween LocalMove(Ref<Node> node, Coordinate axis, float to, Seconds duration)
{
    return OneAxis(node, kLocalPosition, axis, to, duration);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int count, Seconds duration)
{
    return Arcs(node, kPosition, to, height, count, duration);
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, Seconds duration)
{
    return Along(node, kPosition, std::move(points), duration);
}

Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, Seconds duration)
{
    return Along(node, kLocalPosition, std::move(points), duration);
}

Tween Shake(Ref<Node> node, Vec3 strength, int vibrato, Seconds duration)
{
    RandomSource chance(Time::FrameCount());
    return Swing(node, kLocalPosition, vibrato, duration, [&](int) { return chance.OnUnitSphere() * strength; });
}

Tween Scale(Ref<Node> node, Vec3 to, Seconds duration)
{
    return Property(node, kScale.get, kScale.set, to, duration);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, int vibrato, Seconds duration)
{
    return Swing(node, kScale, vibrato, duration, [&](int swing) { return swing % 2 == 1 ? punch : -punch; });
}

Tween LocalRotate(Ref<Node> node, Vec3 degrees, Seconds duration)
{
    const Accessor<Node, Quat> rotation{&Node::LocalRotation, &Node::SetLocalRotation};
    return Shaped(node, rotation, duration, [to = FromEuler(degrees)](Quat from) {
        // Gives the target itself at the end, free of rounding, and lets an ease that overshoots
        // turn past it.
        return [=](float progress) { return progress == 1 ? to : SlerpUnclamped(from, to, progress); };
    });
}

Tween Spin(Ref<Node> node, Vec3 degrees, Seconds duration)
{
    const NodeVector angles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};
    return Shaped(node, angles, duration, [degrees](Vec3 now) {
        // Signed, so that the 359.99 degrees left by the last spin count as none.
        const Vec3 from(DeltaAngle(0, now.x), DeltaAngle(0, now.y), DeltaAngle(0, now.z));
        // Blends plain numbers, so 720 makes two full turns from 0, where a quaternion would see
        // none.
        return [=](float progress) { return Blend(from, degrees, progress); };
    });
}

} // namespace Vantor::Tweens
