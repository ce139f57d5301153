/*
 * Finds shortest walkable routes over ground and holes given as polygons. The constructor gathers
 * all edges and, wherever two meet, derives points just beside the meeting: corners, where a route
 * may bend, and nooks, which serve only as places to stand. Route searches over the corners plus
 * its own two ends and asks IsClear whether a straight line stays on the ground. Answers between
 * corners are kept in m_Sights, so they hold for as long as the map does.
 */
#include "Engine/Navigation/NavigationMap.h"

#include <queue>

namespace Vantor {
namespace {

using Edge = Polygon::Edge;

// Routes keep this far from corners, so that no test depends on which side of an edge a rounding falls.
constexpr float kClearance = 0.02f;
// A share of a line's length, not a distance. It lets edges that only just touch count as meeting,
// and lets IsClear pass over spans too short to judge.
constexpr float kSlack = 1e-5f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// The share of `a` at which it crosses or touches `b`. Nothing for parallel lines.
std::optional<float> Meeting(const Edge& a, const Edge& b)
{
    // Zero when the directions are parallel, which would make the divisions below fail. For a from
    // (0,0) to (4,0) and b from (1,-1) to (1,1), turn is 8, alongA 2/8 = 0.25 and alongB 4/8 =
    // 0.5, so they meet at (1,0).
    const float turn = Cross(a.to - a.from, b.to - b.from);
    if (turn == 0) {
        return std::nullopt;
    }
    const float alongA = Cross(b.from - a.from, b.to - b.from) / turn;
    const float alongB = Cross(b.from - a.from, a.to - a.from) / turn;
    const auto isWithin = [](float share) { return share >= -kSlack && share <= 1 + kSlack; };
    return isWithin(alongA) && isWithin(alongB) ? std::optional(Clamp01(alongA)) : std::nullopt;
}

} // namespace

NavigationMap::NavigationMap(std::vector<Area> areas) : m_Areas(std::move(areas))
{
    for (const Area& area : m_Areas) {
        std::ranges::copy(area.shape.Edges(), std::back_inserter(m_Edges));
    }
    // Looks at each pair once. This finds the corners of single shapes as well as the crossings
    // between overlapping ones.
    for (size_t i = 0; i < m_Edges.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            AddCornerIfAny(m_Edges[i], m_Edges[j]);
        }
    }
    // Has to follow the loop, because the table has a row and a column for each corner. Its cells
    // start empty, meaning not yet tested.
    m_Sights.resize(m_Corners.size() * m_Corners.size());
}

// Two edges that meet part the plane into four sectors. A route can bend in one whose opposite is blocked while a
// neighbour is open.
void NavigationMap::AddCornerIfAny(const Edge& a, const Edge& b)
{
    const std::optional<float> share = Meeting(a, b);
    if (!share) {
        return;
    }
    const Vec2 point = Lerp(a.from, a.to, *share);
    const Vec2 alongA = Normalized(a.to - a.from);
    const Vec2 alongB = Normalized(b.to - b.from);
    // The sum and difference of two unit vectors halve the angles between the edges, so each
    // offset points into the middle of a sector. Directions (1,0) and (0,1) give about (0.014,
    // 0.014) and (0.014, -0.014).
    const Vec2 first = Normalized(alongA + alongB) * kClearance;
    const Vec2 second = Normalized(alongA - alongB) * kClearance;
    for (const auto& [out, aside] : {std::pair(first, second), {-first, second}, {second, first}, {-second, first}}) {
        if (IsWalkable(point + out)) {
            // At the corner of a square hole, the sector facing away from it is open, its opposite
            // blocked and its neighbours open: a corner. Inside the corner of a square ground, the
            // neighbours are blocked too: a nook.
            const bool jutsIn = !IsWalkable(point - out) && (IsWalkable(point + aside) || IsWalkable(point - aside));
            (jutsIn ? m_Corners : m_Nooks).push_back(point + out);
        }
    }
}

bool NavigationMap::IsWalkable(Vec2 point) const
{
    bool isOnGround = false;
    for (const Area& area : m_Areas) {
        if (area.shape.Contains(point)) {
            if (area.isHole) {
                // A hole wins over any ground it overlaps, whatever the order of the areas.
                return false;
            }
            isOnGround = true;
        }
    }
    return isOnGround;
}

std::optional<Vec2> NavigationMap::NearestWalkable(Vec2 point) const
{
    if (IsWalkable(point)) {
        return point;
    }
    std::vector<Vec2> candidates = m_Corners;
    // Nooks matter near a vertex: for a square with a vertex at (0,0), stepping straight off an
    // edge there lands on the other edge, while the nook lies properly inside.
    std::ranges::copy(m_Nooks, std::back_inserter(candidates));
    for (const Edge& edge : m_Edges) {
        const Vec2 along = Normalized(edge.to - edge.from);
        const Vec2 aside = Vec2(-along.y, along.x) * kClearance;
        for (const Vec2& beside : {edge.ClosestPoint(point) + aside, edge.ClosestPoint(point) - aside}) {
            if (IsWalkable(beside)) {
                candidates.push_back(beside);
            }
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return std::ranges::min(candidates, {}, [point](Vec2 candidate) { return glm::distance(candidate, point); });
}

// The ground can change only at an edge, so one look between each two meetings decides.
bool NavigationMap::IsClear(Vec2 from, Vec2 to) const
{
    // Both ends are included so that the spans cover the whole line. Meetings at 0.25 and 0.5 lead
    // to looks at 0.125, 0.375 and 0.75.
    std::vector<float> shares{0, 1};
    for (const Edge& edge : m_Edges) {
        if (const std::optional<float> share = Meeting({from, to}, edge)) {
            shares.push_back(*share);
        }
    }
    std::ranges::sort(shares);
    const auto isBlocked = [&](float start, float end) {
        // A line through a vertex meets two edges at nearly the same share; a look in that tiny
        // span would fall on the edge itself.
        return end - start > kSlack && !IsWalkable(Lerp(from, to, (start + end) / 2));
    };
    return std::ranges::adjacent_find(shares, isBlocked) == shares.end();
}

bool NavigationMap::AreInSight(size_t cornerA, size_t cornerB)
{
    // Sight is mutual, so both orders share a cell: with 10 corners, the pairs 5, 2 and 2, 5 both
    // use cell 25.
    std::optional<bool>& sight = m_Sights[std::min(cornerA, cornerB) * m_Corners.size() + std::max(cornerA, cornerB)];
    if (!sight) {
        sight = IsClear(m_Corners[cornerA], m_Corners[cornerB]);
    }
    return *sight;
}

// A*, in which a line of sight is tested only when it is the most promising step left.
std::vector<Vec2> NavigationMap::Route(Vec2 from, Vec2 to)
{
    struct Step {
        float estimate;
        float walked;
        size_t point;
        size_t previous;

        // Compares the members in order, so estimate must stay first for the queue to yield the
        // most promising step.
        auto operator<=>(const Step&) const = default;
    };

    std::vector<Vec2> points = m_Corners;
    // Corners keep their indices, and the goal and the start follow them; the tests on indices
    // below rely on this order.
    const size_t goal = points.size();
    const size_t start = goal + 1;
    points.insert(points.end(), {to, from});
    std::vector<std::optional<size_t>> cameFrom(points.size());
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    const auto reach = [&](const Step& step) {
        // A predecessor marks the point as settled. Points may wait in the queue several times,
        // and later entries are then skipped.
        cameFrom[step.point] = step.previous;
        for (size_t next = 0; next < start; ++next) {
            if (!cameFrom[next]) {
                const float walked = step.walked + glm::distance(points[step.point], points[next]);
                // The straight line to the goal is never longer than the way that remains, so the
                // first step to settle the goal gives the shortest route.
                open.push({walked + glm::distance(points[next], to), walked, next, step.point});
            }
        }
    };

    // The start is its own predecessor, which marks it as settled.
    reach({0, 0, start, start});
    while (!open.empty() && !cameFrom[goal]) {
        const Step step = open.top();
        open.pop();
        // Only pairs of corners have a cell in the table; lines from the start or to the goal are
        // tested afresh.
        const bool joinsCorners = step.point < goal && step.previous < goal;
        if (!cameFrom[step.point] && (joinsCorners ? AreInSight(step.previous, step.point)
                                                   : IsClear(points[step.previous], points[step.point]))) {
            reach(step);
        }
    }

    std::vector<Vec2> route;
    // Follows the predecessors back from the goal and leaves out the start. If the goal was never
    // reached, the loop does not run and the route stays empty.
    for (size_t point = goal; cameFrom[goal] && point != start; point = *cameFrom[point]) {
        route.insert(route.begin(), points[point]);
    }
    return route;
}

} // namespace Vantor
