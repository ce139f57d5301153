#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Module/BaseModule.h"

namespace Vantor {

// Watches for a player who does nothing: first a finger points to the task, and later the screen goes to sleep.
class InputModule final : public BaseModule {
public:
    void OnUpdate(bool focus) override;
    void LeaveSleep();

    // Seconds without input.
    int SleepReachTime = 300;
    int MainTaskGuideTime = 10;

private:
    void CheckSleep(bool isTouch);
    Task<> EnterSleep();
    void CheckFinger(bool isTouch);
    void HideFinger();

    float m_NoActionTime = 0;
    float m_NoTouchInMainForm = 0;
    bool m_IsEnterSleep = false;
    bool m_IsMaintaskFinger = false;

    // As they were before the sleep.
    int m_FrameRate = 0;
    bool m_HomeCameraActive = false;
    bool m_BattleCameraActive = false;
};

} // namespace Vantor
