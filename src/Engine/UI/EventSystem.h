#pragma once

#include "Engine/UI/PointerEvent.h"

#include <map>
#include <vector>

namespace Vantor {

// Turns raw input into the events of PointerEvent.h. The first canvas starts it; reach it by GetEventSystem().
class EventSystem final : public Object {
public:
    EventSystem();

    // The node that takes the keys, if any.
    Ref<Node> Focus() const { return m_Focus; }
    void SetFocus(Ref<Node> node);

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> hit;
        std::vector<Ref<Node>> hovered; // from the hit node up
        Ref<Node> pressed;
        Ref<Node> clickable;
        Ref<Node> draggable;
        bool isDown = false;
    };

    void Handle(const InputEvent& input);
    Pointer& Locate(const InputEvent& input);
    void HandleKey(Key key);
    void ForgetLiftedPointers();
    void Hover(Pointer& pointer, Ref<Node> hit);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> m_Pointers;
    Ref<Node> m_Focus;
};

EventSystem& GetEventSystem();

// Every node that takes a touch at a screen point, front first.
std::vector<Ref<Node>> RayCastUI(Vec2 screenPoint);

// Whether a drag handler on the node answers the question yes.
bool AnyDragHandler(const Node& node, bool (IDragHandler::*test)() const);
// The nearest node from `node` up that takes drags, or none.
Ref<Node> FindDragTarget(Ref<Node> node);

} // namespace Vantor
