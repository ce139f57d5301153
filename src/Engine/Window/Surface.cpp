/*
 * Opens an SDL window with an OpenGL ES 3 context, either visible on the desktop or hidden on
 * SDL's offscreen driver. Both constructors first start SDL's video through the Video member, then
 * go through Open, which sets the context's attributes, makes window and context and pins the
 * driver libraries in memory. Video is the first member, so it is destroyed last, after the
 * context and the window that depend on it. Failures to start end in an Error that carries SDL's
 * own message.
 */
#include "Engine/Window/Surface.h"

#include "Engine/Core/Error.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace Vantor {
namespace {

constexpr glm::ivec2 kLeastSize{270, 480};
constexpr float kDesktopShare = 0.94f; // leaves room for the title bar

[[noreturn]] void Fail(std::string_view what)
{
    throw Error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Left to itself, SDL falls back to a driver that shows nothing.
const char* DisplayDriver()
{
    // An empty variable counts as not set.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    if (isSet("SDL_VIDEODRIVER")) {
        return SDL_getenv("SDL_VIDEODRIVER");
    }
    if (isSet("WAYLAND_DISPLAY")) {
        return "x11,wayland";
    }
    return "x11";
}

// Shrinks by height alone and keeps the proportions; it never enlarges. For 1000 x 2000 on a
// desktop with 1000 usable rows the factor is 0.94 * 1000 / 2000 = 0.47, which gives about 470 x
// 940. The bounds can be asked for only once SDL's video runs.
glm::ivec2 FitToDesktop(glm::ivec2 size)
{
    SDL_Rect desktop{};
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    return Vec2(size) * std::min(1.0f, kDesktopShare * desktop.h / size.y);
}

// Mesa's drivers keep memory in their globals, which is lost if they are unloaded with the last context.
void KeepDriversLoaded()
{
    // The names are gathered first, so that dlopen runs after the walk over the loaded libraries
    // has ended.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so") || name.find("_mesa.so") != name.npos || name.find("libgallium") != name.npos) {
            // NOLOAD takes only what is already in memory, and NODELETE then keeps it there for
            // good, so the handle need not be stored or closed.
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace

// The driver hint has to be set before the video starts, since SDL picks its driver in that call.
Surface::Video::Video(bool needsDisplay)
{
    // The override priority beats the environment, which is why DisplayDriver reads
    // SDL_VIDEODRIVER itself. A hidden surface ignores that variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, needsDisplay ? DisplayDriver() : "offscreen", SDL_HINT_OVERRIDE);
    // A run without a window reads no events, so it must stay open to the signals that end a program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, needsDisplay ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

Surface::Video::~Video()
{
    // SDL counts the starts of a subsystem, so this ends only the one made by the constructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Surface::Surface(const std::string& title, glm::ivec2 size) : m_Video(true)
{
    Open(title, FitToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window.get(), kLeastSize.x, kLeastSize.y);
}

Surface::Surface() : m_Video(false)
{
    Open("", kLeastSize, SDL_WINDOW_HIDDEN);
}

void Surface::Open(const std::string& title, glm::ivec2 size, uint32_t flags)
{
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    m_Window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL),
                SDL_DestroyWindow};
    // Without a window the context stays null too, so the single check below catches both
    // failures.
    if (m_Window) {
        m_Context = {SDL_GL_CreateContext(m_Window.get()), SDL_GL_DeleteContext};
    }
    // Also when the context is refused: the driver keeps what it has allocated until the program ends.
    KeepDriversLoaded();
    if (!m_Context) {
        Fail("The graphics driver offers no OpenGL ES 3");
    }
}

void Surface::MakeCurrent() const
{
    if (SDL_GL_MakeCurrent(m_Window.get(), m_Context.get()) != 0) {
        Fail("The graphics context is lost");
    }
}

void Surface::SetVerticalSync(bool waits) const
{
    SDL_GL_SetSwapInterval(waits ? 1 : 0);
}

void Surface::Present() const
{
    SDL_GL_SwapWindow(m_Window.get());
}

glm::ivec2 Surface::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Surface::SizeInPoints() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
    return size;
}

} // namespace Vantor
