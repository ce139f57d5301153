#pragma once

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Base/FrameworkComponent.h"

#include <functional>

namespace Vantor {

class CameraBrain;

// What the home's map needs of the camera.
class ICameraController {
public:
    virtual ~ICameraController() = default;

    // Glides to a point, lingers there and glides back.
    virtual void MoveToTargetSmooth(Vec3 targetPosition, std::function<void()> onComplete) = 0;
};

// The cameras of the battle and of the home, and the moves that the game asks of them. Times are seconds of game time.
// The component outlives its callers: wrap a callback that captures one in WhileAlive.
class CameraComponent final : public FrameworkComponent, public ICameraController {
public:
    using Action = std::function<void()>;

    void LoadConfig() {}

    // Both start switched on. Only a change of the choice is applied, so a repeated call leaves the cameras alone.
    void ActiveBattleCamera(bool active);
    void ActiveHomeCamera(bool active);

    // What the battle's field of view is multiplied by, so that a tall screen sees as far to the sides.
    float CamFitScale() const { return m_CamFitScale; }

    // ---- Battle

    void SetBattleFollow(Ref<Node> target) { BattleVirtualCamera->SetFollow(target); }
    bool IsObjectOnScreen(Vec3 pos) const;
    // The point of the battle that lies behind a point of the UI.
    Vec3 GetWorldToUIPos(Vec3 uiPoint) const;
    void ChangeBattleFOV(float changeFov, float duration);
    void ShakeCamera(float intensity, float duration);
    // Moves to the default offset or to the raised one. Does nothing unless `isFight`.
    void ChangeFollowOffset(bool isDef, float changeTime, bool isFight, bool isHome);
    // Dives onto the ship, and rises from it again.
    void BattleToHome(float time, Action complete = {});
    void BackToBattle(float time, Action complete = {});

    // ---- Home

    void SetFollowHomeVirtualCamera(Ref<Node> target);
    void SetBoundingShape(Ref<Collider2D> collider2D) { HomeConfiner->SetBoundingShape(collider2D); }
    Vec3 GetCamFocusPos() const { return HomeCamera->GetNode().LocalPosition(); }
    void MoveToTargetSmooth(Vec3 targetPosition, Action onComplete) override;
    // The same look at a point that is worked out again each frame, such as one that frames a walker too.
    void MoveToTargetSmooth(std::function<Vec3()> targetPosition, Action onComplete);
    // From one depth to another, of which the lower is the farther; then the view is as before.
    void ZoomInToScene(float start, float end, float time, Action onComplete = {});

    Ref<Camera> MainCamera; // the battle's
    Ref<Camera> UICamera;
    Ref<Camera> HomeCamera;
    Ref<Node> BattleCameraObj;
    Ref<Node> HomeCameraObj;
    Ref<Node> TranMainCam;
    Ref<VirtualCamera> BattleVirtualCamera;
    Ref<VirtualCamera> HomeVirtualCamera;
    Ref<CameraConfiner> HomeConfiner;

private:
    void OnCreate() override;
    void OnFrame() override;
    void FitToScreen();
    Tween MoveFollowOffset(Vec3 to, float time);
    Routine LookAndReturn(std::function<Vec3()> target, Action onComplete);
    // To a point that may move meanwhile.
    Routine Glide(Vec3 from, std::function<Vec3()> to, float duration);

    bool activeMainCamera = true;
    bool activeHomeCamera = true;
    Ref<CameraBrain> m_BattleBrain;
    float m_CamFitScale = 1;
    Tween m_CameraTween;
    Tween m_ZoomTween;
    Vec3 m_OffsetBeforeZoom{0};
};

} // namespace Vantor
