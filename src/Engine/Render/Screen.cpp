/*
 * Keeps the screen's size and safe area in one application-wide service, which all the functions
 * here read or write.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Core/Application.h"

namespace Vantor {
namespace {

struct ScreenState final : Object {
    Vec2 size{Screen::kDefaultWidth, Screen::kDefaultHeight};
    Rect safeArea{{}, size};
};

ScreenState& State()
{
    return App().Service<ScreenState>();
}

} // namespace

int Screen::Width()
{
    return static_cast<int>(Size().x);
}

int Screen::Height()
{
    return static_cast<int>(Size().y);
}

Vec2 Screen::Size()
{
    return State().size;
}

Rect Screen::SafeArea()
{
    return State().safeArea;
}

// Each side is at least 1, so SetSize(0, 300) gives 1 by 300. A separate safe area must be set
// after the size.
void Screen::SetSize(int width, int height)
{
    State().size = {std::max(width, 1), std::max(height, 1)};
    SetSafeArea({{}, Size()});
}

void Screen::SetSafeArea(const Rect& area)
{
    State().safeArea = area;
}

} // namespace Vantor
