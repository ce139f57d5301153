/*
 * Keeps the list of enabled areas, builds a shared map from their world shapes, and moves agents
 * along routes planned on it. SetDestination plans at once through Plan, while the walking and the
 * reports of arrival or failure happen in OnPhase. The route holds the points still ahead, and
 * Walk removes them as it passes them. The expected position links one step to the next: a node
 * found far from it was moved by something else.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationMap.h"
#include "Engine/Physics/Collider2D.h"

#include <utility>

namespace Vantor {
namespace {

// The running areas, and the map of where they lay when it was last asked for.
class Ground final : public Object {
public:
    std::vector<const NavigationArea*> areas;

    NavigationMap& Map()
    {
        std::vector<NavigationMap::Area> now;
        for (const NavigationArea* area : areas) {
            now.push_back({area->WorldShape(), area->IsHole()});
        }
        // Shapes are compared at each request, since areas may move with their nodes. An unchanged
        // map is kept, along with the sight tests it has already done.
        if (now != m_Map.Areas()) {
            m_Map = NavigationMap(std::move(now));
        }
        return m_Map;
    }

private:
    NavigationMap m_Map;
};

} // namespace

VANTOR_CLASS(NavigationArea);
VANTOR_CLASS(NavigationAgent);

void NavigationArea::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("points", m_Points);
    fields.Read("hole", m_IsHole);
}

Polygon NavigationArea::WorldShape() const
{
    return m_Points.empty() ? Get<Collider2D>()->WorldShape() : Polygon(m_Points, GetNode().LocalToWorld());
}

void NavigationArea::OnEnable()
{
    WorldShape(); // an area without a shape throws here, once, and stays off the list
    // The list holds bare pointers, so OnDisable has to take the area off again.
    App().Service<Ground>().areas.push_back(this);
}

void NavigationArea::OnDisable()
{
    std::erase(App().Service<Ground>().areas, this);
}

void NavigationAgent::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("speed", m_Speed);
    fields.Read("stoppingDistance", m_StoppingDistance);
    fields.Read("reach", m_Reach);
}

void NavigationAgent::SetDestination(Vec2 destination)
{
    Plan(destination);
    if (!m_Route.empty()) {
        routeStarted.CallGuarded();
    }
}

void NavigationAgent::Plan(Vec2 destination)
{
    // A point on the very edge of the ground may be rounded to either side of it.
    constexpr float kLeastReach = 0.05f;
    // Clears the old route first, so that it cannot live on when no new one is found below.
    Stop();
    m_ExpectedPosition = Position();
    NavigationMap& map = App().Service<Ground>().Map();
    const std::optional<Vec2> from = map.NearestWalkable(Position());
    const std::optional<Vec2> to = map.NearestWalkable(destination);
    // NearestWalkable sets points 0.02 in from an edge, so with a reach of 0 a destination on the
    // edge still passes the limit of 0.05.
    if (from && to && glm::distance(*to, destination) <= std::max(m_Reach, kLeastReach)) {
        m_Route = map.Route(*from, *to);
    }
    m_MustReportInvalid = m_Route.empty();
    // The map's route leaves out its starting point. An agent off the ground needs that point in
    // front, to step onto the ground before it follows the rest.
    if (!m_Route.empty() && *from != Position()) {
        m_Route.insert(m_Route.begin(), *from);
    }
}

void NavigationAgent::Stop()
{
    m_Route.clear();
    m_MustReportInvalid = false;
}

float NavigationAgent::RemainingDistance() const
{
    float distance = 0;
    Vec2 last = Position();
    for (const Vec2& point : m_Route) {
        distance += glm::distance(std::exchange(last, point), point);
    }
    return distance;
}

void NavigationAgent::OnDisable()
{
    PhaseBehaviour::OnDisable();
    Stop();
}

void NavigationAgent::OnPhase()
{
    constexpr float kLongestStray = 0.25f;
    if (!m_Route.empty() && glm::distance(Position(), m_ExpectedPosition) > kLongestStray) {
        // Heads for the end of the old route, which already lies on walkable ground, and raises no
        // second routeStarted. If no route is left, the branch below reports it in this same step.
        Plan(m_Route.back());
    }
    // The flag is cleared before the signal goes out, so a listener's own failed SetDestination is
    // reported in the next step.
    if (std::exchange(m_MustReportInvalid, false)) {
        invalidDestination.CallGuarded();
    } else if (!m_Route.empty()) {
        Walk(m_Speed * Time::Delta());
        if (m_Route.empty() || RemainingDistance() <= m_StoppingDistance) {
            // Stops before the signal, or it would wipe out a route that a listener has just set.
            Stop();
            arrived.CallGuarded();
        }
    }
}

void NavigationAgent::Walk(float distance)
{
    if (distance <= 0) {
        return;
    }
    Vec2 position = Position();
    // Uses up the distance point by point, so a fast agent does not halt at each bend: with 0.5 to
    // go and points 0.2 and then 1 further on, it passes the first and walks 0.3 towards the
    // second.
    while (!m_Route.empty() && glm::distance(position, m_Route.front()) <= distance) {
        distance -= glm::distance(position, m_Route.front());
        position = m_Route.front();
        m_Route.erase(m_Route.begin());
    }
    m_ExpectedPosition = m_Route.empty() ? position : MoveTowards(position, m_Route.front(), distance);
    GetNode().SetPosition(Vec3(m_ExpectedPosition, GetNode().Position().z));
}

} // namespace Vantor
