#pragma once

#include "Engine/Render/LineRenderer.h"
#include "HotfixBusiness/Home/Path/GridPoints.h"

namespace Vantor {

class EventComponent;
struct OpenFindPathEventArgs;

// Draws, with the line of its node, the way from the character over the waypoints to a target.
// Template fields: findPath, gridPoints (@nodes).
class DrawLine final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    bool showLine = false;
    Vec3 targetPoint{0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { m_LineRenderer = Get<LineRenderer>(); }
    void OnFrame() override;
    void OnOpenFindPath(const OpenFindPathEventArgs& event);

    Ref<LineRenderer> m_LineRenderer;
    Ref<EventComponent> m_Events;
    Ref<FindPath> m_FindPath;
    Ref<GridPoints> m_GridPoints;
};

// Lets the pattern of that line run toward the target. Template fields: drawLine (@node).
class LoopDrawLineMgr final : public Behaviour {
public:
    void Load(const Fields& fields) override;

private:
    void OnStart() override { m_LineRenderer = Get<LineRenderer>(); }
    void OnLateFrame() override;

    Vec2 m_CurrentOffset{0};
    Ref<LineRenderer> m_LineRenderer;
    Ref<DrawLine> m_DrawLine;
};

} // namespace Vantor
