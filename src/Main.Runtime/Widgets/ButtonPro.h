#pragma once

#include "Engine/UI/Selectable.h"

#include <optional>

namespace Vantor {

using ButtonClickedEvent = Signal<>;

// A control that tells left, right, double and triple clicks, long presses and holding apart, by the wall clock.
// Template fields: longPressInterval (600 ms), doubleClickInterval (170 ms).
class ButtonPro final : public Selectable {
public:
    void Load(const Fields& fields) override;

    // A left click from code.
    void Press();
    // Ends the gesture under way as reported.
    void OnAnyEventTrigger();

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerExit(const PointerEvent& event) override;

    ButtonClickedEvent onClickLeft; // a single or a triple click
    ButtonClickedEvent onClickRight;
    ButtonClickedEvent onLongPressLeft;
    ButtonClickedEvent onDoubleClickLeft;
    ButtonClickedEvent onKeepPressLeft; // every frame

private:
    void OnFrame() override;
    void OnDisable() override;
    void StepGesture(double millisecondsSincePress);
    void Report(const ButtonClickedEvent& event);

    float m_longPressIntervalTime = 600;
    float m_doubleClcikIntervalTime = 170;
    int m_clickCount = 0;
    bool m_onHoldDown = false;
    bool m_isKeepPress = false;
    bool m_onEventTrigger = false;
    std::optional<int64_t> m_clickStartTime;
};

} // namespace Vantor
