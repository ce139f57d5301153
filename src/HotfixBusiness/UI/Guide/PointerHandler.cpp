#include "HotfixBusiness/UI/Guide/PointerHandler.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Label.h"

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
    if (NeedPassEvent && !hasPassedEvent) {
        onClickBeside();
    } else if (!NeedPassEvent) {
        onBlocked();
    }
    PassEvent(event, &IClickHandler::HandlePointerClick);
}

template <typename Handler>
void PointerHandler::PassEvent(const PointerEvent& event, void (Handler::*handle)(const PointerEvent&))
{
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
