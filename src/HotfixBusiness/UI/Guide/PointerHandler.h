#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectNode.h"

namespace Vantor {

// Hands the presses and clicks of the guide's mask on to the control beneath it, for a guide that lets the player do
// other things meanwhile; and its drags as well, for one that holds while he does, so that lists scroll and the
// battle's stick steers under it.
class PointerHandler final : public UIBehaviour, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;

    void HandlePressWithin(const PointerEvent& event) override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    bool WantsDrags() const override { return NeedPassEvent && PassToControl; }
    bool UsesDragThreshold() const override;

    bool NeedPassEvent = false;
    // For a step that holds while the player goes on with other things: a touch goes to the control that the picture
    // beneath it is part of, as it would without the mask, so that a tap on a card's picture or glow reaches the card.
    bool PassToControl = false;
    // A click on the mask itself, beside the hole, while it passes events: it is called before the click is passed.
    Signal<> onClickBeside;
    // A click on the mask itself while it holds the screen: the tap reaches nothing.
    Signal<> onBlocked;

private:
    template <typename Handler>
    void PassEvent(const PointerEvent& event, void (Handler::*handle)(const PointerEvent&));

    bool hasPassedEvent = false;
    // What the drag that began with the last press beneath the mask goes to.
    Ref<Node> m_DragTarget;
};

} // namespace Vantor
