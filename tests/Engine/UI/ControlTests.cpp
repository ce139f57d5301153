/*
 * Plays pointer and key input against small control trees on a canvas and checks what the controls
 * report and show. Most trees are built in code with Panel and Box, and behaviours get their
 * fields as JSON text that refers to other nodes by name. Listeners write into local counters or
 * lists, so the tests can check the order of events as well as events that must not happen. Layout
 * is given in round numbers, from which the tap positions follow.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Support/UITest.h"

#include <utility>

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ControlTest = UITest;

TEST_F(ControlTest, AButtonThatIsNotInteractableBlocksButDoesNotClick)
{
    int below = 0;
    int above = 0;
    // Lies under the form at the same place, so a tap that the upper button lets through would be
    // counted here.
    Panel(m_Canvas, "Below", {}, {100, 100}).Add<Button>().onClick.Add(nullptr, [&] { ++below; });
    RectNode& form = Box(m_Canvas, "Form", {}, {100, 100});
    Button& button = Panel(form, "Above", {}, {100, 100}).Add<Button>();
    // Destroys the button's own tree from its first listener; the second must still be called in
    // the same click.
    button.onClick.Add(nullptr, [&] { form.Destroy(); });
    button.onClick.Add(nullptr, [&] { ++above; });

    button.SetInteractable(false);
    Tap({50, 50});
    button.SetInteractable(true);
    form.Add<CanvasGroup>().SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(above + below, 0);

    form.Get<CanvasGroup>()->SetInteractable(true);
    Tap({50, 50});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(ControlTest, InAGroupTheOldToggleReportsFirst)
{
    auto& group = m_Canvas.Add<ToggleGroup>();
    std::vector<std::string> heard;
    const auto add = [&](std::string name, float x, const char* fields) -> Toggle& {
        Toggle& toggle = Attach<Toggle>(Panel(m_Canvas, name, {x, 0}, {100, 100}), fields);
        // The name is captured by copy because the listener outlives this call, whereas heard
        // belongs to the test and outlasts the toggles' use of it.
        toggle.onValueChanged.Add(nullptr, [&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    };
    RectNode& mark = Box(m_Canvas, "Mark", {}, {});
    Toggle& a = add("A", 0, R"({"group": "Canvas", "on": true, "mark": "Mark"})");
    Toggle& b = add("B", 100, R"({"group": "Canvas"})");

    Tap({150, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A off", "B on"));
    EXPECT_FALSE(mark.IsActive());

    // In a group, neither tapping the toggle that is on nor setting it on again changes or reports
    // anything.
    Tap({150, 50});
    b.SetOn(true);
    EXPECT_THAT(heard, IsEmpty());

    b.SetActive(false);
    a.SetOn(true);
    // Code may switch off the group's last toggle, which a tap may not.
    a.SetOn(false);
    EXPECT_THAT(heard, ElementsAre("B off", "A on", "A off"));
    EXPECT_FALSE(group.ActiveToggle());
}

TEST_F(ControlTest, ASliderFollowsThePointerAlongItsTrack)
{
    RectNode& bar = Panel(m_Canvas, "Bar", {100, 0}, {240, 50});
    RectNode& track = Box(bar, "Track", {20, 0}, {200, 50});
    RectNode& fill = Box(track, "Fill", {}, {});
    fill.Stretch();
    auto& slider = Attach<Slider>(bar, R"({"fill": "Fill"})");
    std::vector<int> values;
    slider.onValueChanged.Add(nullptr, [&](float value) { values.push_back(RoundToInt(value * 100)); });

    // The track begins at 100 + 20 = 120 and is 200 wide, so 170 lies 50 along it, a value of
    // 0.25.
    Press({170, 25});
    EXPECT_NEAR(fill.Width(), 50, 0.01f);
    Move({172, 25});
    // The drag goes on outside the bar and is held at 1. The release even further out changes
    // nothing, so 100 is heard once.
    Move({700, 900});
    Release({740, 900});
    // Not-a-number counts as the minimum, which gives the final 0 in the list.
    slider.SetValue(NAN);
    slider.SetInteractable(false);
    Tap({170, 25});
    EXPECT_THAT(values, ElementsAre(25, 26, 100, 0));
}

TEST_F(ControlTest, AnInputFieldEditsByCharactersWhileItHasTheFocus)
{
    RectNode& box = Panel(m_Canvas, "Box", {}, {120, 60});
    auto& label = Box(box, "Line", {}, {120, 60}).Add<Label>();
    RectNode& hint = Box(box, "Hint", {}, {});
    auto& field = Attach<InputField>(box, R"({"label": "Line", "placeholder": "Hint", "limit": 12})");
    std::string submitted;
    field.onSubmit.Add(nullptr, [&](const std::string& text) { submitted = text; });
    Input& input = GetInput();

    // Typed before the field has the focus, so it must leave no trace.
    input.Text("lost");
    Tap({60, 30});
    EXPECT_TRUE(hint.IsActive());
    // The line break is dropped. Left then puts the caret before the last character and Backspace
    // removes the middle one, leaving two characters around the caret.
    input.Text("飞艇\n号");
    input.KeyDown(Key::Left);
    input.KeyDown(Key::Backspace);
    // Two of the 12 places are taken, so 10 of these characters fit: the three of the tag, shown
    // as plain text, and seven W.
    input.Text("<b>WWWWWWWWWWWW");
    Step();
    EXPECT_EQ(label.Text(), "飞<b>WWWWWWW号");
    EXPECT_FALSE(hint.IsActive());
    // The text is wider than the box, so it has to scroll to keep the caret in view.
    EXPECT_TRUE(box.ContainsScreenPoint(box.Find("Line/Caret").As<RectNode>()->ScreenCenter()));

    input.KeyDown(Key::Enter);
    // Enter has given up the focus, so this key must not alter the text that was submitted.
    input.KeyDown(Key::Backspace);
    Step();
    EXPECT_EQ(submitted, field.Text());
    EXPECT_THAT(label.GetRect().ScreenCenter(), IsAt(60, 30));

    // A tap at the left edge puts the caret before the first character, which Delete then removes.
    Tap({2, 30});
    input.KeyDown(Key::Delete);
    Step();
    EXPECT_EQ(field.Text(), "<b>WWWWWWW号");
    box.SetActive(false);
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(ControlTest, ADropdownOpensOverEverythingAndClosesOnAnyClick)
{
    RectNode& root = Build(R"({"class": "RectNode", "id": "root", "fields": {"size": [200, 50]}, "behaviours": [
        {"class": "Label", "fields": {"touch": true}},
        {"class": "Dropdown", "fields": {"caption": "root", "popup": "popup", "options": ["a", "b", "c"]}}],
      "children": [{"name": "Popup", "id": "popup", "class": "RectNode", "behaviours": [{"class": "RecyclingList"}],
        "fields": {"size": [200, 150], "position": [0, -100]},
        "cells": [{"name": "Option", "class": "RectNode", "fields": {"size": [200, 50]},
                   "behaviours": [{"class": "Label", "fields": {"touch": true}}, {"class": "Toggle"}]}]}]})");
    const Vec2 middle = root.ScreenCenter();
    int covered = 0;
    // Added after the dropdown, yet its button must not count a tap until the popup has closed.
    Panel(m_Canvas, "Later", {}, {750, 600}).Add<Button>().onClick.Add(nullptr, [&] { ++covered; });

    Tap(middle);
    // The popup is 150 high and centred 100 below the root, so its rows of 50 are centred 50, 100
    // and 150 below: this is the third, index 2.
    Tap(middle - Vec2(0, 150));
    EXPECT_EQ(root.Get<Dropdown>()->Value(), 2);
    EXPECT_EQ(root.Get<Label>()->Text(), "c");

    Tap(middle);
    // A tap outside closes the popup and is used up by that; the same tap repeated reaches the
    // button.
    Tap({10, 10});
    EXPECT_FALSE(root.Find("Popup")->IsActive());
    EXPECT_EQ(covered, 0);
    Tap({10, 10});
    EXPECT_EQ(covered, 1);
}

} // namespace
} // namespace Vantor
