#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

#include <set>
#include <string>
#include <vector>

namespace Vantor {

// A key that types a character is that character's lower-case code, such as Key{'g'}.
enum class Key : int {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    Other, // any key without a name here
};

// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

// Fingers have the ids from 0 up. Each mouse button is a pointer of its own; the left one also hovers.
constexpr int MousePointerId(PointerButton button = PointerButton::Left)
{
    return -1 - static_cast<int>(button);
}

// One thing that the player did. Positions are screen pixels, Y up.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Cancel };

    Kind kind;
    int pointerId = 0;
    Vec2 position{};
    Vec2 wheel{};
    Key key = Key::None;
    std::string text{};
};

// The queue of raw input. The window, or a script in its place, feeds it between frames; the next frame's input phase
// delivers it in order. Reach it by GetInput().
class Input final : public Object {
public:
    Input();

    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    // `notches` is positive for a turn away from the player, or to the right.
    void Wheel(Vec2 position, Vec2 notches);
    // Also for the repeats of a held key.
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Typed or pasted UTF-8.
    void Text(std::string text);
    // Lets go of every key and pointer without a click. Losing the focus does this too.
    void ReleaseAll();

    // True during the frame in which the key went down.
    bool WasKeyPressed(Key key) const { return m_PressedKeys.contains(key); }
    // Any key, button or touch, whatever the UI made of it. A tap shorter than a frame counts for that frame.
    bool IsAnythingHeld() const { return m_WasAnythingPressed || !m_HeldKeys.empty() || !m_HeldPointers.empty(); }
    // Where a pointer was last seen.
    Vec2 PointerPosition() const { return m_PointerPosition; }

    Signal<const InputEvent&> delivered;

private:
    void Deliver();
    void Track(const InputEvent& event);

    std::vector<InputEvent> m_Queue;
    std::set<Key> m_HeldKeys;
    std::set<Key> m_PressedKeys;
    std::set<int> m_HeldPointers;
    Vec2 m_PointerPosition{};
    bool m_WasAnythingPressed = false;
};

Input& GetInput();

} // namespace Vantor
