#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Vantor {

// A closed outline in the X-Y plane. It may be concave, and wound either way.
class Polygon {
public:
    struct Edge {
        Vec2 from;
        Vec2 to;

        Vec2 ClosestPoint(Vec2 point) const;
        bool operator==(const Edge&) const = default;
    };

    // Throws at fewer than three corners.
    Polygon(const std::vector<Vec2>& corners, const Mat4& localToWorld);

    const std::vector<Edge>& Edges() const { return m_Edges; }
    const Rect& Box() const { return m_Box; }
    bool Contains(Vec2 point) const;
    Vec2 ClosestOnOutline(Vec2 point) const;
    // The quick test: false when nothing of the polygon can lie within `distance` of the point.
    bool MayBeNear(Vec2 point, float distance) const { return m_Box.Overlaps({point - distance, point + distance}); }

    bool operator==(const Polygon&) const = default;

private:
    std::vector<Edge> m_Edges;
    Rect m_Box;
};

} // namespace Vantor
