/*
 * Places a virtual camera by its target, offset, damping, bounds and confiner, and checks where
 * the brain then puts the real camera. The fixture sets a follow offset of 10 units back and a
 * field of view of 90 degrees, on which the expected positions rest.
 */
#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest()
    {
        m_Virtual.SetFollow(m_Target);
        m_Virtual.SetFollowOffset({0, 0, -10});
        m_Virtual.SetFieldOfView(90);
    }

    Vec3 Eye() const { return m_Camera.GetNode().Position(); }

    // Members are built in this order, so the rig must stand before the cameras that become its
    // children.
    Node& m_Target = Node::Create("target");
    Node& m_Rig = Node::Create("rig");
    Camera& m_Camera = Node::Create("Camera", m_Rig).Add<Camera>();
    CameraBrain& m_Brain = m_Camera.GetNode().Add<CameraBrain>();
    VirtualCamera& m_Virtual = Node::Create("VirtualCamera", m_Rig).Add<VirtualCamera>();
};

TEST_F(CameraRigTest, ShowsTheVirtualCameraAndItsShakeLeavesNoTrace)
{
    m_Virtual.GetNode().SetEulerAngles({80, 0, 0});
    m_Brain.SetFieldOfViewScale(1.25f);
    m_Target.SetPosition({3, 0, 4});
    Step();
    // The offset is added in world axes, so the pitch of 80 degrees does not swing the eye around
    // the target.
    EXPECT_EQ(Eye(), Vec3(3, 0, -6));
    EXPECT_NEAR(m_Camera.GetNode().EulerAngles().x, 80, 0.01f);
    EXPECT_EQ(m_Camera.FieldOfView(), 112.5f);

    m_Virtual.SetFollow(nullptr);
    m_Virtual.GetNode().SetPosition(Vec3(7));
    m_Virtual.SetNoiseAmplitude(20);
    Step();
    EXPECT_THAT(glm::distance(Eye(), Vec3(7)), testing::AllOf(testing::Gt(0.01f), testing::Lt(0.5f)));
    m_Virtual.SetNoiseAmplitude(0);
    Step();
    // Exact equality shows that the shake is not added to the virtual camera's own position.
    EXPECT_EQ(Eye(), Vec3(7));
}

TEST_F(CameraRigTest, DampingTrailsTheTargetButNeitherTheFirstLookNorAZoom)
{
    m_Virtual.SetDamping(0.2f);
    m_Target.SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Eye(), Vec3(5, 0, -10));
    m_Target.SetPosition({6, 0, 0});
    m_Virtual.SetTrackedOffset({0, 0, -30});
    Step();
    // After one step of 20 ms with a damping of 0.2, exp(-0.1) or about 0.905 of the move of 1 is
    // still to go. The tracked offset is not damped, so z is -40 at once.
    EXPECT_TRUE(Approximately(Eye(), {6 - std::exp(-0.1f), 0, -40}));
}

TEST_F(CameraRigTest, BoundsHoldTheFramedPointWhereverTheTargetGoesUntilTheyAreLifted)
{
    // The bounds have no depth, so z is held at 2 and the eye at -8 wherever the target stands.
    m_Virtual.SetFollowBounds(Bounds{{-1, 0, 2}, {1, 0, 2}});
    for (const Vec3& target : {Vec3(0, 0, 0), Vec3(5, 0, -3), Vec3(-0.5f, 0, 9)}) {
        m_Target.SetPosition(target);
        Step();
        EXPECT_EQ(Eye(), Vec3(std::clamp(target.x, -1.0f, 1.0f), 0, 2 - 10)) << target.x << "," << target.z;
    }
    m_Virtual.SetFollowBounds(std::nullopt);
    Step();
    EXPECT_EQ(Eye(), Vec3(-0.5f, 0, -1));
}

TEST_F(CameraRigTest, TheConfinerKeepsTheViewInsideAndCentresOneThatIsTooLarge)
{
    m_Virtual.GetNode().Add<CameraConfiner>().SetBoundingShape(Node::Create("edge").Add<BoxCollider2D>(Vec2(60, 40)));
    m_Target.SetPosition({2, 19, 0});
    Step();
    // At a distance of 10 and 90 degrees the view reaches 10 up and down. The box ends at 20, so
    // the eye stops at 10 though the target is at 19.
    EXPECT_TRUE(Approximately(Eye(), {2, 10, -10}));
    m_Virtual.SetTrackedOffset({0, 0, -30});
    Step();
    // The view now reaches 40 up and down, more than the box's 20, so y is centred; the width
    // still fits and x stays.
    EXPECT_TRUE(Approximately(Eye(), {2, 0, -40}));
}

} // namespace
} // namespace Vantor
