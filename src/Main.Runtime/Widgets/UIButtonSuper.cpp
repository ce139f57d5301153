/*
 * Extends a button with sounds, a scaling effect, long presses, double clicks and drags that can
 * reach an enclosing scroll view. The pointer handlers record what happened in flags and counters
 * and wake the component; OnFrame then steps the hold timer and the collected clicks, raises the
 * matching signal, and sleeps again when nothing is held or waiting. So a click is raised by the
 * frame step and not by the pointer event itself. The pointer that pressed last owns the button
 * through m_FingerId, and releases and exits of others are passed over.
 */
#include "Main.Runtime/Widgets/UIButtonSuper.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollView.h"
#include "Framework/Sound/SoundComponent.h"

#include <utility>

namespace Vantor {
namespace {

constexpr const char* kSoundGroup = "UISound";
constexpr int kSoundAgents = 5;
constexpr int kSoundLoadPriority = 50;
constexpr int kSoundPriority = 100;

constexpr Seconds kEffectTime = 0.1s;
constexpr float kPressedScale = 0.92f;
constexpr Vec3 kPressedScaleBig{1.05f, 1, 0};

} // namespace

VANTOR_CLASS(UIButtonSuper);

void ButtonSoundCell::Load(const Fields& fields)
{
    fields.Read("asset", ButtonSoundAssetType);
    fields.Read("type", ButtonSoundType);
    fields.Read("name", ButtonUISoundName);
}

std::string ButtonSoundCell::AssetPath() const
{
    return fmt::format("Assets/Vantor/Assets{}/Sound/UISound/{}.mp3", EnumName(ButtonSoundAssetType),
                       ButtonUISoundName);
}

void UIButtonSuper::Load(const Fields& fields)
{
    Button::Load(fields);
    fields.Read("cues", m_ButtonUISounds);
    fields.Read("scaleAction", m_ScaleAction);
    fields.Read("scaleActionBig", m_ScaleActionBig);
    fields.Read("canClick", m_CanClick);
    fields.Read("canDoubleClick", m_CanDoubleClick);
    fields.Read("doubleClickInterval", m_DoubleClickIntervalTime);
    fields.Read("canLongPress", m_CanLongPress);
    fields.Read("pressOnce", m_ResponseOnceByPress);
    fields.Read("longPressDuration", m_LongPressDurationTime);
}

void UIButtonSuper::OnCreate()
{
    // The effects are computed from this scale and not from the current one, so presses that
    // interrupt a running tween do not add up.
    m_InitScale = GetRect().LocalScale();
}

void UIButtonSuper::OnEnable()
{
    Button::OnEnable();
    m_ShownAt = Time::UnscaledNow();
    m_DragFlag = m_IsDown = m_IsPress = m_IsDownExit = m_IsEarlyPress = false;
    // A click must not wait for the next opening of its form; but a list's refresh, which is over at once, keeps it.
    if (m_DisabledInFrame != Time::FrameCount()) {
        m_ClickTimes = 0;
        m_ClickIntervalTime = 0;
    }
}

// No release reaches a hidden button, so it lets go by itself.
void UIButtonSuper::OnDisable()
{
    Button::OnDisable();
    m_DisabledInFrame = Time::FrameCount();
    // A held button has to be reset even when its tween has ended: it then rests at the pressed
    // scale with nothing playing.
    const bool wasHeld = std::exchange(m_FingerId, kNoFinger) != kNoFinger;
    if (m_ShowSequence.IsPlaying() || (wasHeld && (m_ScaleAction || m_ScaleActionBig))) {
        ClearPointerEffect();
    }
}

// ---- Sound and motion

const ButtonSoundCell* UIButtonSuper::GetButtonSound(ButtonSoundType type) const
{
    const auto cell = std::ranges::find(m_ButtonUISounds, type, &ButtonSoundCell::ButtonSoundType);
    // Points into m_ButtonUISounds, so it holds only until that list changes; null means that the
    // type has no sound.
    return cell != m_ButtonUISounds.end() ? &*cell : nullptr;
}

void UIButtonSuper::PlayButtonSound(ButtonSoundType type) const
{
    const ButtonSoundCell* cell = GetButtonSound(type);
    if (const Ref<SoundComponent> sound = cell ? Components::Find<SoundComponent>() : nullptr) {
        sound->AddSoundGroup(kSoundGroup, kSoundAgents);
        sound->PlaySound(cell->AssetPath(), kSoundGroup, kSoundLoadPriority, {.Priority = kSoundPriority});
    }
}

void UIButtonSuper::DoPointerEffect(ButtonSoundType type)
{
    const bool isPressed = type == ButtonSoundType::Down;
    const bool isReleased = type == ButtonSoundType::Up || type == ButtonSoundType::Exit;
    if (!(m_ScaleAction || m_ScaleActionBig) || !(isPressed || isReleased)) {
        return;
    }
    // m_ScaleAction wins when both are set: from an initial scale of 1, a press then goes to 0.92
    // and a release back to 1.
    const Vec3 factor = isReleased ? Vec3(1) : m_ScaleAction ? Vec3(kPressedScale) : kPressedScaleBig;
    m_ShowSequence.Kill();
    m_ShowSequence = Tweens::Scale(GetNode(), m_InitScale * factor, kEffectTime).SetEase(Ease::Linear).Unscaled();
}

void UIButtonSuper::ClearPointerEffect()
{
    m_ShowSequence.Kill();
    GetNode().SetLocalScale(m_InitScale);
}

// ---- Pointers

void UIButtonSuper::HandlePointerEnter(const PointerEvent& event)
{
    if (IsInteractable()) {
        PlayButtonSound(ButtonSoundType::Enter);
    }
}

void UIButtonSuper::HandlePointerDown(const PointerEvent& event)
{
    Button::HandlePointerDown(event);
    if (!IsInteractable() || IsDraging()) {
        return;
    }
    // A press too soon after the button appeared takes no pointer and plays nothing; the flag
    // stays set so that HandlePointerClick drops the click that follows from it.
    m_IsEarlyPress = Time::UnscaledNow() - m_ShownAt < m_ShowGrace;
    if (m_IsEarlyPress) {
        return;
    }
    m_FingerId = event.pointerId;
    m_IsDownExit = false;
    m_IsDown = true;
    m_DownTime = 0;
    Wake();
    PlayButtonSound(ButtonSoundType::Down);
    DoPointerEffect(ButtonSoundType::Down);
}

void UIButtonSuper::HandlePointerUp(const PointerEvent& event)
{
    Button::HandlePointerUp(event);
    if (event.pointerId != m_FingerId) {
        return;
    }
    m_IsDownExit = true;
    m_IsDown = false;
    m_FingerId = kNoFinger;
    if (!m_DragFlag) {
        onPointUp.CallGuarded();
    }
    PlayButtonSound(ButtonSoundType::Up);
    DoPointerEffect(ButtonSoundType::Up);
}

void UIButtonSuper::HandlePointerExit(const PointerEvent& event)
{
    if (event.pointerId == m_FingerId && IsInteractable()) {
        m_IsPress = false;
        m_IsDownExit = true;
        PlayButtonSound(ButtonSoundType::Exit);
    }
}

void UIButtonSuper::HandlePointerClick(const PointerEvent& event)
{
    // The event knows of a drag that began before a list's refresh reset the flag.
    if (m_DragFlag || event.isDragging || !IsInteractable() || m_IsEarlyPress) {
        return;
    }
    // A long press has used up this press, so its release does not count as a click; the flag is
    // cleared in the same step.
    if (!std::exchange(m_IsPress, false)) {
        ++m_ClickTimes;
        Wake();
    }
    PlayButtonSound(ButtonSoundType::Click);
}

void UIButtonSuper::HandleBeginDrag(const PointerEvent& event)
{
    if (onBeginDrag) {
        onBeginDrag(event);
    }
    m_DragFlag = true;
    HandOn(&IDragHandler::HandleBeginDrag, event);
}

void UIButtonSuper::HandleDrag(const PointerEvent& event)
{
    PlayButtonSound(ButtonSoundType::Drag);
    m_DragFlag = true;
    // A handler set here takes the drag's movement away from the scroll view, whereas onBeginDrag
    // and onEndDrag leave the view its share.
    onDrag ? onDrag(event) : HandOn(&IDragHandler::HandleDrag, event);
}

void UIButtonSuper::HandleEndDrag(const PointerEvent& event)
{
    m_DragFlag = false;
    // The scroll view got the beginning of the drag, and would stay held without its end.
    HandOn(&IDragHandler::HandleEndDrag, event);
    if (onEndDrag) {
        onEndDrag(event);
    }
}

void UIButtonSuper::HandOn(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const
{
    if (const Ref<ScrollView> view = ScrollView::Enclosing(GetNode())) {
        (view.Get()->*handle)(event);
    }
}

// ---- The per-frame step

void UIButtonSuper::OnFrame()
{
    // The handlers undo this sleep with Wake; new code that sets m_IsDown or raises m_ClickTimes
    // must wake the component too.
    if (!m_IsDown && m_ClickTimes < 1) {
        Sleep();
    } else if (IsInteractable() && (!m_IsDown || StepHold()) && m_ClickTimes >= 1) {
        StepClicks();
    }
}

// False while the collected clicks must wait for the release.
bool UIButtonSuper::StepHold()
{
    if (!m_CanLongPress || (m_ResponseOnceByPress && m_IsPress)) {
        return false;
    }
    m_DownTime += Time::Delta();
    if (m_DownTime > m_LongPressDurationTime) {
        // Starting again from 0 makes onPress repeat while the button is held, unless
        // m_ResponseOnceByPress stops it after the first: a duration of 0.5 s gives calls at about
        // 0.5, 1.0 and 1.5 s.
        m_DownTime = 0;
        m_IsPress = true;
        if (!m_DragFlag) {
            onPress.CallGuarded();
        }
    }
    return true;
}

void UIButtonSuper::StepClicks()
{
    // A button that knows nothing but single clicks has nothing to wait for, so its click is
    // raised in the first step.
    const bool isPlain = !m_CanLongPress && !m_CanDoubleClick && m_CanClick;
    m_ClickIntervalTime += Time::Delta();
    if (!isPlain && m_ClickIntervalTime < m_DoubleClickIntervalTime) {
        return;
    }
    // The time runs from the first click, and a second one does not restart it. With both kinds
    // allowed and an interval of 0.3 s, clicks at 0 and 0.2 s make one double click, and clicks at
    // 0 and 0.4 s two single ones. Three within the interval still make one double click.
    const bool isDouble = std::exchange(m_ClickTimes, 0) >= 2 && !isPlain;
    m_ClickIntervalTime = 0;
    if (isDouble ? m_CanDoubleClick : m_CanClick) {
        (isDouble ? onDoubleClick : onClick).CallGuarded();
    }
}

} // namespace Vantor
