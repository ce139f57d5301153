/*
 * Measures how long the player gives no input and reacts in two stages, once login has finished:
 * first a finger hint, later a sleep with a low frame rate and both cameras off. OnUpdate drives
 * both checks with the same touch state, but each keeps its own timer. EnterSleep saves the frame
 * rate and camera states that LeaveSleep puts back.
 */
#include "HotfixBusiness/Module/InputModule.h"

#include "Engine/Input/Input.h"
#include "Framework/Base/BaseComponent.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

constexpr int kSleepFrameRate = 15;

} // namespace

void InputModule::OnUpdate(bool focus)
{
    if (GetModule<LoginModule>().loginFinish) {
        const bool isTouch = GetInput().IsAnythingHeld();
        CheckSleep(isTouch);
        CheckFinger(isTouch);
    }
}

void InputModule::CheckSleep(bool isTouch)
{
    if (m_IsEnterSleep) {
        return;
    }
    m_NoActionTime = isTouch ? 0 : m_NoActionTime + Time::UnscaledDelta();
    if (m_NoActionTime >= static_cast<float>(SleepReachTime)) {
        EnterSleep();
    }
}

Task<> InputModule::EnterSleep()
{
    // Set before the wait below, so that updates running while the form loads stop at the guard in
    // CheckSleep and do not start a second sleep.
    m_IsEnterSleep = true;
    m_NoActionTime = 0;
    const auto opening = AwaitableExtensions::OpenUIFormAsync(UIFormId::UISleepModeForm);
    if (co_await Settled(opening) != TaskStatus::Succeeded || !opening.Result()) {
        // A scene change ends the loading of forms. Without the form nobody could wake the game.
        m_IsEnterSleep = false;
        co_return;
    }
    m_FrameRate = GameEntry::Base().FrameRate();
    GameEntry::Base().SetFrameRate(kSleepFrameRate);
    const CameraComponent& cameras = GameEntry::Camera();
    m_HomeCameraActive = cameras.HomeCameraObj->IsActive();
    m_BattleCameraActive = cameras.BattleCameraObj->IsActive();
    cameras.HomeCameraObj->SetActive(false);
    cameras.BattleCameraObj->SetActive(false);
}

void InputModule::LeaveSleep()
{
    // Reads and clears the flag in one step, so a call without a sleep, or a second one, changes
    // nothing.
    if (!std::exchange(m_IsEnterSleep, false)) {
        return;
    }
    GameEntry::Base().SetFrameRate(m_FrameRate);
    // A scene that was entered during the sleep has switched its own camera on.
    const CameraComponent& cameras = GameEntry::Camera();
    if (!cameras.HomeCameraObj->IsActive() && !cameras.BattleCameraObj->IsActive()) {
        cameras.HomeCameraObj->SetActive(m_HomeCameraActive);
        cameras.BattleCameraObj->SetActive(m_BattleCameraActive);
    }
    UIExtension::CloseUIForm(UIFormId::UISleepModeForm);
}

void InputModule::CheckFinger(bool isTouch)
{
    // Each of these restarts the count, so MainTaskGuideTime has to pass in one unbroken stretch.
    if (isTouch || !UIHelper::OnlyMainForm() || GuideManager::Instance().IsGuiding()) {
        HideFinger();
        return;
    }
    m_NoTouchInMainForm += Time::UnscaledDelta();
    // The flag lets the event fire once per idle stretch. While IsShowClickTip refuses, the
    // question is repeated on each update, so a task that arrives later still gets its finger.
    if (!m_IsMaintaskFinger && m_NoTouchInMainForm >= static_cast<float>(MainTaskGuideTime) &&
        GetModule<MainTaskModule>().IsShowClickTip()) {
        m_IsMaintaskFinger = true;
        GameEntry::Event().Fire(ShowMainTaskFormFingerEventArgs::Create(true));
    }
}

void InputModule::HideFinger()
{
    m_NoTouchInMainForm = 0;
    if (std::exchange(m_IsMaintaskFinger, false)) {
        GameEntry::Event().Fire(ShowMainTaskFormFingerEventArgs::Create(false));
    }
}

} // namespace Vantor
