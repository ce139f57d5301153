#pragma once

#include "Engine/Core/PhaseBehaviour.h"
#include "Engine/Physics/Polygon.h"

#include <vector>

namespace Vantor {

// Ground that agents walk on, or a hole in it, for as long as it runs.
// Template fields: hole (false), points ([x,y x,y x,y ...]; without them, the shape of the node's 2D collider).
class NavigationArea final : public Behaviour {
public:
    explicit NavigationArea(std::vector<Vec2> points = {}, bool isHole = false)
        : m_Points(std::move(points)), m_IsHole(isHole)
    {}

    void Load(const Fields& fields) override;

    bool IsHole() const { return m_IsHole; }
    Polygon WorldShape() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vec2> m_Points;
    bool m_IsHole;
};

// Walks its node over the navigation areas in the X-Y plane, and keeps its z. If something else moves the node, the
// route is planned anew from there; so an agent of speed 0 only shows the way.
// Template fields: speed (2), stoppingDistance (0.1), reach (0: how far off the ground a destination may lie).
class NavigationAgent final : public PhaseBehaviour<FramePhase::Navigation> {
public:
    void Load(const Fields& fields) override;

    // Plans inside the call, so a path is never pending. An agent that stands off the ground first steps onto it.
    void SetDestination(Vec2 destination);
    // Clears the route and drops any report that is still due. Disabling the agent stops it too.
    void Stop();

    // The points still ahead; empty when it stands.
    const std::vector<Vec2>& Route() const { return m_Route; }
    float RemainingDistance() const;

    float StoppingDistance() const { return m_StoppingDistance; }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetReach(float reach) { m_Reach = reach; }

    // Raised inside SetDestination.
    Signal<> routeStarted;
    // These come from the agent's step, one a frame at most, so a listener may set another destination.
    Signal<> arrived;
    Signal<> invalidDestination;

private:
    void OnPhase() override;
    void OnDisable() override;

    Vec2 Position() const { return GetNode().Position(); }
    void Plan(Vec2 destination);
    void Walk(float distance);

    std::vector<Vec2> m_Route;
    Vec2 m_ExpectedPosition{0};
    float m_Speed = 2;
    float m_StoppingDistance = 0.1f;
    float m_Reach = 0;
    bool m_MustReportInvalid = false;
};

} // namespace Vantor
