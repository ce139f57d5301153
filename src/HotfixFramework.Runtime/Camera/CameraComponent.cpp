/*
 * Finds the battle's and the home's cameras below its own node and moves them on request. Battle
 * moves are tweens on the virtual camera's follow offset, angle, field of view or noise. The
 * home's look at a point is instead a routine that takes the camera off its followed target,
 * places it frame by frame and then gives the target back. Each frame the field of view is also
 * fitted to the screen's shape. The other methods rely on the references that OnCreate fills.
 */
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Format.h"
#include "Engine/UI/Canvas.h"
#include "HotfixCommon/Constant/Constant.h"
#include "Main.Runtime/Utility/Logger.h"

#include <utility>

namespace Vantor {
namespace {

using namespace Constant::BattleDefine;

constexpr float kHomeFieldOfView = 80;
constexpr float kShortestMove = 0.02f;

const Vec3 kDiveOffset{0, 0.5f, 0};
const Vec3 kDiveAngle{90, 0, 0};
constexpr float kRiseStart = 0.8f; // of the default offset

// A glide takes the longer the farther it goes, up to this distance.
constexpr float kLongGlideDistance = 20;
constexpr float kShortestGlide = 0.5f;
constexpr float kLongGlideExtra = 0.3f;
constexpr Seconds kLinger = 0.8s;

void CallIfSet(const CameraComponent::Action& action)
{
    if (action) {
        Guarded(action);
    }
}

} // namespace

VANTOR_CLASS(CameraComponent);

void CameraComponent::ActiveBattleCamera(bool active)
{
    // The exchange stores the new choice and gives the old one, so the cameras are touched only
    // when the two differ.
    if (std::exchange(activeMainCamera, active) != active) {
        MainCamera->SetEnabled(active);
        m_BattleBrain->SetEnabled(active);
        BattleVirtualCamera->SetEnabled(active);
    }
}

void CameraComponent::ActiveHomeCamera(bool active)
{
    if (std::exchange(activeHomeCamera, active) != active) {
        HomeCameraObj->SetActive(active);
    }
}

bool CameraComponent::IsObjectOnScreen(Vec3 pos) const
{
    const Vec3 point = MainCamera->WorldToViewportPoint(pos);
    // Viewport coordinates run from 0 to 1 across the screen. The test of z is needed because a
    // point behind the camera can also project into that range.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

Vec3 CameraComponent::GetWorldToUIPos(Vec3 uiPoint) const
{
    const Vec2 onScreen = UICamera->WorldToScreenPoint(uiPoint);
    // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
    return MainCamera->ScreenToWorldPoint({onScreen, -TranMainCam->Position().z});
}

void CameraComponent::ChangeBattleFOV(float changeFov, float duration)
{
    // The change is relative to the present value and stays: from 60 degrees, a change of -10 ends
    // at 50.
    const float from = BattleVirtualCamera->FieldOfView();
    Tweens::Value(this, from, from + changeFov, Seconds(duration),
                  [this](float degrees) { BattleVirtualCamera->SetFieldOfView(degrees); });
}

void CameraComponent::ShakeCamera(float intensity, float duration)
{
    // The amplitude starts at full strength and fades to 0 over the duration, which ends the
    // shake. The frequency stays at 1, which has no effect without amplitude.
    BattleVirtualCamera->SetNoiseAmplitude(intensity);
    BattleVirtualCamera->SetNoiseFrequency(1);
    Tweens::Value(this, intensity, 0, Seconds(duration),
                  [this](float gain) { BattleVirtualCamera->SetNoiseAmplitude(gain); });
}

void CameraComponent::ChangeFollowOffset(bool isDef, float changeTime, bool isFight, bool isHome)
{
    if (!isFight) {
        return;
    }
    const Vec3 target = isDef ? CameraOffsetDefault : CameraOffsetHeight;
    // An earlier move from this method is stopped first, or it would go on writing the same offset
    // and pull against the new one. Moves shorter than 0.02 seconds are made at once.
    m_CameraTween.Kill();
    if (changeTime < kShortestMove) {
        BattleVirtualCamera->SetFollowOffset(target);
    } else {
        m_CameraTween = MoveFollowOffset(target, changeTime).SetEase(Ease::Linear);
    }
}

void CameraComponent::BattleToHome(float time, Action complete)
{
    MoveFollowOffset(kDiveOffset, time);
    Tweens::LocalRotate(BattleVirtualCamera->GetNode(), kDiveAngle, Seconds(time)).OnComplete(this, [this, complete] {
        CallIfSet(complete);
        // The dive leaves the camera looking straight down. The battle's angle is put back here
        // because BackToBattle animates the offset only.
        BattleVirtualCamera->GetNode().SetLocalEulerAngles(CameraAngle);
    });
}

void CameraComponent::BackToBattle(float time, Action complete)
{
    // The rise starts close to its end: with a default offset of (0, 10, -10) it would begin at
    // (0, 8, -8).
    BattleVirtualCamera->SetFollowOffset(kRiseStart * CameraOffsetDefault);
    MoveFollowOffset(CameraOffsetDefault, time).OnComplete(this, [complete] { CallIfSet(complete); });
}

void CameraComponent::SetFollowHomeVirtualCamera(Ref<Node> target)
{
    HomeVirtualCamera->SetFollow(target);
    HomeVirtualCamera->SetFieldOfView(kHomeFieldOfView);
}

void CameraComponent::MoveToTargetSmooth(Vec3 targetPosition, Action onComplete)
{
    MoveToTargetSmooth([targetPosition] { return targetPosition; }, std::move(onComplete));
}

void CameraComponent::MoveToTargetSmooth(std::function<Vec3()> targetPosition, Action onComplete)
{
    LookAndReturn(std::move(targetPosition), std::move(onComplete));
}

void CameraComponent::ZoomInToScene(float start, float end, float time, Action onComplete)
{
    // In the middle of another zoom the present offset is not the one to return to.
    if (!m_ZoomTween.IsPlaying()) {
        m_OffsetBeforeZoom = HomeVirtualCamera->TrackedOffset();
    }
    const auto setDepth = [this](float z) { HomeVirtualCamera->SetTrackedOffset({0, 0, z}); };
    setDepth(start);
    m_ZoomTween = Tweens::Value(this, start, end, Seconds(time), setDepth).OnComplete(this, [this, onComplete] {
        // The offset is back before the callback runs, so the callback finds the view as it was
        // before the zoom.
        HomeVirtualCamera->SetTrackedOffset(m_OffsetBeforeZoom);
        CallIfSet(onComplete);
    });
}

void CameraComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    UICamera = ScreenCanvas::UICamera();

    BattleCameraObj = GetNode().Find("CameraBattle");
    TranMainCam = BattleCameraObj->Find("Camera");
    MainCamera = TranMainCam->Get<Camera>();
    m_BattleBrain = TranMainCam->Get<CameraBrain>();
    BattleVirtualCamera = BattleCameraObj->Find("VirtualCamera")->Get<VirtualCamera>();
    // FitToScreen writes to m_BattleBrain, so the brain must have been found by now, and it sets
    // the scale that the next line uses.
    FitToScreen();
    MainCamera->SetFieldOfView(MainCamera->FieldOfView() * m_CamFitScale);

    HomeCameraObj = GetNode().Find("CameraHome");
    HomeCamera = HomeCameraObj->GetInChildren<Camera>();
    HomeVirtualCamera = HomeCameraObj->GetInChildren<VirtualCamera>();
    HomeConfiner = HomeCameraObj->GetInChildren<CameraConfiner>();
}

void CameraComponent::OnFrame()
{
    FitToScreen(); // a window may be resized
    if (GetInput().WasKeyPressed(Key{'v'})) {
        Logger::Error(Format("view: {0}", MainCamera->FieldOfView()));
    }
}

void CameraComponent::FitToScreen()
{
    const Vec2 screen = Screen::Size();
    // The screen's height is worked out at the design's width. If that is 1.25 times the design
    // height, the scale is 1.25; a screen that is wider in proportion than the design keeps 1, so
    // the view is never narrowed.
    const double height = std::nearbyint(static_cast<double>(ScreenCanvas::kDesignWidth / screen.x * screen.y));
    m_CamFitScale = std::max(1.0f, static_cast<float>(height) / ScreenCanvas::kDesignHeight);
    m_BattleBrain->SetFieldOfViewScale(m_CamFitScale);
}

Tween CameraComponent::MoveFollowOffset(Vec3 to, float time)
{
    return Tweens::Property(BattleVirtualCamera, &VirtualCamera::FollowOffset, &VirtualCamera::SetFollowOffset, to,
                            Seconds(time));
}

Routine CameraComponent::LookAndReturn(std::function<Vec3()> target, Action onComplete)
{
    const Ref<Node> followed = HomeVirtualCamera->Follow();
    // While a target is followed, the camera's position is not ours to set, so following is off
    // until the glide back has ended.
    HomeVirtualCamera->SetFollow(nullptr);
    const Vec3 origin = HomeVirtualCamera->GetNode().Position();
    // Only x and y come from the target, and z stays that of the start, so the look does not
    // change the depth. The captured references stay valid because this routine outlasts the glide
    // that uses them.
    const auto look = [&target, &origin] { return Vec3(Vec2(target()), origin.z); };
    // A distance of 10 gives 0.5 + 0.3 * 0.5 = 0.65 seconds; from 20 on it stays at 0.8. The way
    // back takes the same time, even if the target has moved.
    const float duration =
        kShortestGlide + kLongGlideExtra * std::min(glm::distance(origin, look()) / kLongGlideDistance, 1.0f);

    co_await Glide(origin, look, duration);
    for (float lingered = 0; lingered < static_cast<float>(kLinger.count());) {
        // The position is set again each frame, so that a moving target stays in view during the
        // linger.
        HomeVirtualCamera->GetNode().SetPosition(look());
        lingered += Time::Delta();
        co_await NextFrame();
    }
    const Vec3 seen = HomeVirtualCamera->GetNode().Position();
    // Back to where the followed target is framed now, rather than where it was: one who walked on during the look
    // would else be lost at the edge until the camera caught up with him.
    const VirtualCamera& camera = *HomeVirtualCamera;
    co_await Glide(
        seen,
        [&camera, followed, origin] {
            return followed
                       ? Vec3(Vec2(followed->Position() + camera.FollowOffset() + camera.TrackedOffset()), origin.z)
                       : origin;
        },
        duration);
    if (followed) {
        HomeVirtualCamera->SetFollow(followed);
    }
    CallIfSet(onComplete);
}

Routine CameraComponent::Glide(Vec3 from, std::function<Vec3()> to, float duration)
{
    for (float elapsed = 0; elapsed < duration;) {
        // The end point is asked for each frame, so the path bends towards a moving target.
        // Halfway through the time, the camera is midway between `from` and where the target is
        // now.
        HomeVirtualCamera->GetNode().SetPosition(glm::mix(from, to(), elapsed / duration));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops short of the full fraction, so this puts the camera exactly on the end point.
    // A duration of 0 skips the loop and jumps here.
    HomeVirtualCamera->GetNode().SetPosition(to());
}

} // namespace Vantor
