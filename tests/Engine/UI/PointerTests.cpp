/*
 * Checks which graphics a point hits and which pointer calls the controls under it receive. Small
 * behaviours write their calls into one shared list, which a test empties each time it reads it,
 * so an expectation covers just the steps since the last reading. Hit tests instead return the
 * names under a point, front to back, and in two tests a captured picture must agree with the
 * drawing order or fading. Points are in screen pixels with y pointing up.
 */
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Offscreen.h"
#include "Support/UITest.h"

#include <utility>

namespace Vantor {
namespace {

using testing::ElementsAre;

// Global because the behaviours are created by their nodes and know nothing of the fixture.
// Entries left unread would turn up in the next reading, even in another test.
std::vector<std::string> g_Heard;

struct Listener : Behaviour {
    void Note(const std::string& what) const { g_Heard.push_back(GetNode().Name() + " " + what); }
};

struct Clickable final : Listener, IPressHandler, IClickHandler {
    void HandlePointerDown(const PointerEvent&) override { Note("down"); }
    void HandlePointerUp(const PointerEvent&) override { Note("up"); }
    void HandlePointerClick(const PointerEvent&) override { Note("click"); }
};

struct Draggable final : Listener, IDragHandler {
    void HandleBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Notes the movement since the previous call, not since the press: 60 pixels in two steps give
    // "drag 30" twice.
    void HandleDrag(const PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
    void HandleEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Hoverable final : Listener, IHoverHandler {
    void HandlePointerEnter(const PointerEvent&) override { Note("enter"); }
    void HandlePointerExit(const PointerEvent&) override { Note("exit"); }
};

struct ImageWithHole final : Image {
    // Refuses points in the left part of the screen, so a hit needs both the rectangle and this
    // test to agree.
    bool AcceptsTouch(Vec2 point, Ref<Camera>) const override { return point.x > 50; }
};

class PointerTest : public UITest {
protected:
    // Hands over the list and leaves an empty one behind in one go.
    static std::vector<std::string> Heard() { return std::exchange(g_Heard, {}); }

    static std::string HitsAt(Vec2 point)
    {
        std::string names;
        for (const Ref<Node>& node : RayCastUI(point)) {
            names += (names.empty() ? "" : " ") + node->Name();
        }
        return names;
    }
};

TEST_F(PointerTest, WhatIsHitFirstIsWhatIsSeenThroughNestedCanvasesAndMasks)
{
    const auto paint = [](RectNode& node, Color color) -> RectNode& {
        node.Get<Image>()->SetColor(color);
        return node;
    };
    RectNode& upper = paint(Panel(m_Canvas, "Upper", {0, 0}, {100, 100}), {1, 0, 0, 1});
    // Overriding the sorting lifts this canvas above its later siblings. Inner below has the
    // higher order, 30000, but does not override, so that number has no effect and it stays in its
    // parent's order.
    Attach<Canvas>(upper, R"({"overrideSorting": true, "order": 25000})");
    RectNode& window = Box(m_Canvas, "Window", {0, 0}, {300, 300});
    window.Add<RectMask>();
    RectNode& inner = Box(window, "Inner", {0, 0}, {600, 200});
    Attach<Canvas>(inner, R"({"order": 30000})");
    Attach<Mask>(inner);
    paint(Panel(inner, "Wide", {0, 0}, {700, 700}), {0, 1, 0, 1});
    RectNode& escaped = paint(Panel(inner, "Escaped", {400, 0}, {100, 100}), {0, 0, 1, 1});
    // An own sorting also takes the canvas out of the masks above it: it lies at x 400 to 500,
    // outside the 300 wide window, and is still seen and hit.
    Attach<Canvas>(escaped, R"({"overrideSorting": true, "order": -1})");
    paint(Panel(m_Canvas, "Later", {150, 150}, {20, 20}), {1, 1, 0, 1});

    // Wide is 700 x 700 but shows only where both masks overlap, 300 x 200. So (250, 250) fails at
    // the inner mask and (350, 50) at the window. Black means that nothing was drawn.
    const struct {
        Vec2 point;
        const char* hits;
        Pixel seen;
    } cases[] = {
        {{50, 50}, "Upper Wide", {255, 0, 0, 255}},
        {{160, 160}, "Later Wide", {255, 255, 0, 255}},
        {{250, 50}, "Wide", {0, 255, 0, 255}},
        {{250, 250}, "", {0, 0, 0, 255}},
        {{350, 50}, "", {0, 0, 0, 255}},
        {{450, 50}, "Escaped", {0, 0, 255, 255}},
    };
    const Bitmap picture = Offscreen().Capture();
    for (const auto& [point, hits, seen] : cases) {
        EXPECT_EQ(HitsAt(point), hits);
        // The picture's rows count from the top, the points from the bottom.
        EXPECT_EQ(picture.At(point.x, picture.height - point.y), seen) << hits;
    }
}

TEST_F(PointerTest, GroupsFadeNestedCanvasesAndCanLetTouchesThrough)
{
    RectNode& form = Box(m_Canvas, "Form", {}, {100, 100});
    RectNode& top = Panel(form, "Top", {}, {100, 100});
    top.Get<Image>()->SetColor({1, 0, 0, 1});
    Attach<Canvas>(top, R"({"overrideSorting": true})");
    Attach<CanvasGroup>(top, R"({"alpha": 0.5})");
    auto& group = Attach<CanvasGroup>(form, R"({"alpha": 0.5})");

    const Bitmap picture = Offscreen().Capture();
    // The two groups multiply, also across a canvas with its own sorting: 255 * 0.5 * 0.5 is about
    // 64.
    EXPECT_NEAR(picture.At(50, picture.height - 50).r, 64, 2);
    // Being invisible does not stop touches. Only the switch for blocking does, and it reaches
    // through the nested canvas and its own group.
    group.SetAlpha(0);
    EXPECT_EQ(HitsAt({50, 50}), "Top");
    group.SetBlocksTouches(false);
    EXPECT_EQ(HitsAt({50, 50}), "");
}

TEST_F(PointerTest, HitsFollowScaleRotationAndAGraphicsOwnTest)
{
    RectNode& bar = Panel(m_Canvas, "Bar", {0, 190}, {400, 20});
    // The bar's centre is (200, 200). Turned and at half length it covers y 100 to 300 and x 190
    // to 210, so 290 hits and 310 misses. The zero z scale must not disturb the test in the plane.
    bar.SetLocalEulerAngles({0, 0, 90});
    bar.SetLocalScale({-0.5f, 1, 0});
    EXPECT_EQ(HitsAt({200, 290}), "Bar");
    EXPECT_EQ(HitsAt({200, 310}), "");
    EXPECT_EQ(HitsAt({290, 200}), "");
    // A scale of zero cannot be inverted; such a node is simply not hit.
    bar.SetLocalScale(Vec3(0));
    EXPECT_EQ(HitsAt({200, 200}), "");

    Box(m_Canvas, "Cover", {}, {100, 100}).Add<ImageWithHole>();
    EXPECT_EQ(HitsAt({40, 40}), "");
    EXPECT_EQ(HitsAt({60, 40}), "Cover");
}

TEST_F(PointerTest, ACanvasInTheWorldIsTouchedThroughItsCameraAndBelowTheScreen)
{
    Node& eye = Node::Create("Eye");
    eye.SetPosition({3, 10, -10});
    eye.LookAt(Vec3(0));
    RectNode& sign = Node::Create<RectNode>("Sign");
    sign.SetSize({200, 100});
    // Brings 200 x 100 units down to 2 x 1 in the world, a size that suits a camera some 14 away.
    sign.SetLocalScale(Vec3(0.01f));
    sign.Add<Image>();
    Canvas& canvas = Attach<Canvas>(sign, R"({"order": 5})");
    canvas.SetCamera(eye.Add<Camera>());

    // Half the sign is 100 units wide, so a local x of 95 lies inside and 105 outside. Projecting
    // local points spares the test from computing the perspective.
    const Vec2 inside = sign.LocalToScreen({95, 45});
    EXPECT_EQ(HitsAt(inside), "Sign");
    EXPECT_EQ(HitsAt(sign.LocalToScreen({105, 45})), "");
    // The screen's canvas comes first although the sign's canvas has order 5: a canvas seen
    // through a camera lies behind it.
    Panel(m_Canvas, "Form", {}, m_Canvas.Size());
    EXPECT_EQ(HitsAt(inside), "Form Sign");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneControl)
{
    RectNode& a = Box(m_Canvas, "A", {0, 0}, {100, 100});
    a.Add<Clickable>();
    Panel(a, "Icon", {0, 0}, {50, 100});
    Panel(a, "Face", {50, 0}, {50, 100});
    Panel(m_Canvas, "B", {100, 0}, {100, 100}).Add<Clickable>();

    // Icon and Face handle nothing themselves, so press and release both go up to A and make a
    // click, even 80 pixels apart. Ending on B gives A its "up" but no click to either.
    Drag({10, 50}, {90, 50});
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));
    Drag({10, 50}, {150, 50});
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));

    Press({10, 50}, 0);
    Tap({150, 50}, 1);
    // Losing the focus ends the open press without a click. The real release that follows must add
    // nothing, or "A click" would appear.
    m_App.focusChanged(false);
    Step();
    Release({10, 50}, 0);
    EXPECT_THAT(Heard(), ElementsAre("A down", "B down", "B up", "B click", "A up"));

    Press({10, 50});
    // A control destroyed while pressed gets no further calls.
    a.Destroy();
    Step();
    Release({10, 50});
    EXPECT_THAT(Heard(), ElementsAre("A down"));
}

TEST_F(PointerTest, ADragEndsAfterTheClickAndTakesThePressFromAChild)
{
    RectNode& list = Panel(m_Canvas, "List", {0, 0}, {400, 100});
    list.Add<Draggable>();
    list.Add<Clickable>();
    Panel(list, "Row", {200, 0}, {200, 100}).Add<Clickable>();

    // The list itself was pressed, so it is clicked in spite of the drag, and the end comes last.
    // A handler can thus still see in its click that a drag is under way.
    Drag({10, 50}, {70, 50}, 2);
    EXPECT_THAT(Heard(), ElementsAre("List down", "List begin", "List drag 30", "List drag 30", "List up", "List click",
                                     "List end"));
    // When the drag begins, the row loses its press: it gets "up" at once and no click at the
    // release.
    Drag({210, 50}, {270, 50}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Row down", "List begin", "Row up", "List drag 60", "List end"));
    // Eight pixels are too few to begin a drag, so the row keeps its press and is clicked.
    Drag({210, 50}, {218, 50}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Row down", "Row up", "Row click"));
}

TEST_F(PointerTest, TheMouseHoversAndALiftedFingerDoesNot)
{
    RectNode& card = Panel(m_Canvas, "Card", {0, 0}, {200, 100});
    card.Add<Hoverable>();
    Panel(card, "Icon", {0, 0}, {100, 100}).Add<Hoverable>();

    // The parent is entered before the child and left after it. Tapping with the mouse does not
    // end the hover, as the mouse is still there afterwards.
    Move({150, 50}, MousePointerId());
    Tap({50, 50}, MousePointerId());
    EXPECT_THAT(Heard(), ElementsAre("Card enter", "Icon enter"));
    Move({500, 50}, MousePointerId());
    EXPECT_THAT(Heard(), ElementsAre("Icon exit", "Card exit"));
    Tap({150, 50});
    EXPECT_THAT(Heard(), ElementsAre("Card enter", "Card exit"));
}

TEST_F(PointerTest, KeysAndTouchesAreKnownWhateverTheUIDoes)
{
    Input& input = GetInput();
    input.KeyDown(Key{'g'});
    Step();
    EXPECT_TRUE(input.WasKeyPressed(Key{'g'}));
    // A second key down without a key up is a repeat: the key stays held but does not count as
    // pressed again.
    input.KeyDown(Key{'g'});
    Step();
    EXPECT_FALSE(input.WasKeyPressed(Key{'g'}));
    EXPECT_TRUE(input.IsAnythingHeld());

    input.KeyUp(Key{'g'});
    // Down and up arrive within one frame. The touch must still count as held for that frame, or
    // code that asks once per frame would miss it.
    input.PointerDown(0, {});
    input.PointerUp(0, {});
    Step();
    EXPECT_TRUE(input.IsAnythingHeld());
    Step();
    EXPECT_FALSE(input.IsAnythingHeld());
}

} // namespace
} // namespace Vantor
