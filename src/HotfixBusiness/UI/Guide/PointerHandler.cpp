/*
 * Stands in for the control under the guide's mask by casting a ray at the touch and sending the
 * event on to what lies beneath. Presses and clicks look for their receiver anew each time,
 * whereas a drag keeps the one found at its press until it ends.
 */
#include "HotfixBusiness/UI/Guide/PointerHandler.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"

#include <utility>

namespace Vantor {

VANTOR_CLASS(PointerHandler);

void PointerHandler::HandlePointerDown(const PointerEvent& event)
{
    PassEvent(event, &IPressHandler::HandlePointerDown);
}

void PointerHandler::HandlePointerUp(const PointerEvent& event)
{
    PassEvent(event, &IPressHandler::HandlePointerUp);
}

void PointerHandler::HandlePointerClick(const PointerEvent& event)
{
    // A click that comes back here while one is being passed on raises neither signal.
    if (NeedPassEvent && !hasPassedEvent) {
        onClickBeside();
    } else if (!NeedPassEvent) {
        onBlocked();
    }
    PassEvent(event, &IClickHandler::HandlePointerClick);
}

void PointerHandler::HandlePressWithin(const PointerEvent& event)
{
    // Cleared first, so that a press with nothing beneath leaves no target from an earlier drag.
    m_DragTarget = nullptr;
    for (const Ref<Node>& hit : RayCastUI(event.position)) {
        if (hit.Get() != &GetNode()) {
            m_DragTarget = FindDragTarget(hit);
            // Only the front-most hit besides the mask is tried, even if it leads to no drag
            // target.
            break;
        }
    }
    // The nodes above the target hear of the press too, not the target alone.
    for (Ref<Node> node = m_DragTarget; node; node = node->Parent()) {
        SendUIEvent(node, &IDragHandler::HandlePressWithin, event);
    }
}

bool PointerHandler::UsesDragThreshold() const
{
    return !m_DragTarget || AnyDragHandler(*m_DragTarget, &IDragHandler::UsesDragThreshold);
}

void PointerHandler::HandleBeginDrag(const PointerEvent& event)
{
    SendUIEvent(m_DragTarget, &IDragHandler::HandleBeginDrag, event);
}

void PointerHandler::HandleDrag(const PointerEvent& event)
{
    // A list may recycle the cell by which it is being dragged; the rest of the drag is the list's.
    m_DragTarget = FindDragTarget(m_DragTarget);
    SendUIEvent(m_DragTarget, &IDragHandler::HandleDrag, event);
}

void PointerHandler::HandleEndDrag(const PointerEvent& event)
{
    // The target is cleared before its handler runs, so a drag begun from there is not wiped
    // afterwards.
    SendUIEvent(std::exchange(m_DragTarget, nullptr), &IDragHandler::HandleEndDrag, event);
}

template <typename Handler>
void PointerHandler::PassEvent(const PointerEvent& event, void (Handler::*handle)(const PointerEvent&))
{
    // The flag stops a passed event that lands on this handler again from being passed on without
    // end.
    if (!NeedPassEvent || hasPassedEvent) {
        return;
    }
    hasPassedEvent = true;
    for (const Ref<Node>& hit : RayCastUI(event.position)) {
        // Not the mask, and not a text over a control, which would swallow the touch.
        if (hit.Get() != &GetNode() && !hit->Get<Label>()) {
            SendUIEvent(PassToControl ? FindHandler<Handler>(hit) : hit, handle, event);
            break;
        }
    }
    hasPassedEvent = false;
}

} // namespace Vantor
