#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/Selectable.h"

namespace Vantor {

VANTOR_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

// What sliders and scroll bars share: a value from 0 to 1 along a track. The handle moves within its parent.
// Template fields: value (0), direction (LeftToRight), handle (@node).
class TrackControl : public Selectable, public IDragHandler {
public:
    void Load(const Fields& fields) override;

    float Value() const { return m_Value; }
    // Clamps; NaN reads as 0. Notifies inside the call, and only of a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool WantsDrags() const override { return IsInteractable(); }
    bool UsesDragThreshold() const override { return false; }

    Signal<float> onValueChanged;

protected:
    void OnCreate() override { ShowValue(); }
    virtual void ShowValue() = 0;
    // Where a pointer is along `track`, in the direction of rising values; not clamped.
    float FractionAt(const RectNode& track, const PointerEvent& event) const;
    // Anchors `part` between two such fractions of its parent.
    void Span(RectNode& part, float from, float to) const;
    Ref<RectNode> Handle() const { return m_Handle; }

private:
    RectAxis TrackAxis() const;
    bool IsReversed() const;

    Ref<RectNode> m_Handle;
    TrackDirection m_Direction = TrackDirection::LeftToRight;
    float m_Value = 0;
};

// A value to drag or, when not interactable, a progress bar.
// Template fields: fill (@node: a filled image gets the value as its fill; anything else is stretched over that part
// of its parent).
class Slider : public TrackControl {
public:
    Slider() { SetDisabledColor({}); }
    void Load(const Fields& fields) override;

    void HandlePointerDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

private:
    void ShowValue() override;

    Ref<RectNode> m_Fill;
};

// A handle whose length shows how much of something is in view. Template fields: handleSize (0.2).
class Scrollbar final : public TrackControl {
public:
    void Load(const Fields& fields) override;

    void SetHandleSize(float fraction);

    void HandlePointerDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;

private:
    void ShowValue() override;
    float PointerFraction(const PointerEvent& event) const;

    float m_HandleSize = 0.2f;
    float m_Grip = 0; // from the handle's start to the pointer
};

} // namespace Vantor
