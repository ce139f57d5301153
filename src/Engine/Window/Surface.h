#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Vantor {

// A system window with an OpenGL ES 3 context. Where either cannot be had, making one throws a line for the player.
class Surface {
public:
    // A visible one, no taller than the desktop allows.
    Surface(const std::string& title, glm::ivec2 size);
    // A hidden one, which needs no display.
    Surface();

    void MakeCurrent() const;
    void SetVerticalSync(bool waits) const;
    void Present() const;

    // The two differ on dense displays: pointer positions come in points.
    glm::ivec2 SizeInPixels() const;
    glm::ivec2 SizeInPoints() const;

private:
    // Keeps the system's video running.
    struct Video {
        explicit Video(bool needsDisplay);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, glm::ivec2 size, uint32_t flags);

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> m_Context{nullptr, nullptr};
};

} // namespace Vantor
