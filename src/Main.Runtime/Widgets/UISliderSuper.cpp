/*
 * Lets the base slider handle a press or release first, and then calls the matching callback if
 * one is set.
 */
#include "Main.Runtime/Widgets/UISliderSuper.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

VANTOR_CLASS(UISliderSuper);

void UISliderSuper::HandlePointerDown(const PointerEvent& event)
{
    Slider::HandlePointerDown(event);
    if (OnPointDown) {
        OnPointDown();
    }
}

void UISliderSuper::HandlePointerUp(const PointerEvent& event)
{
    Slider::HandlePointerUp(event);
    if (OnPointUp) {
        OnPointUp();
    }
}

} // namespace Vantor
