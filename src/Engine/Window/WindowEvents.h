#pragma once

#include "Engine/Input/Input.h"

#include <map>

union SDL_Event;

namespace Vantor {

class Surface;

// Turns the system's events into input, the screen's size and the application's notices.
class WindowEvents {
public:
    explicit WindowEvents(const Surface& surface) : m_Surface(surface) {}

    void Pump();
    // While the window is minimised or the application in the background.
    bool IsPaused() const { return m_IsPaused; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void SetPaused(bool paused);

    const Surface& m_Surface;
    std::map<int64_t, int> m_Fingers; // from the system's ids to the lowest free ones
    Vec2 m_Mouse{};
    bool m_IsPaused = false;
};

} // namespace Vantor
