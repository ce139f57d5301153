/*
 * Checks the battle and home cameras: following a target, fitting tall screens, and timed moves
 * that may interrupt each other. Tests start moves on the camera component, advance time to points
 * between their ends, and compare offsets, angles and focus with the resting values. A new move
 * has to take over from a running one without leaving a trace of it.
 */
#include "Engine/Render/Screen.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

struct CameraTest : GameEntryTest {
    CameraComponent& camera = GameEntry::Camera();
    VirtualCamera& battle = *camera.BattleVirtualCamera;
    VirtualCamera& home = *camera.HomeVirtualCamera;
    Node& target = Node::Create("Target");
};

TEST_F(CameraTest, TheBattleCameraFollowsItsTargetAndFitsTallScreens)
{
    const Vec3 ship{1000, 0, 1000};
    target.SetPosition(ship);
    camera.SetBattleFollow(target);
    Screen::SetSize(1080, 1920);
    Step();
    EXPECT_EQ(camera.CamFitScale(), 1);
    EXPECT_TRUE(camera.IsObjectOnScreen(ship));
    EXPECT_FALSE(camera.IsObjectOnScreen(ship + kRight * 30.0f));

    Screen::SetSize(1080, 2400);
    Step();
    // The view widens from 80 to about 99.97 degrees. The factor 1667 / 1334 is close to the
    // growth in height, 2400 / 1920 = 1.25.
    EXPECT_FLOAT_EQ(camera.MainCamera->FieldOfView(), 80 * 1667.0f / 1334);

    // Only a change of the choice counts.
    camera.ActiveBattleCamera(false);
    // The camera is enabled behind the component's back. Repeating the same choice must not
    // disable it again.
    camera.MainCamera->SetEnabled(true);
    camera.ActiveBattleCamera(false);
    EXPECT_TRUE(camera.MainCamera->IsEnabled());
    EXPECT_FALSE(camera.BattleVirtualCamera->IsEnabled());
}

TEST_F(CameraTest, TheLatestOffsetWins)
{
    camera.ChangeFollowOffset(false, 1, true, false);
    Advance(500ms);
    EXPECT_NEAR(battle.FollowOffset().z, -5, 0.01);
    camera.ChangeFollowOffset(true, 0.019f, true, false);
    // This change takes no time and arrives before the short one above has run a frame, which must
    // not overwrite it later.
    camera.ChangeFollowOffset(false, 0, false, true);
    Advance(1s);
    EXPECT_EQ(battle.FollowOffset(), Vec3(0, 15, -2));
}

TEST_F(CameraTest, MovesLeaveTheCamerasAsTheyFoundThem)
{
    int completed = 0;
    const auto count = [&] { ++completed; };
    camera.BattleToHome(1, count);
    camera.ShakeCamera(2, 0.3f);
    camera.ZoomInToScene(-5, 0, 0.5f, count);
    Advance(200ms);
    // The first zoom has run 0.2 s of its 0.5 s when this one replaces it. Its callback must still
    // come, or the count below would be 3 and a waiting caller would hang.
    camera.ZoomInToScene(0, -30, 1, count);
    Advance(1100ms);
    camera.BackToBattle(0.5f, count);
    Advance(600ms);
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(home.TrackedOffset(), Vec3(0));
    EXPECT_EQ(battle.NoiseAmplitude(), 0);
    EXPECT_EQ(battle.FollowOffset(), Vec3(0, 15, -2));
    EXPECT_NEAR(battle.GetNode().LocalEulerAngles().x, 80, 0.01);
}

TEST_F(CameraTest, ALookGlidesThereLingersAndFollowsAgain)
{
    bool isBack = false;
    camera.SetFollowHomeVirtualCamera(target);
    Step();
    const Vec3 origin = camera.GetCamFocusPos();
    camera.MoveToTargetSmooth({40, 0, 7}, [&] { isBack = true; });
    Advance(1200ms);
    // The look moves along x only: the focus keeps its own z and ignores the 7.
    EXPECT_EQ(camera.GetCamFocusPos(), Vec3(40, 0, origin.z));
    Advance(1100ms);
    EXPECT_FALSE(isBack);
    // The look is not over at 2.3 s but is at 2.5 s, with the target followed again.
    Advance(200ms);
    EXPECT_TRUE(isBack);
    EXPECT_EQ(home.Follow(), &target);
}

TEST_F(CameraTest, ALookComesBackToWhereTheTargetHasWalked)
{
    camera.SetFollowHomeVirtualCamera(target);
    Step();
    const Vec3 origin = camera.GetCamFocusPos();
    camera.MoveToTargetSmooth({40, 0, 7}, {});
    Advance(1200ms);
    // The target walks while the camera is away, so the way back must aim at its present place and
    // not at the remembered origin.
    target.SetPosition(target.Position() + Vec3(-6, 3, 0));
    Advance(1300ms);
    EXPECT_LT(glm::distance(camera.GetCamFocusPos(), origin + Vec3(-6, 3, 0)), 0.01f);
}

} // namespace
} // namespace Vantor
