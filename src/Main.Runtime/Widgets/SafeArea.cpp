/*
 * Divides the safe area's corners by the screen size to get anchors: on a screen 2000 high, an
 * edge at 100 becomes 0.05.
 */
#include "Main.Runtime/Widgets/SafeArea.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Render/Screen.h"

namespace Vantor {

VANTOR_CLASS(SafeArea);

void SafeArea::OnCreate()
{
    const Rect area = Screen::SafeArea();
    GetRect().Stretch();
    GetRect().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}

} // namespace Vantor
