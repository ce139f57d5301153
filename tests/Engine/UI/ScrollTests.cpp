/*
 * Drives scrolling views by drags, wheel and scrollbar, and checks which cells the recycling ones
 * keep open. A probe on the cell template writes its init, open and close into a shared list that
 * is emptied on reading. Views start with no items and a provider that takes cells from that
 * template; setting a count then opens the visible ones within the call. Offsets count from the
 * content's start, while cell centres are screen positions in a 300 x 250 viewport.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Engine/UI/RecyclingView.h"
#include "Engine/UI/Slider.h"
#include "Support/UITest.h"

#include <utility>

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> g_Steps;

struct ItemProbe final : Behaviour, IRecyclingItem {
    void OnInit(const UserData&) override { g_Steps.push_back("init"); }
    // Stores the index while noting it, because closing is not told which index it was.
    void OnOpen(const UserData& index) override { g_Steps.push_back(fmt::format("open {}", shown = *index.As<int>())); }
    void OnClose(bool, const UserData&) override { g_Steps.push_back(fmt::format("close {}", shown)); }

    int shown = -1;
};

// Registers the class so that the template in MakeView can name it as text.
VANTOR_CLASS(ItemProbe);

class ScrollTest : public UITest {
protected:
    // 300 x 250 at the screen's bottom left corner, with cells of 100 x 100.
    template <typename View>
    View& MakeView(std::string_view fields)
    {
        RectNode& node = Build(R"({"class": "RectNode",
            "fields": {"size": [300, 250], "anchorMin": 0, "anchorMax": 0, "pivot": 0},
            "cells": [{"name": "Cell", "class": "RectNode", "fields": {"size": 100},
                       "behaviours": [{"class": "Image"}, {"class": "ItemProbe"}]}]})");
        View& view = Attach<View>(node, fields);
        // With a count of 0 nothing is opened yet, so the first steps a test sees come from its
        // own SetCount.
        view.Init(0, [&view](int index) { return &view.NewCell("Cell", index); });
        return view;
    }

    static std::vector<std::string> Steps() { return std::exchange(g_Steps, {}); }
    static Vec2 CenterOf(const RecyclingView& view, int index)
    {
        return view.ShownCell(index)->GetRect().ScreenCenter();
    }

    static std::vector<int> Shown(const RecyclingView& view)
    {
        std::vector<int> indexes;
        for (const Ref<RecyclingCell>& cell : view.ShownCells()) {
            indexes.push_back(cell->Index());
        }
        return indexes;
    }
};

TEST_F(ScrollTest, AViewGlidesAfterAFlickAndSpringsBackFromItsEnd)
{
    RectNode& window = Box(m_Canvas, "Window", {}, {300, 400});
    // 5000 high and placed at -4600, its top meets the window's top at 400. That is offset 0, and
    // the largest offset is 5000 - 400 = 4600.
    RectNode& content = Box(window, "Content", {0, -4600}, {300, 5000});
    // Has to exist before the view, which looks its scrollbar up by name.
    auto& bar = Attach<Scrollbar>(Box(m_Canvas, "Bar", {}, {}));
    auto& view = Attach<ScrollView>(window, R"({"scrollbar": "Bar"})");

    Drag({100, 100}, {150, 300});
    EXPECT_GT(view.Offset().y, 200);
    ASSERT_TRUE(StepUntil([&] { return !view.IsMoving(); }));
    EXPECT_GT(view.Offset().y, 500);
    // The drag also went 50 to the side, but the content is no wider than the window, so it
    // returns to the middle.
    EXPECT_NEAR(content.ScreenCenter().x, 150, 0.01f);
    EXPECT_NEAR(bar.Value(), view.Offset().y / 4600, 0.001f);

    bar.SetValue(0);
    // Pulls 380 beyond the start. The view gives way only partly, hence an offset between -200 and
    // -50, and springs back after the release.
    Press({100, 390});
    Move({100, 10});
    EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release({100, 10});
    ASSERT_TRUE(StepUntil([&] { return !view.IsMoving(); }, 1s));
    EXPECT_THAT(view.Offset(), IsAt(0, 0));

    // A huge wheel step stops exactly at the end and does not overshoot as a drag does.
    GetInput().Wheel({100, 100}, {0, -1000});
    Step();
    EXPECT_THAT(view.Offset(), IsAt(0, 4600));
    // Without vertical scrolling the content lies at its start again, its top at 400, and the drag
    // does not move it.
    view.SetVertical(false);
    Drag({100, 100}, {100, 300});
    EXPECT_THAT(content.LocalToScreen(content.LocalRect().max), IsAt(300, 400));
}

TEST_F(ScrollTest, CellsAreOpenedAndClosedInsideTheCalls)
{
    auto& list = MakeView<RecyclingList>(R"({"spacing": 50})");
    list.SetCount(1000);
    // With 100 high cells and gaps of 50, the second ends at 250, just at the viewport's edge, and
    // the third would begin at 300. So two are open.
    EXPECT_THAT(Steps(), ElementsAre("init", "open 0", "init", "open 1"));

    const Ref<RecyclingCell> second = list.ShownCell(1);
    list.Refresh();
    // A refresh closes and opens in place with the same cell objects, so no init appears.
    EXPECT_THAT(Steps(), ElementsAre("close 0", "open 0", "close 1", "open 1"));
    EXPECT_EQ(list.ShownCell(1), second);

    list.MoveToIndex(500);
    EXPECT_THAT(Steps(), ElementsAre("close 0", "close 1", "open 500", "open 501"));
    EXPECT_THAT(CenterOf(list, 500), IsAt(150, 200));
    EXPECT_TRUE(list.GetNode().Find("Content/Cell_501"));

    // With false the view stays as near to its place as the new end allows: the content is 10 *
    // 150 - 50 = 1450 high, the largest offset 1200, which is where cell 8 begins.
    list.SetCount(10, false);
    EXPECT_THAT(Steps(), ElementsAre("close 500", "close 501", "open 8", "open 9"));

    list.RecycleAll();
    Step(2);
    EXPECT_THAT(Steps(), ElementsAre("close 8", "close 9"));
    EXPECT_FALSE(second->IsActive());

    list.SetCount(10);
    // An index below 0 counts as the start, where the list already is, so this line adds no steps.
    list.MoveToIndex(-5);
    list.SetCount(0);
    EXPECT_THAT(Steps(), ElementsAre("open 0", "open 1", "close 0", "close 1"));
}

TEST_F(ScrollTest, AListFollowsTheSizesOfItsCells)
{
    auto& list = MakeView<RecyclingList>("{}");
    list.Init(20, [&](int index) {
        RecyclingCell& cell = list.NewCell("Cell", index);
        cell.GetRect().SetHeight(index % 2 ? 20 : 60);
        return &cell;
    });
    // Heights of 60 and 20 alternate. Six cells fill 240 of the 250, so the seventh is partly
    // visible.
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(CenterOf(list, 3), IsAt(150, 100));

    Step(2);
    // The change is noticed on the next frame. Cell 1 then spans 200 to 220 from the top, which
    // puts its centre at 250 - 210 = 40.
    list.ShownCell(0)->GetRect().SetHeight(200);
    Step();
    EXPECT_THAT(Shown(list), ElementsAre(0, 1, 2));
    EXPECT_THAT(CenterOf(list, 1), IsAt(150, 40));

    list.MoveToIndex(19);
    // The last cell cannot reach the top. It ends at the viewport's bottom edge, so its centre is
    // half of its 20 above it.
    EXPECT_THAT(CenterOf(list, 19), IsAt(150, 10));
    EXPECT_GE(list.ShownCells().size(), 6u);
}

TEST_F(ScrollTest, GridsFillTheirLinesAndFollowTheirViewport)
{
    // The last number pair is the centre of index 2. In the second case only two columns fit, 5 +
    // 100 + 20 + 100 = 225, so it begins the second line at x 5 + 50 = 55. A horizontal grid fills
    // column by column: two rows fit into 250, and index 2 begins the second column.
    const struct {
        const char* fields;
        int count;
        size_t shown;
        Vec2 third;
    } cases[] = {
        {"{}", 100, 9, {250, 200}},
        {R"({"spacing": [20, 60], "padding": [5, 10, 0, 0]})", 100, 4, {55, 30}},
        {R"({"horizontal": true, "rows": 1, "cellSize": 50, "align": "Center"})", 3, 3, {200, 125}},
        {R"({"horizontal": true})", 100, 6, {150, 200}},
    };
    for (const auto& [fields, count, shown, third] : cases) {
        auto& grid = MakeView<RecyclingGrid>(fields);
        grid.SetCount(count);
        EXPECT_EQ(grid.ShownCells().size(), shown) << fields;
        EXPECT_THAT(CenterOf(grid, 2), IsAt(third.x, third.y)) << fields;
    }

    auto& grid = MakeView<RecyclingGrid>("{}");
    // Both the count and the size change while the grid is inactive. Once active it must use the
    // new size: one column and two lines in 100 x 200.
    grid.SetActive(false);
    grid.SetCount(100);
    grid.GetRect().SetSize({100, 200});
    grid.SetActive(true);
    Step();
    EXPECT_THAT(Shown(grid), ElementsAre(0, 1));
}

TEST_F(ScrollTest, AProviderMayGiveNothingFailOrChangeTheCount)
{
    auto& list = MakeView<RecyclingList>("{}");
    list.Init(5, [&](int index) -> Ref<RecyclingCell> {
        return index == 0 ? nullptr : &list.NewCell(index == 1 ? "Missing" : "Cell", index);
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no cell template \"Missing\"")));
    // The empty and the failed item keep their room of 100 each, so index 2 begins at 200 and is
    // the last to fit.
    EXPECT_THAT(Shown(list), ElementsAre(2));

    list.Init(5, [&](int index) {
        if (index == 1) {
            // Shrinks the list from inside its own filling. The cell being made for index 1 is
            // then no longer wanted and must not remain in the content.
            list.SetCount(1);
        }
        return &list.NewCell("Cell", index);
    });
    EXPECT_THAT(Shown(list), ElementsAre(0));
    EXPECT_EQ(list.Content().GetAllInChildren<RecyclingCell>().size(), 1u);
}

TEST_F(ScrollTest, ANestedViewKeepsOnlyTheDragsAlongItsOwnAxis)
{
    // Without inertia nothing glides on after a release, so the offsets equal the dragged
    // distances of 80.
    auto& outer = MakeView<RecyclingList>(R"({"inertia": false})");
    outer.SetCount(10);
    auto& inner = MakeView<RecyclingGrid>(R"({"horizontal": true, "inertia": false})");
    inner.GetNode().SetParent(outer.ShownCell(1)->GetNode(), false);
    inner.GetRect().Stretch();
    inner.SetCount(10);

    // Both drags start inside the inner grid and lean slightly the other way. The larger direction
    // decides: sideways stays with the grid, upwards passes to the list around it.
    Drag({190, 100}, {110, 105}, 1);
    Drag({150, 60}, {155, 140}, 1);
    Step();
    EXPECT_THAT(inner.Offset(), IsAt(80, 0));
    EXPECT_THAT(outer.Offset(), IsAt(0, 80));
}

} // namespace
} // namespace Vantor
