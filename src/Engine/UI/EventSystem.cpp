/*
 * Routes each input event to the handlers of the nodes it concerns. For pointers, Locate first
 * refreshes the record with the position and the front hit, and then Press, Drag or Release works
 * on that record. A press settles which nodes are pressed, clickable and draggable, the start of a
 * drag may take the first two away, and a release empties all three. Keys and text go to the one
 * focused node, which a press also chooses.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"

#include <utility>

namespace Vantor {
namespace {

// In canvas units: a finger that slips less than this still taps.
constexpr float kDragThreshold = 16;

Ref<Node> FrontHit(Vec2 screenPoint)
{
    const auto hits = RayCastUI(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<Canvas> CanvasOf(const Ref<Node>& node)
{
    return node ? node->GetInParents<Canvas>(Search::IncludeInactive) : nullptr;
}

bool IsFarEnoughToDrag(const Ref<Node>& target, const PointerEvent& event)
{
    // The threshold grows with the canvas: at a scale factor of 2 the pointer must move more than
    // 32 screen units from where it was pressed. Without a threshold any movement at all is
    // enough.
    const Ref<Canvas> canvas = CanvasOf(target);
    const bool usesThreshold = canvas && AnyDragHandler(*target, &IDragHandler::UsesDragThreshold);
    return glm::distance(event.position, event.pressPosition) >
           (usesThreshold ? kDragThreshold * canvas->ScaleFactor() : 0);
}

PointerButton ButtonOf(int pointerId)
{
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        if (pointerId == MousePointerId(button)) {
            return button;
        }
    }
    // Fingers end up here too, so a touch acts as the left button.
    return PointerButton::Left;
}

} // namespace

bool AnyDragHandler(const Node& node, bool (IDragHandler::*test)() const)
{
    return std::ranges::any_of(HandlersOn<IDragHandler>(node), [test](Behaviour* behaviour) {
        return (dynamic_cast<IDragHandler*>(behaviour)->*test)();
    });
}

Ref<Node> FindDragTarget(Ref<Node> node)
{
    while (node && !AnyDragHandler(*node, &IDragHandler::WantsDrags)) {
        node = node->Parent();
    }
    return node;
}

EventSystem& GetEventSystem()
{
    return App().Service<EventSystem>();
}

EventSystem::EventSystem()
{
    GetInput().delivered.Add(this, &EventSystem::Handle);
}

void EventSystem::SetFocus(Ref<Node> node)
{
    if (node != m_Focus) {
        // m_Focus already holds the new node when the old one hears of its loss, so a handler that
        // reads Focus() then sees the successor.
        SendUIEvent(std::exchange(m_Focus, node), &IKeyboardHandler::HandleFocus, false);
        SendUIEvent(m_Focus, &IKeyboardHandler::HandleFocus, true);
    }
}

void EventSystem::Handle(const InputEvent& input)
{
    using Kind = InputEvent::Kind;
    switch (input.kind) {
    case Kind::PointerDown: Press(Locate(input)); break;
    case Kind::PointerMove: Drag(Locate(input)); break;
    case Kind::PointerUp: {
        Pointer& pointer = Locate(input);
        // The way to the lifting point still counts: it reaches the drag target before the drag
        // ends, and a jump beyond the threshold starts a drag, which can cost the click.
        Drag(pointer);
        Release(pointer, true);
        break;
    }
    case Kind::Wheel:
        SendUIEvent(FindHandler<IWheelHandler>(FrontHit(input.position)), &IWheelHandler::HandleWheel,
                    PointerEvent{.pointerId = input.pointerId, .position = input.position, .wheel = input.wheel});
        break;
    case Kind::KeyDown: HandleKey(input.key); break;
    case Kind::KeyUp: break;
    case Kind::Text: SendUIEvent(m_Focus, &IKeyboardHandler::HandleText, input.text); break;
    case Kind::Cancel:
        for (auto& [id, pointer] : m_Pointers) {
            Release(pointer, false);
        }
        break;
    }
    // Comes after the switch because it goes by isDown, which Release has just cleared.
    ForgetLiftedPointers();
}

// A finger that has lifted is nowhere, while the mouse goes on hovering.
void EventSystem::ForgetLiftedPointers()
{
    for (auto entry = m_Pointers.begin(); entry != m_Pointers.end();) {
        if (entry->second.isDown || entry->first == MousePointerId()) {
            ++entry;
        } else {
            // Sends the exits that are still due, since the record of who is hovered goes with the
            // entry.
            Hover(entry->second, nullptr);
            entry = m_Pointers.erase(entry);
        }
    }
}

void EventSystem::HandleKey(Key key)
{
    if (key == Key::Enter) {
        SendUIEvent(m_Focus, &IKeyboardHandler::HandleSubmit);
    } else {
        SendUIEvent(m_Focus, &IKeyboardHandler::HandleKey, key);
    }
}

EventSystem::Pointer& EventSystem::Locate(const InputEvent& input)
{
    const auto [entry, isNew] = m_Pointers.try_emplace(input.pointerId);
    Pointer& pointer = entry->second;
    pointer.event.pointerId = input.pointerId;
    pointer.event.button = ButtonOf(input.pointerId);
    // A new pointer has no earlier position, and its delta would otherwise be a jump from the
    // origin.
    pointer.event.delta = isNew ? Vec2(0) : input.position - pointer.event.position;
    pointer.event.position = input.position;
    pointer.hit = FrontHit(input.position);
    // The mouse's right and middle buttons have records of their own. If those hovered too, a node
    // could get a second enter for the same mouse.
    if (pointer.event.button == PointerButton::Left) {
        Hover(pointer, pointer.hit);
    }
    return pointer;
}

void EventSystem::Hover(Pointer& pointer, Ref<Node> hit)
{
    // The whole chain of parents counts as hovered. When the pointer goes from one button to
    // another in the same panel, the first gets an exit and the second an enter, but the panel
    // gets neither.
    std::vector<Ref<Node>> chain;
    for (; hit; hit = hit->Parent()) {
        chain.push_back(hit);
    }
    const auto sendToOthers = [&](const auto& nodes, const auto& except, auto handle) {
        for (const Ref<Node>& node : nodes) {
            if (std::ranges::find(except, node) == except.end()) {
                SendUIEvent(node, handle, pointer.event);
            }
        }
    };
    sendToOthers(pointer.hovered, chain, &IHoverHandler::HandlePointerExit);
    sendToOthers(chain, pointer.hovered, &IHoverHandler::HandlePointerEnter);
    pointer.hovered = std::move(chain);
}

void EventSystem::Press(Pointer& pointer)
{
    Release(pointer, false); // in case its last release was lost

    PointerEvent& event = pointer.event;
    const Ref<Canvas> canvas = CanvasOf(pointer.hit);
    event.delta = Vec2(0);
    event.pressPosition = event.position;
    event.pressCamera = canvas ? canvas->GetCamera() : nullptr;
    pointer.isDown = true;
    // Each search goes its own way, so the three may be different nodes: for a button in a
    // scrolling list, the button can be pressed and clickable while the list is draggable.
    pointer.pressed = FindHandler<IPressHandler>(pointer.hit);
    pointer.clickable = FindHandler<IClickHandler>(pointer.hit);
    pointer.draggable = event.button == PointerButton::Left ? FindDragTarget(pointer.hit) : nullptr;

    // A hit without a keyboard handler takes the focus from whoever has it. The old holder hears
    // of this before the pressed node gets its event.
    SetFocus(FindHandler<IKeyboardHandler>(pointer.hit));
    SendUIEvent(pointer.pressed, &IPressHandler::HandlePointerDown, event);
    for (Ref<Node> node = pointer.draggable; node; node = node->Parent()) {
        SendUIEvent(node, &IDragHandler::HandlePressWithin, event);
    }
}

void EventSystem::Drag(Pointer& pointer)
{
    PointerEvent& event = pointer.event;
    if (event.isDragging) {
        // A list may recycle the cell by which it is being dragged; the rest of the drag is the list's.
        pointer.draggable = FindDragTarget(pointer.draggable);
    } else if (pointer.draggable && IsFarEnoughToDrag(pointer.draggable, event)) {
        event.isDragging = true;
        SendUIEvent(pointer.draggable, &IDragHandler::HandleBeginDrag, event);
        // A pressed node that is not the drag target is let go at once and gets no second
        // pointer-up at the release. A node that is both stays pressed and can still be clicked
        // after the drag.
        if (pointer.pressed != pointer.draggable) {
            SendUIEvent(std::exchange(pointer.pressed, nullptr), &IPressHandler::HandlePointerUp, event);
        }
        if (pointer.clickable != pointer.draggable) {
            pointer.clickable = nullptr;
        }
    }
    // The delta is that of the last move alone. With a threshold of 16, moves of 10 and then 8 in
    // one direction begin the drag at 18, and the first HandleDrag reports 8.
    if (event.isDragging && event.delta != Vec2(0)) {
        SendUIEvent(pointer.draggable, &IDragHandler::HandleDrag, event);
    }
}

void EventSystem::Release(Pointer& pointer, bool mayClick)
{
    // The record is emptied before any handler runs, so another Release of a lifted pointer, as at
    // the start of a Press, has no node left to notify.
    const Ref<Node> clickable = std::exchange(pointer.clickable, nullptr);
    const Ref<Node> draggable = std::exchange(pointer.draggable, nullptr);
    pointer.isDown = false;

    SendUIEvent(std::exchange(pointer.pressed, nullptr), &IPressHandler::HandlePointerUp, pointer.event);
    // Handlers are compared, not hit nodes: a press on a button's label and a lift on its
    // background still make a click.
    if (mayClick && clickable == FindHandler<IClickHandler>(pointer.hit)) {
        SendUIEvent(clickable, &IClickHandler::HandlePointerClick, pointer.event);
    }
    if (pointer.event.isDragging) {
        // Searched anew as in Drag, because the node may have stopped taking drags since the last
        // move.
        SendUIEvent(FindDragTarget(draggable), &IDragHandler::HandleEndDrag, pointer.event);
        pointer.event.isDragging = false;
    }
}

} // namespace Vantor
