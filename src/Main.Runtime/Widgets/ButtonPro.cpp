/*
 * Tells gestures apart by counting left releases and timing from the latest left press. The
 * pointer handlers set the flags and restart the clock, OnFrame passes the elapsed time to
 * StepGesture, and Report raises the event and then clears the count and the clock, so that a
 * timed gesture is reported once.
 */
#include "Main.Runtime/Widgets/ButtonPro.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"

namespace Vantor {
namespace {

constexpr int kDoubleClick = 2;
constexpr int kTripleClick = 3;

} // namespace

VANTOR_CLASS(ButtonPro);

void ButtonPro::Load(const Fields& fields)
{
    Selectable::Load(fields);
    fields.Read("longPressInterval", m_longPressIntervalTime);
    fields.Read("doubleClickInterval", m_doubleClcikIntervalTime);
}

void ButtonPro::Press()
{
    if (IsRunning() && IsInteractable()) {
        onClickLeft.CallGuarded();
    }
}

void ButtonPro::OnAnyEventTrigger()
{
    m_clickCount = 0;
    // Makes HandlePointerUp ignore the release that ends an already reported gesture, such as a
    // long press; the next left press clears it.
    m_onEventTrigger = true;
    m_clickStartTime.reset();
}

void ButtonPro::Report(const ButtonClickedEvent& event)
{
    if (IsInteractable()) {
        event.CallGuarded();
    }
    OnAnyEventTrigger();
}

void ButtonPro::HandlePointerDown(const PointerEvent& event)
{
    if (event.button == PointerButton::Left) {
        m_onEventTrigger = false;
        m_onHoldDown = true;
        m_clickStartTime = Time::UtcMilliseconds();
    }
    m_isKeepPress = true;
    Selectable::HandlePointerDown(event);
}

void ButtonPro::HandlePointerUp(const PointerEvent& event)
{
    if (event.button == PointerButton::Right) {
        Report(onClickRight);
    } else if (event.button == PointerButton::Left && !m_onEventTrigger) {
        // The third release is reported at once, without waiting for the interval.
        if (++m_clickCount % kTripleClick == 0) {
            Report(onClickLeft);
        } else {
            m_onHoldDown = false;
        }
    }
    m_isKeepPress = false;
    Selectable::HandlePointerUp(event);
}

void ButtonPro::HandlePointerExit(const PointerEvent& event)
{
    m_onHoldDown = m_onHoldDown && event.button != PointerButton::Left;
    m_isKeepPress = false;
}

// No release reaches a hidden control.
void ButtonPro::OnDisable()
{
    Selectable::OnDisable();
    m_onHoldDown = m_isKeepPress = false;
    OnAnyEventTrigger();
}

void ButtonPro::OnFrame()
{
    if (!IsInteractable()) {
        return;
    }
    if (m_clickStartTime) {
        StepGesture(static_cast<double>(Time::UtcMilliseconds() - *m_clickStartTime));
    }
    // Repeats in each frame until a release, an exit or a disabling, whichever button began it.
    if (m_isKeepPress) {
        onKeepPressLeft.CallGuarded();
    }
}

void ButtonPro::StepGesture(double millisecondsSincePress)
{
    // With the defaults, a press at 0 ms released at 80 ms becomes a click at 170 ms. A second
    // press at 120 ms restarts the clock, so the double click comes at 290 ms.
    if (millisecondsSincePress < m_longPressIntervalTime) {
        if (!m_onHoldDown && m_clickCount != 0 && millisecondsSincePress >= m_doubleClcikIntervalTime) {
            Report(m_clickCount == kDoubleClick ? onDoubleClickLeft : onClickLeft);
        }
    } else if (m_onHoldDown) {
        m_onHoldDown = false;
        Report(onLongPressLeft);
    } else {
        OnAnyEventTrigger(); // too late for a click, and it must not make a double one of the next
    }
}

} // namespace Vantor
