/*
 * Finds a way between two positions over a grid of named waypoints. At start the grid numbers its
 * points and links each to its open neighbours; a search then picks an entry and an exit point,
 * spreads from one to the other and leaves the positions in the grid for the caller to read. Costs
 * and parents are kept in the waypoints themselves, so each search overwrites those of the last.
 */
#include "HotfixBusiness/Home/Path/GridPoints.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Text/Format.h"

#include <set>

namespace Vantor {

VANTOR_CLASS(MyPoint);
VANTOR_CLASS(GridPoints);
VANTOR_CLASS(FindPath);

void MyPoint::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("wall", isWall);
}

void MyPoint::SetXY()
{
    // "3-7" gives x 3 and y 7; a name of fewer than three characters throws.
    x = GetNode().Name().at(0) - '0';
    y = GetNode().Name().at(2) - '0';
}

void MyPoint::SetNearPositons()
{
    constexpr int kSide = 9;
    NearPoints.clear();
    // Looks up names and wall flags, not the siblings' x and y, so it can run before those have
    // been set.
    for (int i = std::max(x - 1, 1); i <= std::min(x + 1, kSide); ++i) {
        for (int j = std::max(y - 1, 1); j <= std::min(y + 1, kSide); ++j) {
            const Ref<Node> sibling = GetNode().Parent()->Find(Format("{0}-{1}", i, j));
            const Ref<MyPoint> point = sibling ? sibling->Get<MyPoint>() : nullptr;
            if (point && point != this && !point->isWall) {
                NearPoints.push_back(point);
            }
        }
    }
}

void GridPoints::OnStart()
{
    AllPoints = GetNode().GetAllInChildren<MyPoint>();
    for (int id = 0; const Ref<MyPoint>& point : AllPoints) {
        point->id = id++;
        pointsMap[point->id] = point;
        point->SetXY();
        point->SetNearPositons();
    }
}

Ref<MyPoint> GridPoints::getItem(Vec3 position, Vec3 target)
{
    constexpr ptrdiff_t kCandidates = 4;
    if (std::ssize(AllPoints) < kCandidates) {
        throw Error("A grid needs four waypoints");
    }
    // Reorders AllPoints itself, so an index there stops matching an id; pointsMap still finds a
    // point by its id.
    std::ranges::stable_sort(AllPoints, {}, [&](const auto& point) { return glm::distance(point->pos(), position); });
    // A point 1 from the position and 6 from the target totals 7 and beats one at 0.5 and 8.
    return *std::ranges::min_element(AllPoints.begin(), AllPoints.begin() + kCandidates, {}, [&](const auto& point) {
        return glm::distance(point->pos(), target) + glm::distance(point->pos(), position);
    });
}

void GridPoints::updatePath(const std::vector<Ref<MyPoint>>& lines)
{
    m_PathPos.clear();
    for (const Ref<MyPoint>& point : lines) {
        m_PathPos.push_back(point->pos());
    }
}

void FindPath::FindingPath(Vec3 s, Vec3 e)
{
    const Ref<MyPoint> start = m_Grid->getItem(s, e);
    const Ref<MyPoint> end = m_Grid->getItem(e, s);
    start->G = 0; // or the costs would grow from search to search
    std::vector<Ref<MyPoint>> open{start};
    std::set<int> closed;
    while (!open.empty()) {
        Ref<MyPoint> current = open.front();
        for (const Ref<MyPoint>& other : open) {
            if (other->F() <= current->F() && other->H < current->H) {
                current = other;
            }
        }
        std::erase(open, current);
        closed.insert(current->id);
        if (current == end) {
            return generatePath(start, end);
        }
        for (const Ref<MyPoint>& next : GridPoints::GetNearPoints(*current)) {
            if (next->isWall || closed.contains(next->id)) {
                continue;
            }
            const int cost = current->G + getDistanceNodes(*current, *next);
            const bool isNew = std::ranges::count(open, next) == 0;
            // A point new to this search takes its values whatever an earlier search left in it;
            // one already open changes for a cheaper way.
            if (isNew || cost < next->G) {
                next->G = cost;
                next->H = getDistanceNodes(*next, *end);
                next->parent = current;
            }
            if (isNew) {
                open.push_back(next);
            }
        }
    }
    m_Grid->updatePath({});
}

int FindPath::getDistanceNodes(const MyPoint& a, const MyPoint& b)
{
    constexpr int kStraight = 10;
    constexpr int kDiagonal = 14;
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    // Steps cost ten times their length, with 14 for a diagonal: 3 across and 1 up is 14 + 20 =
    // 34.
    return kDiagonal * std::min(dx, dy) + kStraight * std::abs(dx - dy);
}

void FindPath::generatePath(Ref<MyPoint> start, Ref<MyPoint> end)
{
    std::vector<Ref<MyPoint>> path{end};
    // The start is closed first and so gets no parent in this search; the walk back must stop
    // there.
    while (path.back() != start) {
        path.push_back(path.back()->parent);
    }
    std::ranges::reverse(path);
    m_Grid->updatePath(path);
}

} // namespace Vantor
