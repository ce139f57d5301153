/*
 * Maps a value from 0 to 1 to the anchors of a fill or handle, and pointer positions back to
 * values. Axis and reversal are dealt with in the shared base, so the controls reckon only in
 * fractions that rise with the value. A press or drag becomes such a fraction, which SetValue
 * clamps, shows and then reports.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Image.h"

namespace Vantor {
namespace {

// The rectangle within which a fill or a handle moves.
const RectNode& TrackOf(const Ref<RectNode>& part, const RectNode& control)
{
    // A part without a parent below the control moves within the control's own rectangle.
    const Ref<RectNode> parent = part ? part->Parent().As<RectNode>() : nullptr;
    return parent && parent->IsBelow(control) ? *parent : control;
}

} // namespace

VANTOR_CLASS(Slider);
VANTOR_CLASS(Scrollbar);

void TrackControl::Load(const Fields& fields)
{
    Selectable::Load(fields);
    fields.Read("value", m_Value);
    fields.Read("direction", m_Direction);
    fields.Read("handle", m_Handle);
    m_Value = Clamp01(m_Value);
}

void TrackControl::SetValue(float value)
{
    // Compared after clamping, so a drag on past the end stays silent: at 1, a new 1.3 is 1 again.
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) {
        onValueChanged.CallGuarded(m_Value);
    }
}

void TrackControl::SetValueWithoutNotify(float value)
{
    m_Value = Clamp01(value);
    ShowValue();
}

float TrackControl::FractionAt(const RectNode& track, const PointerEvent& event) const
{
    const Rect rect = track.LocalRect();
    // The floor of 1 avoids a division by zero on an empty track. On a track from 50 to 250 a
    // pointer at 100 gives 0.25, or 0.75 when reversed.
    const Vec2 fractions = (track.ScreenToLocal(event.position) - rect.min) / glm::max(rect.Size(), 1.0f);
    return IsReversed() ? 1 - fractions[TrackAxis()] : fractions[TrackAxis()];
}

void TrackControl::Span(RectNode& part, float from, float to) const
{
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversal also swaps the ends, which keeps min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

RectAxis TrackControl::TrackAxis() const
{
    // Relies on the two horizontal directions coming first in the enum.
    return m_Direction <= TrackDirection::RightToLeft ? kHorizontal : kVertical;
}

bool TrackControl::IsReversed() const
{
    return m_Direction == TrackDirection::RightToLeft || m_Direction == TrackDirection::TopToBottom;
}

// ---- Slider

void Slider::Load(const Fields& fields)
{
    TrackControl::Load(fields);
    fields.Read("fill", m_Fill);
}

void Slider::HandlePointerDown(const PointerEvent& event)
{
    TrackControl::HandlePointerDown(event);
    HandleDrag(event);
}

void Slider::HandleDrag(const PointerEvent& event)
{
    if (Accepts(event)) {
        SetValue(FractionAt(TrackOf(Handle() ? Handle() : m_Fill, GetRect()), event));
    }
}

void Slider::ShowValue()
{
    if (const Ref<Image> image = m_Fill ? m_Fill->Get<Image>() : nullptr; image && image->Kind() == ImageKind::Filled) {
        image->SetFillAmount(Value());
    } else if (m_Fill) {
        Span(*m_Fill, 0, Value());
    }
    if (Handle()) {
        // Both anchors meet at the value, so the handle is not stretched along the track.
        Span(*Handle(), Value(), Value());
    }
}

// ---- Scrollbar

void Scrollbar::Load(const Fields& fields)
{
    TrackControl::Load(fields);
    fields.Read("handleSize", m_HandleSize);
    m_HandleSize = Clamp01(m_HandleSize);
}

void Scrollbar::SetHandleSize(float fraction)
{
    m_HandleSize = Clamp01(fraction);
    ShowValue();
}

// A press on the handle holds it where it is; one beside it brings its middle there.
void Scrollbar::HandlePointerDown(const PointerEvent& event)
{
    TrackControl::HandlePointerDown(event);
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6. A press at 0.45 grips it at 0.05
    // and moves nothing. One at 0.8 gives 0.4, which is beyond the handle, so the grip becomes 0.1
    // and the value (0.8 - 0.1) / 0.8 = 0.875.
    m_Grip = PointerFraction(event) - Value() * (1 - m_HandleSize);
    if (m_Grip < 0 || m_Grip > m_HandleSize) {
        m_Grip = m_HandleSize / 2;
        HandleDrag(event);
    }
}

void Scrollbar::HandleDrag(const PointerEvent& event)
{
    // A handle that fills the track has no way to go, and would make the divisor zero.
    if (Accepts(event) && m_HandleSize < 1) {
        SetValue((PointerFraction(event) - m_Grip) / (1 - m_HandleSize));
    }
}

float Scrollbar::PointerFraction(const PointerEvent& event) const
{
    return FractionAt(TrackOf(Handle(), GetRect()), event);
}

void Scrollbar::ShowValue()
{
    if (Handle()) {
        const float start = Value() * (1 - m_HandleSize);
        Span(*Handle(), start, start + m_HandleSize);
    }
}

} // namespace Vantor
