/*
 * Exercises single widgets on a bare canvas with simulated fingers: the joystick, the red point
 * badge, the draggable button, the canvas order components and the raycast helpers. Each test
 * builds the nodes that its widget needs, attaches the widget with JSON settings or by its
 * registered name, and reads back what the widget did to the nodes. Node names matter, since
 * widgets and checks look children up by them.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixBusiness/UI/RedPoint/RedPointUI.h"
#include "HotfixBusiness/UI/Widgets/Joystick.h"
#include "HotfixCommon/Utility/InputExtension.h"
#include "Support/UITest.h"

namespace Vantor {
namespace {

class WidgetTest : public UITest {
protected:
    // A stick that rests at 200,200.
    Joystick& MakeStick(std::string_view fields)
    {
        // The area spans 0 to 400 on both axes, which puts its centre at 200,200. The children
        // must exist before the stick is attached.
        RectNode& area = Panel(m_Canvas, "Stick", {0, 0}, {400, 400});
        Node::Create<RectNode>("Direction", Node::Create<RectNode>("BackGround", area));
        Node::Create<RectNode>("Handle", area);
        return Attach<Joystick>(area, fields);
    }

    // Creating the component through the registry needs its name alone, not its header.
    static void AddByName(Node& node, std::string_view name) { node.Add(ClassRegistry::Get(name).Create<Behaviour>()); }
};

TEST_F(WidgetTest, TheStickFollowsItsSettings)
{
    // A pull of 38 is a full deflection, so -19 gives -0.5. With "dynamic" off, the rest stays the
    // origin: 238 - 19 = 219 lies 19 to the right of 200, which gives +0.5. The horizontal case
    // shows that the length is limited before the axis is dropped: (60, 80) becomes (0.6, 0.8) and
    // then (0.6, 0), not (1, 0).
    const struct {
        const char* fields;
        Vec2 pull; // from a press 38 to the right of its rest
        Vec2 direction;
    } cases[] = {
        {"{}", {0, 100}, {0, 1}},
        {"{}", {-19, 0}, {-0.5f, 0}},
        {R"({"dynamic": false})", {-19, 0}, {0.5f, 0}},
        {R"({"activatedAxis": "Horizontal"})", {60, 80}, {0.6f, 0}},
        {R"({"free": true})", {-90, 120}, {-0.6f, 0.8f}},
    };
    for (const auto& [fields, pull, direction] : cases) {
        Joystick& stick = MakeStick(fields);
        const Vec2 press(238, 200);
        Press(press);
        Move(press + pull);
        EXPECT_THAT(stick.GetDirect() * 10.0f, IsAt(direction.x * 10, direction.y * 10)) << fields;
        // The arrow has unit length in the direction of the pull, even when the stick is only half
        // deflected.
        EXPECT_THAT(stick.GetNode().Find("BackGround/Direction")->Up(),
                    IsAt(Normalized(direction).x, Normalized(direction).y));
        Release(press + pull);
        EXPECT_THAT(stick.GetDirect(), IsAt(0, 0));
        // The next case puts its stick on the same spot, so this one has to go first.
        stick.GetNode().Destroy();
    }
}

TEST_F(WidgetTest, TheStickBelongsToItsFirstFingerUntilItIsHidden)
{
    Joystick& stick = MakeStick("{}");
    Press({200, 200});
    Move({300, 200});
    // The second finger also lands inside the area, yet its press, move and release must leave the
    // first finger's direction alone.
    Press({50, 50}, 1);
    Move({50, 10}, 1);
    Release({50, 10}, 1);
    EXPECT_THAT(stick.GetDirect(), IsAt(1, 0));
    // No release arrives here, so hiding the stick has to end the drag by itself.
    stick.SetActive(false);
    EXPECT_FALSE(stick.IsDraging());
    EXPECT_THAT(stick.GetDirect(), IsAt(0, 0));
}

TEST_F(WidgetTest, ABadgeShowsTheSumBelowItsPathWhileItIsEnabled)
{
    using namespace RedPointConst;
    RedPointSystem& tree = RedPointSystem::Instance();
    tree.InitRedPointTreeNode();
    RectNode& badge = Box(m_Canvas, "Badge", {0, 0}, {30, 30});
    RectNode& dot = Box(badge, "ImgRed", {0, 0}, {30, 30});
    const Label& count = Box(dot, "TxtMCount", {0, 0}, {30, 30}).Add<Label>();
    Attach<RedPointUI>(badge, R"({"redPointKey": "Main.MainPartner", "showCount": true})");
    EXPECT_FALSE(dot.IsActive());

    std::vector<int> told;
    // Subscribing reports the current 0 at once. The first count reports 2, its repetition reports
    // nothing, and the button's 5 raises the sum to 7.
    tree.SubscribeNumChangeCallback(MainPartnerOverview,
                                    {&badge, [&](auto& node) { told.push_back(node.PointNum()); }});
    tree.SetRedPointCount(MainPartnerOverviewCellUpStar, 2);
    tree.SetRedPointCount(MainPartnerOverviewCellUpStar, 2);
    tree.SetRedPointCount(MainPartnerButton, 5);
    // None of these paths may change the observed sum, and an unknown or empty one must not fail.
    for (const char* path : {FurnaceBuy, Main, "Main.MainPartner.Nothing", ""}) {
        tree.SetRedPointCount(path, 1);
    }
    EXPECT_THAT(told, testing::ElementsAre(0, 2, 7));
    EXPECT_EQ(count.Text(), "7");

    badge.SetActive(false);
    tree.SetRedPointCount(MainPartner, 0);
    // A disabled badge misses the change and keeps its old dot; enabling it again brings it up to
    // date.
    EXPECT_TRUE(dot.IsActive());
    badge.SetActive(true);
    EXPECT_FALSE(dot.IsActive());
}

TEST_F(WidgetTest, ADraggedButtonSnapsToTheNearerSide)
{
    RectNode& button = Panel(m_Canvas, "Button", {0, 100}, {80, 80});
    AddByName(button, "DraggableButton");
    // The 80 wide button is dropped at x 440, right of the middle, and snaps to 710, which is half
    // its width from the right edge at 750. From 310 it goes to 40. The height of the drop is
    // kept.
    Drag({40, 140}, {440, 340});
    EXPECT_THAT(button.ScreenCenter(), IsAt(710, 340));
    Drag({710, 340}, {310, 340});
    EXPECT_THAT(button.ScreenCenter(), IsAt(40, 340));
}

TEST_F(WidgetTest, EffectsAreLiftedAboveTheirCanvas)
{
    m_Canvas.Get<Canvas>()->SetSortingOrder(100);
    RectNode& effect = Box(m_Canvas, "Effect", {0, 0}, {10, 10});
    const Renderer& sparks = Node::Create("Sparks", effect).Add<ParticleSystem>();
    AddByName(effect, "ResetCanvasOrder");
    AddByName(effect, "ResetParticleOrder");
    Step(2);
    // The results are relative to the parent's order of 100, with the particles one above the
    // effect's own canvas.
    EXPECT_EQ(effect.Get<Canvas>()->SortingOrder(), 102);
    EXPECT_EQ(sparks.SortingOrder(), 103);
}

TEST_F(WidgetTest, TouchesAreToldApartByTheNamesUnderThem)
{
    using namespace InputExtension;
    Panel(m_Canvas, "Joystick", {0, 0}, {100, 100});
    Panel(m_Canvas, "Button", {50, 0}, {50, 100});
    const auto tests = [](Vec2 point) {
        return std::array{IsRaycastUI(point, "Joy"), IsRaycastFilterUI(point, "Joy"),
                          IsRaycastFirstFilterUI(point, "Joy")};
    };
    // At x 20 only the joystick is hit. At x 70 the button lies on top of it, so a match exists
    // but is not the first hit. At x 200 nothing is hit.
    EXPECT_EQ(tests({20, 20}), (std::array{false, true, true}));
    EXPECT_EQ(tests({70, 20}), (std::array{true, true, false}));
    EXPECT_EQ(tests({200, 20}), (std::array{false, false, false}));
}

} // namespace
} // namespace Vantor
