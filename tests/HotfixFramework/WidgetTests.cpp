#include "HotfixFramework.Runtime/Widgets/ToggleWidgets.h"
#include "Support/GameEntryTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

using WidgetTest = GameEntryTest;

TEST_F(WidgetTest, TabsReportByIndex)
{
    const Trace trace;
    auto& tabs = Node::Create<RectNode>("Tabs").Add<UIToggleGroupExtension>();
    for (const char* name : {"First", "Second"}) {
        Node& tab = Node::Create<RectNode>(name, tabs.GetNode());
        tab.Add<UIToggleExtension>();
        tab.Add<UIToggleInfo>().selectedT = Node::Create("Selected", tab);
    }
    const auto note = [](int index, bool isOn) { Trace::Note(fmt::format("{} {}", index, isOn ? "on" : "off")); };
    tabs.OnInit(note);
    tabs.OnInit(note);
    for (const int index : {0, 0, -1, 2, 1}) {
        tabs.OnOpen(index);
    }
    EXPECT_FALSE(tabs.GetNode().Find("First/Selected")->IsActive());
    EXPECT_TRUE(tabs.GetNode().Find("Second/Selected")->IsActive());
    EXPECT_FALSE(tabs.IsAllClose());
    tabs.CloseAll();
    tabs.CloseAll();
    EXPECT_EQ(Trace::Take(), "0 on, 0 on, 0 off, 1 on, 1 off");
    EXPECT_TRUE(tabs.IsAllClose());
}

} // namespace
} // namespace Vantor
