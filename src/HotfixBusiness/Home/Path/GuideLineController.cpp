/*
 * Leads the character to a goal along the navigation agent's route and draws the rest of that
 * route as a line. Setting a destination starts the agent; its route event stamps the time and
 * draws at once, and each frame then redraws until the goal is near or the time is up. Ending
 * clears the line and stops the agent.
 */
#include "HotfixBusiness/Home/Path/GuideLineController.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"

namespace Vantor {
namespace {

constexpr float kLineWidth = 0.8f;
constexpr float kSharpBend = 45;
constexpr float kPushAhead = 2;
constexpr float kNearEnough = 2;
constexpr double kLongestGuidance = 30;

} // namespace

VANTOR_CLASS(GuideLineController);

std::vector<Vec2> GuideLineController::SmoothPath(const std::vector<Vec2>& path)
{
    std::vector<Vec2> smooth = path;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 in = Normalized(path[i] - path[i - 1]);
        const Vec2 out = Normalized(path[i + 1] - path[i]);
        // For (0,0), (4,0), (8,2) the bend is about 27 degrees: the midpoint (4,1) is pushed 2
        // along the mean direction to about (5.9, 1.5). The ends stay, and reading from the
        // untouched path keeps one shift from affecting the next.
        if (Angle(Vec3(in, 0), Vec3(out, 0)) < kSharpBend) {
            smooth[i] = (path[i - 1] + path[i + 1]) / 2.0f + kPushAhead * Normalized(in + out);
        }
    }
    return smooth;
}

void GuideLineController::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("agent", m_Agent);
    fields.Read("lineRenderer", m_LineRenderer);
}

void GuideLineController::SetDestination(Vec2 goal)
{
    m_TargetPosition = goal;
    m_HasTarget = true;
    // An earlier guidance may have left the speed at zero through StopWalking.
    m_Agent->SetSpeed(m_WalkingSpeed);
    m_Agent->SetDestination(goal);
}

Vec2 GuideLineController::WalkingDirection() const
{
    const std::vector<Vec2>& route = m_Agent->Route();
    // The speed counts too, as a route remains while the player steers.
    return route.empty() || m_Agent->Speed() == 0 ? Vec2(0) : Normalized(route.front() - Vec2(GetNode().Position()));
}

void GuideLineController::OnCreate()
{
    if (!m_LineRenderer) {
        m_LineRenderer = Get<LineRenderer>();
        m_LineRenderer->SetWidth(kLineWidth, kLineWidth);
        m_LineRenderer->SetSortingLayer(SortingLayer::SceneBottom);
        m_LineRenderer->SetSortingOrder(1);
    }
    if (!m_Agent) {
        m_Agent = Get<NavigationAgent>();
    }
    // Must be read before StopWalking can zero it, since each new guidance restores this value.
    m_WalkingSpeed = m_Agent->Speed();
    m_Agent->routeStarted.Add(this, &GuideLineController::OnNavigationStarted);
}

void GuideLineController::OnFrame()
{
    if (!m_HasTarget) {
        return;
    }
    if (Time::Now() - m_NavigationStartTime >= kLongestGuidance ||
        glm::distance(Vec2(m_Agent->GetNode().Position()), m_TargetPosition) < kNearEnough) {
        EndGuidance();
    } else {
        DrawRoute();
    }
}

void GuideLineController::OnNavigationStarted()
{
    m_NavigationStartTime = Time::Now();
    DrawRoute();
}

void GuideLineController::DrawRoute()
{
    std::vector<Vec3> points;
    // The route begins where the agent stands, so that the first bend is smoothed too.
    if (const std::vector<Vec2>& ahead = m_Agent->Route(); !ahead.empty()) {
        const Vec3 start = m_Agent->GetNode().Position();
        std::vector<Vec2> route{Vec2(start)};
        route.insert(route.end(), ahead.begin(), ahead.end());
        points.push_back(start);
        for (const Vec2& point : SmoothPath(route)) {
            points.emplace_back(point, 0);
        }
    }
    m_LineRenderer->SetPoints(std::move(points));
}

void GuideLineController::EndGuidance()
{
    // Clearing the flag here makes a repeated end, or a disable without guidance, leave the agent
    // alone.
    if (std::exchange(m_HasTarget, false)) {
        m_LineRenderer->SetPoints({});
        m_Agent->Stop();
    }
}

} // namespace Vantor
