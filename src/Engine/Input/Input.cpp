/*
 * Collects raw input in a queue and replays it to listeners once per frame, in the input phase.
 * The feeding methods only append events; Deliver then takes the queue, updates the held and
 * pressed state through Track, and raises the signal for each event. State queries therefore
 * reflect what has been delivered, not what is still queued.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Application.h"

#include <utility>

namespace Vantor {

using Kind = InputEvent::Kind;

Input& GetInput()
{
    return App().Service<Input>();
}

Input::Input()
{
    App().On(FramePhase::Input).Add(this, &Input::Deliver);
    App().focusChanged.Add(this, [this](bool hasFocus) {
        if (!hasFocus) {
            ReleaseAll();
        }
    });
}

void Input::PointerDown(int pointerId, Vec2 position)
{
    m_Queue.push_back({Kind::PointerDown, pointerId, position});
}

void Input::PointerMove(int pointerId, Vec2 position)
{
    // A mouse may report many times a frame, and each move costs a ray cast.
    if (!m_Queue.empty() && m_Queue.back().kind == Kind::PointerMove && m_Queue.back().pointerId == pointerId) {
        // Only the newest queued event is replaced, so moves before and after a press both survive
        // and the press keeps its place between them.
        m_Queue.pop_back();
    }
    m_Queue.push_back({Kind::PointerMove, pointerId, position});
}

void Input::PointerUp(int pointerId, Vec2 position)
{
    m_Queue.push_back({Kind::PointerUp, pointerId, position});
}

void Input::Wheel(Vec2 position, Vec2 notches)
{
    m_Queue.push_back({Kind::Wheel, MousePointerId(), position, notches});
}

void Input::KeyDown(Key key)
{
    m_Queue.push_back({.kind = Kind::KeyDown, .key = key});
}

void Input::KeyUp(Key key)
{
    m_Queue.push_back({.kind = Kind::KeyUp, .key = key});
}

void Input::Text(std::string text)
{
    m_Queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::ReleaseAll()
{
    m_Queue.push_back({Kind::Cancel});
}

void Input::Deliver()
{
    // Presses last from one delivery to the next, and are forgotten here even if no event has
    // come.
    m_PressedKeys.clear();
    m_WasAnythingPressed = false;
    // The queue is emptied before the loop, so whatever a listener feeds in waits for the next
    // delivery and cannot disturb the iteration.
    for (const InputEvent& event : std::exchange(m_Queue, {})) {
        // Tracking comes first, so that a listener which asks for the state finds its own event
        // already counted.
        Track(event);
        delivered.CallGuarded(event);
    }
}

void Input::Track(const InputEvent& event)
{
    switch (event.kind) {
    case Kind::PointerDown:
        m_HeldPointers.insert(event.pointerId);
        m_WasAnythingPressed = true;
        m_PointerPosition = event.position;
        break;
    // Falls through because a release also tells where the pointer is.
    case Kind::PointerUp: m_HeldPointers.erase(event.pointerId); [[fallthrough]];
    case Kind::PointerMove: m_PointerPosition = event.position; break;
    case Kind::KeyDown:
        // The insertion fails for a key that is already held, so repeats do not count as new
        // presses.
        if (m_HeldKeys.insert(event.key).second) {
            m_PressedKeys.insert(event.key);
        }
        m_WasAnythingPressed = true;
        break;
    case Kind::KeyUp: m_HeldKeys.erase(event.key); break;
    case Kind::Cancel:
        // The pressed keys stay, so a key that went down earlier in this delivery still counts as
        // pressed for the frame.
        m_HeldKeys.clear();
        m_HeldPointers.clear();
        break;
    case Kind::Wheel:
    case Kind::Text: break;
    }
}

} // namespace Vantor
