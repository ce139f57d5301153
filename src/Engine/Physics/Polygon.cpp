/*
 * Turns a local outline into world-space edges and a bounding box once, in the constructor, so
 * that the queries only read them. The throw below three corners also guarantees ClosestOnOutline
 * an edge to pick from.
 */
#include "Engine/Physics/Polygon.h"

#include "Engine/Core/Error.h"

#include <utility>

namespace Vantor {

Polygon::Polygon(const std::vector<Vec2>& corners, const Mat4& localToWorld)
{
    if (corners.size() < 3) {
        throw InvalidArgumentError("A polygon needs three corners");
    }
    const auto toWorld = [&](Vec2 corner) { return Vec2(localToWorld * Vec4(corner, 0, 1)); };
    // Starting at the last corner makes the first edge the one that closes the outline.
    Vec2 from = toWorld(corners.back());
    m_Box = {from, from};
    for (Vec2 corner : corners) {
        const Vec2 to = toWorld(corner);
        m_Edges.push_back({std::exchange(from, to), to});
        m_Box = {glm::min(m_Box.min, to), glm::max(m_Box.max, to)};
    }
}

bool Polygon::Contains(Vec2 point) const
{
    const auto passesOnTheRight = [point](const Edge& edge) {
        const auto [from, to] = edge;
        // An edge counts if it crosses the point's height to the right. The strict test gives a
        // corner at that height to only one of two edges passing through it, and shuts out level
        // edges, which would divide by zero.
        return (from.y > point.y) != (to.y > point.y) &&
               point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
    };
    return m_Box.Contains(point) && std::ranges::count_if(m_Edges, passesOnTheRight) % 2 == 1;
}

Vec2 Polygon::Edge::ClosestPoint(Vec2 point) const
{
    const Vec2 along = to - from;
    return along == Vec2(0) ? from : Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along));
}

Vec2 Polygon::ClosestOnOutline(Vec2 point) const
{
    const auto distance = [point](const Edge& edge) { return glm::distance(edge.ClosestPoint(point), point); };
    return std::ranges::min(m_Edges, {}, distance).ClosestPoint(point);
}

} // namespace Vantor
