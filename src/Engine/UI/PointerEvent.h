#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Input/Input.h"

namespace Vantor {

class Camera;

// What a pointer is doing to the UI. Positions are screen pixels, Y up.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position{};
    Vec2 delta{}; // since the pointer's last event
    Vec2 pressPosition{};
    Vec2 wheel{};
    Ref<Camera> pressCamera; // of the canvas that was pressed; may be none
    bool isDragging = false;
};

// A behaviour takes events by deriving from these. An event goes to the node that was hit or, failing that, to the
// nearest one above it with a running behaviour of the kind; there every such behaviour gets it.

// Every node from the hit one up hears of the pointer's coming and going.
class IHoverHandler {
public:
    virtual void HandlePointerEnter(const PointerEvent& event) {}
    virtual void HandlePointerExit(const PointerEvent& event) {}

protected:
    ~IHoverHandler() = default;
};

// "Up" goes to the node that got "down", wherever the pointer is by then. It comes early if another node takes a drag.
class IPressHandler {
public:
    virtual void HandlePointerDown(const PointerEvent& event) {}
    virtual void HandlePointerUp(const PointerEvent& event) {}

protected:
    ~IPressHandler() = default;
};

// A press and a release on the same node. It comes after "up" and before the end of a drag.
class IClickHandler {
public:
    virtual void HandlePointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    // Told to every drag handler above a press, whichever of them would get the drag.
    virtual void HandlePressWithin(const PointerEvent& event) {}
    virtual void HandleBeginDrag(const PointerEvent& event) {}
    virtual void HandleDrag(const PointerEvent& event) = 0;
    virtual void HandleEndDrag(const PointerEvent& event) {}
    // False leaves the drag to a node further up.
    virtual bool WantsDrags() const { return true; }
    // False makes the smallest movement a drag, as a stick or a slider wants.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void HandleWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

// Keys go to the node that has the focus: the nearest one with such a handler above the last press.
class IKeyboardHandler {
public:
    virtual void HandleFocus(bool hasFocus) {}
    virtual void HandleKey(Key key) {}
    virtual void HandleText(const std::string& text) {}
    // The Enter key.
    virtual void HandleSubmit() {}

protected:
    ~IKeyboardHandler() = default;
};

// The running behaviours of one kind on a node.
template <typename Handler>
std::vector<Behaviour*> HandlersOn(const Node& node)
{
    std::vector<Behaviour*> handlers;
    for (const auto& behaviour : node.BehaviourList()) {
        if (behaviour->IsRunning() && dynamic_cast<Handler*>(behaviour.get())) {
            handlers.push_back(behaviour.get());
        }
    }
    return handlers;
}

// The nearest node from `node` up that takes this kind of event, or none.
template <typename Handler>
Ref<Node> FindHandler(Ref<Node> node)
{
    while (node && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

// Sends an event to one node, if there is one, without a search among its parents. Each handler is an error boundary.
//     SendUIEvent(node, &IClickHandler::HandlePointerClick, event);
template <typename Handler, typename... Parameters, typename... Args>
void SendUIEvent(Ref<Node> node, void (Handler::*handle)(Parameters...), const Args&... args)
{
    if (!node) {
        return;
    }
    for (Behaviour* behaviour : HandlersOn<Handler>(*node)) {
        if (behaviour->IsRunning()) {
            Guarded([&] { (dynamic_cast<Handler*>(behaviour)->*handle)(args...); });
        }
    }
}

} // namespace Vantor
