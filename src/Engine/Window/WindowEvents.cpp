/*
 * Empties SDL's event queue once per pump and sorts each event by type to a handler. Pointer, key
 * and text events become InputEvents that go through Send, first to the debug overlay and then to
 * the game's input; focus, pause and quit go to the application. Mouse and finger positions are
 * both turned into shares of the window and then into screen coordinates with y pointing up. The
 * finger map and the last mouse position carry over from one pump to the next.
 */
#include "Engine/Window/WindowEvents.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Screen.h"
#include "Engine/Window/DebugOverlay.h"
#include "Engine/Window/Surface.h"

#include <SDL.h>

#include <utility>

namespace Vantor {
namespace {

using Kind = InputEvent::Kind;

// The debug overlay lies above the game, so it has the first pick.
void Send(const InputEvent& event)
{
    // An event that the overlay takes never reaches the game's input.
    if (App().Service<DebugOverlay>().Consume(event)) {
        return;
    }
    Input& input = GetInput();
    switch (event.kind) {
    case Kind::PointerDown: return input.PointerDown(event.pointerId, event.position);
    case Kind::PointerMove: return input.PointerMove(event.pointerId, event.position);
    case Kind::PointerUp: return input.PointerUp(event.pointerId, event.position);
    case Kind::Cancel: return input.ReleaseAll();
    case Kind::Wheel: return input.Wheel(event.position, event.wheel);
    case Kind::KeyDown: return input.KeyDown(event.key);
    case Kind::KeyUp: return input.KeyUp(event.key);
    case Kind::Text: return input.Text(event.text);
    }
}

// Codes from 1 to SDLK_DELETE (127) pass through as they are, so SDLK_a becomes Key{97}. SDL's
// codes for keys without a character, such as F1, lie far above that and become Other unless
// listed here.
Key KeyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_KP_ENTER: return Key::Enter;
    default: return code > 0 && code <= SDLK_DELETE ? Key{code} : Key::Other;
    }
}

// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share)
{
    // On a screen of 400 x 800 the share (0.25, 0.1) becomes (100, 720).
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

} // namespace

void WindowEvents::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Guarded([&] { Handle(event); });
    }
    // Comparing sizes after each pump needs no resize event, so it also sets the size the first
    // time.
    if (const glm::ivec2 size = m_Surface.SizeInPixels(); Vec2(size) != Screen::Size()) {
        Screen::SetSize(size.x, size.y);
    }
}

void WindowEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return App().Quit();
    case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return Send({.kind = Kind::Text, .text = event.text.text});
    }
}

// Focus changes are passed on as they come and do not pause; minimising does.
void WindowEvents::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return App().focusChanged.CallGuarded(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return App().focusChanged.CallGuarded(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event)
{
    const auto moveTo = [this](int x, int y) {
        // SDL gives the mouse in whole points, so half a point is added to aim at the middle. In a
        // window 400 points wide, x = 199 gives the share 199.5 / 400 = 0.49875. The lower limit
        // of 1 prevents a division by zero.
        m_Mouse = ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(m_Surface.SizeInPoints(), 1)));
    };
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel is placed where the mouse was last seen.
        Send({.kind = Kind::Wheel, .position = m_Mouse, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        Send({Kind::PointerMove, MousePointerId(), m_Mouse});
    } else if (event.button.button <= SDL_BUTTON_RIGHT) {
        moveTo(event.button.x, event.button.y);
        const PointerButton button = event.button.button == SDL_BUTTON_RIGHT    ? PointerButton::Right
                                     : event.button.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                                                                : PointerButton::Left;
        Send(
            {event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, MousePointerId(button), m_Mouse});
    }
}

// Gives each finger the lowest number not in use. With 0 and 1 held, lifting 0 frees it, and the
// next finger down gets 0 again while the other keeps 1.
void WindowEvents::HandleFinger(const SDL_Event& event)
{
    const SDL_FingerID finger = event.tfinger.fingerId;
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        int id = 0;
        while (std::ranges::any_of(m_Fingers, [id](const auto& held) { return held.second == id; })) {
            ++id;
        }
        // If the finger is already known, emplace keeps its old number, and that one is sent.
        Send({Kind::PointerDown, m_Fingers.emplace(finger, id).first->second, position});
    } else if (const auto held = m_Fingers.find(finger); held != m_Fingers.end()) {
        Send({event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, held->second, position});
        if (event.type == SDL_FINGERUP) {
            m_Fingers.erase(held);
        }
    }
}

void WindowEvents::HandleKey(const SDL_Event& event)
{
    const SDL_Keysym& key = event.key.keysym;
    // Ctrl+V sends the clipboard as text in place of the key press; the release still goes out as
    // KeyUp.
    if (event.type == SDL_KEYDOWN && key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over a copy that the caller must free; it lives until Send has returned.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        Send({.kind = Kind::Text, .text = pasted ? pasted.get() : ""});
    } else {
        Send({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = KeyOf(key.sym)});
    }
}

void WindowEvents::SetPaused(bool paused)
{
    // Only a change is announced, so being minimised and then sent to the background gives one
    // notice, and the first event that resumes ends the pause.
    if (std::exchange(m_IsPaused, paused) != paused) {
        App().pauseChanged.CallGuarded(paused);
    }
}

} // namespace Vantor
