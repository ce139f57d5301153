#pragma once

#include "Engine/Core/Node.h"

#include <map>

namespace Vantor {

// A waypoint, on a node named "x-y" with one digit each. Template fields: wall (false).
class MyPoint final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    int F() const { return G + H; }
    Vec3 pos() const { return GetNode().Position(); }

    // These derive the coordinates and the neighbours from the names of the node and its siblings.
    void SetXY();
    void SetNearPositons();

    bool isWall = false;
    int id = 0;
    int x = 0;
    int y = 0;
    // Of the last search that came here: the cost so far, the estimate of the rest, and the step before.
    int G = 0;
    int H = 0;
    Ref<MyPoint> parent;
    std::vector<Ref<MyPoint>> NearPoints;
};

// The waypoints below its node, and the last path found among them.
class GridPoints final : public Behaviour {
public:
    // Of the four waypoints nearest to `position`, the one that lies most on the way to `target`.
    Ref<MyPoint> getItem(Vec3 position, Vec3 target);
    static const std::vector<Ref<MyPoint>>& GetNearPoints(const MyPoint& point) { return point.NearPoints; }
    void updatePath(const std::vector<Ref<MyPoint>>& lines);
    const std::vector<Vec3>& GetVector3s() const { return m_PathPos; }

    std::vector<Ref<MyPoint>> AllPoints;
    std::map<int, Ref<MyPoint>> pointsMap;

private:
    void OnStart() override;

    std::vector<Vec3> m_PathPos;
};

// A* over the GridPoints of its node.
class FindPath final : public Behaviour {
public:
    // Leaves the path in the grid; an empty one if there is no way.
    void FindingPath(Vec3 s, Vec3 e);
    static int getDistanceNodes(const MyPoint& a, const MyPoint& b);

private:
    void OnStart() override { m_Grid = Get<GridPoints>(); }
    void generatePath(Ref<MyPoint> start, Ref<MyPoint> end);

    Ref<GridPoints> m_Grid;
};

} // namespace Vantor
