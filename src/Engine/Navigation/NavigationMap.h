#pragma once

#include "Engine/Physics/Polygon.h"

#include <optional>
#include <vector>

namespace Vantor {

// Finds shortest routes over ground that is a union of polygons less some holes; any of them may overlap or touch.
// Such a route bends only at corners that jut into the ground, so it is searched among the lines of sight between
// those.
class NavigationMap {
public:
    struct Area {
        Polygon shape;
        bool isHole = false;

        bool operator==(const Area&) const = default;
    };

    explicit NavigationMap(std::vector<Area> areas = {});

    const std::vector<Area>& Areas() const { return m_Areas; }
    bool IsWalkable(Vec2 point) const;
    // The point itself if it is walkable. Nothing when there is no ground.
    std::optional<Vec2> NearestWalkable(Vec2 point) const;
    // The points after `from`, ending with `to`; empty when there is no way. Both ends must be walkable.
    std::vector<Vec2> Route(Vec2 from, Vec2 to);

private:
    void AddCornerIfAny(const Polygon::Edge& a, const Polygon::Edge& b);
    bool IsClear(Vec2 from, Vec2 to) const;
    bool AreInSight(size_t cornerA, size_t cornerB);

    std::vector<Area> m_Areas;
    std::vector<Polygon::Edge> m_Edges;
    std::vector<Vec2> m_Corners;               // those that jut in, a little way out on the ground
    std::vector<Vec2> m_Nooks;                 // the other places on the ground where two edges meet
    std::vector<std::optional<bool>> m_Sights; // for each two corners, filled as searches ask
};

} // namespace Vantor
