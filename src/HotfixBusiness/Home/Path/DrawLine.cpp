/*
 * Keeps a line drawn from the character to a target while a guide is open. The open and close
 * events merely set the flag and the target; the frame step does the work, searching anew from
 * where the character now stands. The search leaves its result in the shared grid, so it is read
 * right after it. The second class reads the same flag to scroll the line's texture.
 */
#include "HotfixBusiness/Home/Path/DrawLine.h"

#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"

namespace Vantor {

VANTOR_CLASS(DrawLine);
VANTOR_CLASS(LoopDrawLineMgr);

void DrawLine::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("findPath", m_FindPath);
    fields.Read("gridPoints", m_GridPoints);
}

void DrawLine::OnEnable()
{
    // The scene can be looked at without the game around it.
    if ((m_Events = Components::Find<EventComponent>())) {
        m_Events->Subscribe(this, &DrawLine::OnOpenFindPath);
        m_Events->Subscribe<CloseFindPathEventArgs>(this, [this] { showLine = false; });
    }
}

void DrawLine::OnDisable()
{
    if (m_Events) {
        m_Events->UnsubscribeAll(this);
    }
}

void DrawLine::OnFrame()
{
    const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity;
    m_LineRenderer->SetEnabled(showLine && character);
    if (!m_LineRenderer->IsEnabled()) {
        return;
    }
    const Vec3 starPoint = character->GetNode().Position();
    m_FindPath->FindingPath(starPoint, targetPoint);
    std::vector<Vec3> positions = m_GridPoints->GetVector3s();
    positions.insert(positions.begin(), starPoint);
    // The exact target takes the place of the last waypoint: a path A, B, C becomes character, A,
    // B, target.
    positions.back() = targetPoint;
    m_LineRenderer->SetPoints(std::move(positions));
}

void DrawLine::OnOpenFindPath(const OpenFindPathEventArgs& event)
{
    showLine = true;
    targetPoint = event.target;
}

void LoopDrawLineMgr::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("drawLine", m_DrawLine);
}

void LoopDrawLineMgr::OnLateFrame()
{
    constexpr float kOffsetPerFrame = 0.04f;
    constexpr float kWrapAt = -10;
    if (!m_DrawLine->showLine) {
        return;
    }
    m_CurrentOffset.x -= kOffsetPerFrame;
    if (m_CurrentOffset.x <= kWrapAt) {
        // At 0.04 a frame this comes after about 250 frames.
        m_CurrentOffset.x = 0;
    }
    m_LineRenderer->SetTextureOffset(m_CurrentOffset);
}

} // namespace Vantor
