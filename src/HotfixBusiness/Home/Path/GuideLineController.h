#pragma once

#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Render/LineRenderer.h"

namespace Vantor {

// Walks the character to where a guide points, and draws the way there.
// Template fields: agent and lineRenderer (@nodes; by default those of its own).
class GuideLineController final : public Behaviour {
public:
    // Pushes the point of each gentle bend ahead along the way.
    static std::vector<Vec2> SmoothPath(const std::vector<Vec2>& path);

    void Load(const Fields& fields) override;

    void SetDestination(Vec2 goal);
    bool HasTarget() const { return m_HasTarget; }
    // The player has taken the stick: for the rest of this guidance the line only shows the way.
    void StopWalking() { m_Agent->SetSpeed(0); }
    // Zero unless the guidance is moving the character.
    Vec2 WalkingDirection() const;

private:
    void OnCreate() override;
    void OnDisable() override { EndGuidance(); }
    void OnFrame() override;
    void OnNavigationStarted();
    void DrawRoute();
    void EndGuidance();

    Ref<NavigationAgent> m_Agent;
    Ref<LineRenderer> m_LineRenderer;
    Vec2 m_TargetPosition{0};
    bool m_HasTarget = false;
    double m_NavigationStartTime = 0;
    float m_WalkingSpeed = 0;
};

} // namespace Vantor
