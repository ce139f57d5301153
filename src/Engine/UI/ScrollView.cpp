/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbar or its own momentum. The
 * offset is not stored but read back from the two rectangles, and every movement goes through
 * MoveTo, which tells the listeners and updates the scrollbar. SetOffset jumps and stops momentum,
 * while a drag maps the pointer to an offset that may stretch past the ends. The late frame
 * measures speed during a drag and afterwards lets the content glide and spring back. A view that
 * cannot use a gesture hands it to the one around it.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"

#include <utility>

namespace Vantor {
namespace {

// An offset grows as the content moves left and up.
const Vec2 kOffsetPerMovement{-1, 1};

constexpr float kUnitsPerNotch = 90;
constexpr float kRounding = 0.005f; // units
// An overflow or overshoot up to this counts as none.
constexpr float kTolerance = 0.05f; // units
constexpr float kLeastSpeed = 12;   // units a second

// Rates of exponential change, per second.
constexpr float kGlideDecay = 2.4f;
constexpr float kOvershootDecay = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 20;

float Remaining(float rate, float seconds)
{
    // An exponential makes the result independent of the frame rate, as two steps of 0.01 seconds
    // leave just as much as one of 0.02.
    return std::exp(-rate * seconds);
}

// How far the content follows a pull beyond its end: less and less, and never by a whole view.
float RubberBand(float pull, float view)
{
    constexpr float kGive = 0.55f;
    // A pull of 100 in a view of 300 moves the content 55 / (1 + 55 / 300), about 46. The floor
    // under the view's size avoids a division by zero.
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(view, 1.0f));
}

} // namespace

VANTOR_CLASS(ScrollView);

void ScrollView::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    fields.Read("content", m_Content);
    fields.Read("viewport", m_Viewport);
    fields.Read("scrollbar", m_Scrollbar);
    fields.Read("horizontal", m_Scrolls[kHorizontal]);
    // Vertical defaults to the opposite of horizontal, so this stands between the two reads. Both
    // axes scroll only if both fields say so.
    m_Scrolls[kVertical] = !m_Scrolls[kHorizontal];
    fields.Read("vertical", m_Scrolls[kVertical]);
    fields.Read("elastic", m_IsElastic);
    fields.Read("inertia", m_HasInertia);
    fields.Read("clip", m_Clips);
}

void ScrollView::OnCreate()
{
    if (m_Clips) {
        Viewport().GetOrAdd<RectMask>();
    }
    if (m_Scrollbar) {
        // No loop arises, as ShowOnScrollbar sets the bar's value without notifying.
        m_Scrollbar->onValueChanged.Add(this, [this](float value) { SetOffset(MaxOffset() * value); });
    }
    if (!m_Content) {
        m_Content = Ref<RectNode>::Lasting(Viewport().Child(0).As<RectNode>().Get());
    }
    if (!m_Content) {
        SetEnabled(false);
        throw InvalidArgumentError("The scroll view \"" + GetNode().Path() + "\" has no content");
    }
}

void ScrollView::OnDisable()
{
    // A drag cut short here is forgotten, and this view does not resume it on later drag events of
    // the same pointer.
    m_DragPointer.reset();
    m_DragTaker = nullptr;
    m_Velocity = Vec2(0);
}

RectNode& ScrollView::Viewport() const
{
    return m_Viewport ? *m_Viewport : GetRect();
}

void ScrollView::SetContent(RectNode& content)
{
    m_Content = Ref<RectNode>::Lasting(&content);
}

Ref<ScrollView> ScrollView::Enclosing(const Node& node)
{
    const Ref<Node> holder = FindHandler<ScrollView>(node.Parent());
    return holder ? holder->Get<ScrollView>() : nullptr;
}

// ---- The offset

void ScrollView::SetScrolls(RectAxis axis, bool scrolls)
{
    if (m_Scrolls[axis] && !scrolls) {
        Vec2 offset = Offset();
        offset[axis] = 0;
        // Must happen while the axis still scrolls, as MoveTo ignores movement on axes that do
        // not.
        SetOffset(offset);
    }
    m_Scrolls[axis] = scrolls;
}

Vec2 ScrollView::ScrollingAxes() const
{
    return {m_Scrolls[kHorizontal], m_Scrolls[kVertical]};
}

Vec2 ScrollView::Offset() const
{
    const Rect view = Viewport().LocalRect();
    const Rect content = Content().LocalRect();
    // Compares the left edges and the top edges, so the content's pivot does not matter. Content
    // whose top edge lies 30 above the viewport's has a vertical offset of 30.
    const Vec2 shift = Vec2(Content().LocalPosition()) + Vec2(content.min.x - view.min.x, content.max.y - view.max.y);
    return shift * kOffsetPerMovement * ScrollingAxes();
}

Vec2 ScrollView::MaxOffset() const
{
    return glm::max(Content().Size() - Viewport().Size(), 0.0f) * ScrollingAxes();
}

bool ScrollView::Overflows() const
{
    return glm::length(MaxOffset()) > kTolerance;
}

Vec2 ScrollView::Clamped(Vec2 offset) const
{
    return glm::clamp(offset, Vec2(0), MaxOffset());
}

void ScrollView::SetOffset(Vec2 offset)
{
    m_Velocity = Vec2(0);
    m_IsSettling = false;
    offset = Clamped(offset);
    // Has to precede MoveTo, while Offset still gives the old place.
    m_DragOrigin += offset - Offset(); // a drag under way goes on from here
    // Keeps the jump from being measured as drag speed in the next late frame.
    m_LastOffset = offset;
    MoveTo(offset);
}

void ScrollView::MoveTo(Vec2 offset)
{
    const Vec2 change = (offset - Offset()) * ScrollingAxes();
    // The offset is read back from positions, and their rounding is no movement.
    if (glm::length(change) > kRounding) {
        Content().SetAnchoredPosition(Content().AnchoredPosition() + change * kOffsetPerMovement);
        OnScrolled();
        onScrolled.CallGuarded(offset);
    }
    // Done even without movement, as the content or the viewport may have changed size.
    ShowOnScrollbar();
}

void ScrollView::ShowOnScrollbar()
{
    if (m_Scrollbar) {
        const RectAxis axis = m_Scrolls[kHorizontal] && !m_Scrolls[kVertical] ? kHorizontal : kVertical;
        m_Scrollbar->SetHandleSize(Viewport().Size()[axis] / std::max(Content().Size()[axis], 1.0f));
        // The floor of 1 avoids a division by zero where nothing overflows.
        m_Scrollbar->SetValueWithoutNotify(Offset()[axis] / std::max(MaxOffset()[axis], 1.0f));
    }
}

// ---- Pointers

Vec2 ScrollView::PointerInView(const PointerEvent& event) const
{
    return Viewport().ScreenToLocal(event.position) * kOffsetPerMovement;
}

bool ScrollView::Wants(Vec2 movement) const
{
    // Only the larger part of the movement decides, and a tie counts as vertical.
    return MaxOffset()[std::abs(movement.x) > std::abs(movement.y) ? kHorizontal : kVertical] > kTolerance;
}

void ScrollView::HandlePressWithin(const PointerEvent& event)
{
    m_Velocity = Vec2(0);
}

void ScrollView::HandleBeginDrag(const PointerEvent& event)
{
    // The choice is made once, at the start, and holds until the drag ends. Without an enclosing
    // view this one keeps the drag.
    m_DragTaker = Wants(event.position - event.pressPosition) ? nullptr : Enclosing(GetNode());
    if (m_DragTaker) {
        m_DragTaker->HandleBeginDrag(event);
    } else if (Overflows()) {
        m_DragPointer = event.pointerId;
        m_LastOffset = Offset();
        // From the point before this step, so that a drag made of a single step moves too.
        m_DragOrigin = m_LastOffset - Viewport().ScreenToLocal(event.position - event.delta) * kOffsetPerMovement;
        Wake();
    }
}

void ScrollView::HandleDrag(const PointerEvent& event)
{
    if (m_DragTaker) {
        m_DragTaker->HandleDrag(event);
    } else if (Holds(event)) {
        // The origin is the offset less the pointer's place at the start, so adding the pointer's
        // present place keeps the content under the finger.
        const Vec2 wanted = m_DragOrigin + PointerInView(event);
        Vec2 offset = Clamped(wanted);
        for (const RectAxis axis : kRectAxes) {
            // Only the part beyond the limits is damped; within them the difference is 0.
            offset[axis] += m_IsElastic ? RubberBand(wanted[axis] - offset[axis], Viewport().Size()[axis]) : 0;
        }
        MoveTo(offset);
    }
}

void ScrollView::HandleEndDrag(const PointerEvent& event)
{
    if (const Ref<ScrollView> taker = std::exchange(m_DragTaker, nullptr)) {
        taker->HandleEndDrag(event);
    }
    if (Holds(event)) {
        m_DragPointer.reset();
        m_IsSettling = true;
    }
}

void ScrollView::HandleWheel(const PointerEvent& event)
{
    const Ref<ScrollView> outer = Enclosing(GetNode());
    // The outermost view always handles the wheel itself, having nobody to pass it to.
    if (outer && !Wants(event.wheel)) {
        outer->HandleWheel(event);
        return;
    }
    // Most mice have only the one wheel, so it also moves a view that scrolls only sideways.
    const Vec2 notches(event.wheel.x - (m_Scrolls[kVertical] ? 0 : event.wheel.y), -event.wheel.y);
    // A wheel step of -1 on Y adds 90 to the vertical offset. The result is clamped, so the wheel
    // never overshoots.
    SetOffset(Offset() + notches * kUnitsPerNotch);
}

// ---- Motion, in unscaled time

void ScrollView::OnLateFrame()
{
    const float seconds = Time::UnscaledDelta();
    if (!m_DragPointer) {
        Settle(seconds);
    } else if (m_HasInertia && seconds > 0) {
        const Vec2 offset = Offset();
        const Vec2 speed = (offset - std::exchange(m_LastOffset, offset)) / seconds;
        // Blends the speed over several frames, so that one uneven frame before release does not
        // decide the glide. At 60 frames a second about 72 percent of the old value remains each
        // time. Without inertia no speed is gathered here.
        m_Velocity = glm::mix(speed, m_Velocity, Remaining(kSpeedSmoothing, seconds));
    }
}

void ScrollView::Settle(float seconds)
{
    Vec2 offset = Offset();
    m_IsSettling = false;
    for (const RectAxis axis : kRectAxes) {
        // The operator does not short-circuit, so the second axis is advanced even if the first
        // still moves.
        m_IsSettling |= SettleAxis(axis, offset[axis], seconds);
    }
    MoveTo(offset);
}

// False once the axis is at rest.
bool ScrollView::SettleAxis(RectAxis axis, float& offset, float seconds)
{
    float& speed = m_Velocity[axis];
    offset += speed * seconds;
    const float limited = std::clamp(offset, 0.0f, MaxOffset()[axis]);
    // An overshoot of -20 shrinks to about -15.8 in a sixtieth of a second. Without elasticity it
    // is cut off at once.
    const float overshoot = m_IsElastic ? (offset - limited) * Remaining(kSpringBack, seconds) : 0;

    // Compared before the offset is overwritten below, so speed that carries the content past an
    // end dies off much faster than a free glide.
    speed *= Remaining(limited == offset ? kGlideDecay : kOvershootDecay, seconds);
    // Exponential decay never reaches zero by itself, so slow remains are cut to let the view come
    // to rest.
    speed = std::abs(speed) < kLeastSpeed ? 0 : speed;
    offset = limited + (std::abs(overshoot) > kTolerance ? overshoot : 0);
    return speed != 0 || offset != limited;
}

} // namespace Vantor
