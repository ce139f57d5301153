/*
 * Builds the tweens for interface elements: anchored position, group alpha, image fill and slider
 * value. Each one only pairs a getter with a setter and leaves timing and start value to the
 * shared tween code.
 */
#include "Engine/Tween/Motions.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"

namespace Vantor::Tweens {
namespace {

const Accessor<RectNode, Vec2> kAnchored{&RectNode::AnchoredPosition, &RectNode::SetAnchoredPosition};

} // namespace

Tween AnchorMove(Ref<RectNode> rect, Vec2 to, Seconds duration)
{
    return Property(rect, kAnchored.get, kAnchored.set, to, duration);
}

Tween AnchorMove(Ref<RectNode> rect, Coordinate axis, float to, Seconds duration)
{
    return OneAxis(rect, kAnchored, axis, to, duration);
}

Tween AnchorJump(Ref<RectNode> rect, Vec2 to, float height, int count, Seconds duration)
{
    return Arcs(rect, kAnchored, to, height, count, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, Seconds duration)
{
    // SetAlpha clamps to 0 to 1, so an ease that overshoots is cut off at those ends instead of
    // showing.
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fill(Ref<Image> image, float fill, Seconds duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, fill, duration);
}

Tween Slide(Ref<Slider> slider, float value, Seconds duration)
{
    return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

} // namespace Vantor::Tweens
