/*
 * Checks where rectangles end up on screen and how layout groups, fitters, labels and filled
 * images react to changes. The tests build small trees under the fixture's canvas, change one
 * thing, then compare positions or sizes with hand-computed numbers. Most readings follow a change
 * with no frame stepped in between, so a layout that only settles on the next frame would fail
 * here. Expected positions have their origin at the bottom left with y pointing up.
 */
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutGroups.h"
#include "Support/UITest.h"

namespace Vantor {
namespace {

class LayoutTest : public UITest {
protected:
    // The smallest local corner, taken to the screen: the bottom left one as long as the node is
    // neither turned nor mirrored.
    Vec2 CornerOf(const RectNode& node) { return node.LocalToScreen(node.LocalRect().min); }
};

TEST_F(LayoutTest, TheCanvasHoldsTheDesignOnEveryScreenShape)
{
    // Anchored to the canvas's top right and 50 units in from it, so the box touches that corner
    // exactly. A wrong canvas size or scale would move it away.
    RectNode& corner = Box(m_Canvas, "Corner", {}, {100, 100});
    corner.SetAnchors(Vec2(1), Vec2(1));
    corner.SetAnchoredPosition({-50, -50});

    // The factor is the smaller of the width and height ratios to a 750 x 1334 design, so the
    // design always fits. For 450 x 1000 these are 0.6 and about 0.75; 0.6 wins and the canvas
    // becomes 1000 / 0.6 = 1666.67 high.
    const struct {
        Vec2 screen, canvas;
    } cases[] = {{{375, 667}, {750, 1334}}, {{450, 1000}, {750, 1666.67f}}, {{1500, 2000}, {1000.5f, 1334}}};
    for (const auto& [screen, canvas] : cases) {
        Screen::SetSize(screen.x, screen.y);
        Step();
        const float factor = m_Canvas.Get<Canvas>()->ScaleFactor();
        EXPECT_THAT(m_Canvas.Size(), IsAt(canvas.x, canvas.y));
        EXPECT_THAT(corner.ScreenCenter(), IsAt(screen.x - 50 * factor, screen.y - 50 * factor));
        EXPECT_THAT(corner.ScreenToLocal(screen), IsAt(50, 50));
    }
}

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsAndKeepThemWhenMovedOrSized)
{
    RectNode& parent = Box(m_Canvas, "Parent", {100, 100}, {200, 100});
    RectNode& child = Box(parent, "Child", {}, {});
    child.Stretch();
    // Stretched, the child is as wide as its parent, 200. Setting 150 is kept as "50 less than the
    // parent", so a parent of 400 gives 350, while the height follows fully to 300.
    child.SetWidth(150);
    parent.SetSize({400, 300});
    EXPECT_THAT(child.Size(), IsAt(350, 300));

    child.SetLocalPosition({10, 20, 0});
    EXPECT_THAT(child.AnchoredPosition(), IsAt(10, 20));

    RectNode& dot = Box(parent, "Dot", {30, 40}, {10, 10});
    const Vec2 before = dot.ScreenCenter();
    // Changing the parent keeps the place on the screen. The anchored position is therefore
    // recomputed against the canvas and equals the old screen centre.
    dot.SetParent(m_Canvas);
    EXPECT_THAT(dot.AnchoredPosition(), IsAt(before.x, before.y));

    // The mirrored double scale makes 350 x 300 into 700 x 300, and the quarter turn swaps the
    // sides. The size must stay positive in spite of the negative scale.
    parent.SetLocalScale({-2, 1, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(child.RectIn(m_Canvas).Size(), IsAt(300, 700));
}

TEST_F(LayoutTest, ARowFollowsEveryChangeOfItsChildren)
{
    RectNode& row = Box(m_Canvas, "Row", {0, 0}, {300, 100});
    Attach<HorizontalLayoutGroup>(row, R"({"spacing": 10, "padding": [20, 0, 0, 0], "align": "Left"})");
    RectNode& a = Box(row, "A", {}, {50, 50});
    RectNode& b = Box(row, "B", {}, {30, 20});
    RectNode& c = Box(row, "C", {}, {40, 100});
    // Padding 20, A's 50 and a gap of 10 put B at 80. Across the row it is centred: (100 - 20) / 2
    // = 40.
    EXPECT_THAT(CornerOf(b), IsAt(80, 40));

    // The steps build on each other, so their order matters; the number is C's left edge after the
    // step. The first gives 20 + 60 + 10 + 30 + 10 = 130. With a flexible A in front, C is pushed
    // to the row's end: 300 - 40 = 260, then 200 - 40 = 160.
    const std::pair<std::function<void()>, float> changes[] = {
        {[&] { a.SetWidth(60); }, 130},
        {[&] { a.SetActive(false); }, 60},
        {[&] { a.SetActive(true); }, 130},
        {[&] { b.Add<LayoutElement>().SetIgnoreLayout(true); }, 90},
        {[&] { a.SetAsLastSibling(); }, 20},
        {[&] { Attach<LayoutElement>(a, R"({"flexible": 1})"), a.SetAsFirstSibling(); }, 260},
        {[&] { row.SetWidth(200), row.SetAnchoredPosition({100, 50}); }, 160},
        {[&] { a.Destroy(); }, 20},
    };
    for (const auto& [change, left] : changes) {
        change();
        EXPECT_THAT(CornerOf(c), IsAt(left, 0));
    }
    // Once the frames have run, no layout work may remain queued, not even for the destroyed
    // child.
    Step(2);
    EXPECT_THAT(Layout::Pending(), testing::IsEmpty());
}

TEST_F(LayoutTest, AGridWrapsAndItsFitterFollows)
{
    RectNode& grid = Box(m_Canvas, "Grid", {0, 0}, {230, 0});
    // With the pivot on the bottom edge, the fitted height grows upwards and the grid's bottom
    // stays at 0.
    grid.SetPivot({0.5f, 0});
    Attach<GridLayoutGroup>(grid, R"({"cellSize": [100, 50], "spacing": 10, "align": "Top"})");
    Attach<SizeFitter>(grid, R"({"height": true})");
    for (const char* name : {"A", "B", "C"}) {
        Box(grid, name, {}, {});
    }
    // Two cells and a gap take 210 of the 230, a third does not fit, so there are two lines: 50 +
    // 10 + 50 = 110. The spare 20 is split, which starts both lines at 10. The short last line
    // starts there too and is not centred by itself.
    EXPECT_EQ(grid.Height(), 110);
    EXPECT_THAT(CornerOf(*grid.Find("B").As<RectNode>()), IsAt(120, 60));
    EXPECT_THAT(CornerOf(*grid.Find("C").As<RectNode>()), IsAt(10, 0));
}

TEST_F(LayoutTest, ANewTextResizesTheColumnsAroundItAtOnce)
{
    RectNode& outer = Box(m_Canvas, "Outer", {}, {220, 0});
    RectNode& inner = Box(outer, "Inner", {}, {});
    for (RectNode* column : {&outer, &inner}) {
        Attach<VerticalLayoutGroup>(*column, R"({"padding": 5, "expandWidth": true, "fitHeight": true})");
    }
    auto& fitter = Attach<SizeFitter>(outer, R"({"height": true})");
    auto& label = Attach<Label>(Box(inner, "Text", {}, {}), R"({"wrap": true, "text": "One"})");
    // Two nested columns with a padding of 5 add 4 * 5 = 20 to the height and leave 220 - 20 = 200
    // as the width of the text.
    const float line = outer.Height() - 20;
    EXPECT_GT(line, 20);

    label.SetText("Enough words to need three lines or more of this narrow box");
    EXPECT_GT(outer.Height(), 2.5f * line);
    EXPECT_FLOAT_EQ(outer.Height(), label.Block().PreferredHeight(200) + 20);

    outer.SetActive(false);
    label.SetText("One");
    // Fits at the call, even though the column is inactive, so the height is back to one line
    // without showing it.
    fitter.FitNow();
    EXPECT_FLOAT_EQ(outer.Height(), line + 20);
}

TEST_F(LayoutTest, AKeyFollowsTheLanguageUntilATextIsSet)
{
    auto& hidden = Attach<Label>(Box(m_Canvas, "Hidden", {}, {}), R"({"key": "ok"})");
    auto& filled = Attach<Label>(Box(m_Canvas, "Filled", {}, {}), R"({"key": "ok"})");
    hidden.SetActive(false);
    // Setting a text drops the key, so the later resolver and refresh leave this label alone.
    filled.SetText("42");

    std::string language = "en";
    Label::SetKeyResolver([&](const std::string& key) { return language + ":" + key; });
    EXPECT_EQ(hidden.Text(), "en:ok");
    // The resolver reads this variable by reference, but labels keep what they resolved last. They
    // change only at RefreshKeys, which reaches inactive ones as well.
    language = "zh";
    Label::RefreshKeys();
    EXPECT_EQ(hidden.Text(), "zh:ok");
    EXPECT_EQ(filled.Text(), "42");
}

TEST_F(LayoutTest, FillsCoverTheirShareOfTheImage)
{
    auto& image = Attach<Image>(Box(m_Canvas, "Bar", {}, {100, 100}), R"({"kind": "Filled", "color": "red"})");
    // Sums the triangles' areas, each half the length of a cross product. This checks a fill
    // without knowing how its mesh is cut up, and the winding does not matter.
    const auto coveredArea = [&] {
        const Mesh& mesh = image.GetMesh();
        const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    };
    // The image covers 100 x 100 = 10000, so 0.375 gives 3750. An amount above 1 counts as full
    // and NaN as empty.
    const std::pair<float, float> cases[] = {{0.375f, 3750}, {0.75f, 7500}, {7, 10000}, {NAN, 0}};
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        image.SetFillMethod(method);
        for (const auto& [amount, area] : cases) {
            image.SetFillAmount(amount);
            EXPECT_NEAR(coveredArea(), area, 1) << EnumName(method) << " " << amount;
        }
    }
}

} // namespace
} // namespace Vantor
