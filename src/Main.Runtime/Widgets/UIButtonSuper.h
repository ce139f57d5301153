#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Selectable.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Vantor {

VANTOR_ENUM(ButtonSoundType, Down, Up, Click, Enter, Exit, Drag);
VANTOR_ENUM(ButtonSoundAssetType, Hotfix, Packed);

// One sound of a button. Template fields: asset (Hotfix), type (Click), name ("ui_click_button").
struct ButtonSoundCell {
    void Load(const Fields& fields);
    std::string AssetPath() const;

    Vantor::ButtonSoundAssetType ButtonSoundAssetType = ButtonSoundAssetType::Hotfix;
    Vantor::ButtonSoundType ButtonSoundType = ButtonSoundType::Click;
    std::string ButtonUISoundName = "ui_click_button";
};

using ButtonBeginDragCallback = std::function<void(const PointerEvent&)>;
using ButtonDragCallback = std::function<void(const PointerEvent&)>;
using ButtonEndDragCallback = std::function<void(const PointerEvent&)>;

// The button of every view: it sounds, gives under the finger, can tell double clicks and long presses, and hands drags
// on to the scroll view around it. A click is reported from the per-frame step that follows it.
// Template fields: cues (a list of ButtonSoundCell; one default cell), scaleAction (true), scaleActionBig (false),
// canClick (true), canDoubleClick (false), doubleClickInterval (0.1 s), canLongPress (false), pressOnce (false),
// longPressDuration (1 s).
class UIButtonSuper : public Button, public IDragHandler {
public:
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    void Load(const Fields& fields) override;

    // True while a pointer holds the button.
    bool IsDraging() const { return m_FingerId != kNoFinger; }
    int FingerId() const { return m_FingerId; }
    bool IsDown() const { return m_IsDown; }
    bool IsPress() const { return m_IsPress; }
    bool IsDownExit() const { return m_IsDownExit; }

    // A press that begins sooner than this after the button is shown makes no click, sound or give: the finger was
    // already on its way to what lay there before.
    void SetShowGrace(float seconds) { m_ShowGrace = seconds; }

    // The first cell of that type, or null.
    const ButtonSoundCell* GetButtonSound(ButtonSoundType type) const;
    void PlayButtonSound(ButtonSoundType type) const;
    void DoPointerEffect(ButtonSoundType type);
    // Returns to the scale that the button was created with, at once.
    void ClearPointerEffect();

    void HandlePointerEnter(const PointerEvent& event) override;
    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerExit(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;
    void HandleSubmit() override {}
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;

    Signal<> onDoubleClick;
    Signal<> onPress;
    Signal<> onPointUp;
    // While onDrag is set, the scroll view does not follow the drag.
    ButtonBeginDragCallback onBeginDrag;
    ButtonDragCallback onDrag;
    ButtonEndDragCallback onEndDrag;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    bool StepHold();
    void StepClicks();
    void HandOn(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event) const;

    std::vector<ButtonSoundCell> m_ButtonUISounds{ButtonSoundCell{}};
    bool m_ScaleAction = true;
    bool m_ScaleActionBig = false;
    bool m_CanClick = true;
    bool m_CanDoubleClick = false;
    float m_DoubleClickIntervalTime = 0.1f;
    bool m_CanLongPress = false;
    bool m_ResponseOnceByPress = false;
    float m_LongPressDurationTime = 1;

    float m_ShowGrace = 0;
    double m_ShownAt = 0;
    bool m_IsEarlyPress = false;

    bool m_DragFlag = false;
    bool m_IsDown = false;
    bool m_IsPress = false;
    bool m_IsDownExit = false;
    float m_DownTime = 0;
    int m_FingerId = kNoFinger;
    float m_ClickIntervalTime = 0;
    int m_ClickTimes = 0;
    int64_t m_DisabledInFrame = 0;
    Vec3 m_InitScale{1};
    Tween m_ShowSequence;
};

} // namespace Vantor
