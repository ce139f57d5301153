#include "Engine/Core/Time.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Label.h"
#include "Framework/Base/FrameworkRoot.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Sound/SoundComponent.h"
#include "Main.Runtime/Widgets/ButtonPro.h"
#include "Main.Runtime/Widgets/RecyclingListTest.h"
#include "Main.Runtime/Widgets/SafeArea.h"
#include "Main.Runtime/Widgets/TestUIRebuild.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"
#include "Main.Runtime/Widgets/UIImageSuper.h"
#include "Support/UITest.h"

#include <utility>

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kSpot{50, 50};

class WidgetTest : public UITest {
protected:
    void Record(Signal<>& signal, std::string name)
    {
        signal.Add(nullptr, [this, name] { m_Heard += (m_Heard.empty() ? "" : " ") + name; });
    }

    std::string Heard() { return std::exchange(m_Heard, {}); }

    UIButtonSuper& MakeButton(std::string_view fields)
    {
        auto& button = Attach<UIButtonSuper>(Panel(m_Canvas, "Button", {}, {100, 100}), fields);
        Record(button.onClick, "click");
        Record(button.onDoubleClick, "double");
        Record(button.onPress, "press");
        return button;
    }

private:
    std::string m_Heard;
};

TEST_F(WidgetTest, APlainButtonShrinksAndClicksEvenWhileTimeStandsStill)
{
    UIButtonSuper& button = MakeButton("{}");
    Record(button.onPointUp, "up");
    Time::SetScale(0);

    Press(kSpot);
    Press(kSpot, 1);
    Advance(0.2s);
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 0.92f);
    EXPECT_EQ(button.FingerId(), 0);
    Release({500, 500}, 1);
    Release(kSpot);
    EXPECT_EQ(Heard(), "up click");
    Advance(0.2s);
    EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));

    button.SetInteractable(false);
    Tap(kSpot);
    button.SetInteractable(true);
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetTest, AButtonSoundsOnlyForTheActionsThatHaveACell)
{
    CreateFrameworkRoot();
    std::vector<std::string> played;
    Components::Get<EventComponent>().Subscribe<PlaySoundSuccessEventArgs>(
        &m_Canvas, [&](const PlaySoundSuccessEventArgs& event) { played.push_back(event.SoundAssetName); });

    MakeButton("{}");
    Tap(kSpot);
    MakeButton(R"({"cues": [{"type": "Down", "asset": "Packed"}]})");
    Tap(kSpot);
    Step(3);
    EXPECT_THAT(played, ElementsAre("Assets/Vantor/AssetsHotfix/Sound/UISound/ui_click_button.mp3",
                                    "Assets/Vantor/AssetsPacked/Sound/UISound/ui_click_button.mp3"));
}

TEST_F(WidgetTest, AButtonHiddenUnderTheFingerComesBackAtRest)
{
    UIButtonSuper& button = MakeButton("{}");
    Press(kSpot, 3);
    Advance(0.2s);
    button.SetActive(false);
    Release(kSpot, 3);
    button.SetActive(true);
    EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
    EXPECT_FALSE(button.IsDraging());
    Tap(kSpot);
    EXPECT_EQ(Heard(), "click");
}

// The backdrop of a pop-up that opened under a finger on its way.
TEST_F(WidgetTest, APressBegunWithinTheShowGraceIsNoClickEvenWhenReleasedAfterIt)
{
    UIButtonSuper& button = MakeButton("{}");
    button.SetShowGrace(0.4f);
    for (int showing = 0; showing < 2; ++showing) {
        button.SetActive(false);
        button.SetActive(true);
        Advance(0.2s);
        Press(kSpot);
        Advance(0.4s);
        EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
        Release(kSpot);
        Step();
        EXPECT_EQ(Heard(), "") << showing;
        Tap(kSpot);
        Step();
        EXPECT_EQ(Heard(), "click") << showing;
    }
}

TEST_F(WidgetTest, DoubleClicksAndLongPressesUseTheClickUp)
{
    const struct {
        const char* fields;
        int taps;
        Seconds hold;
        const char* atRelease;
        const char* later;
    } cases[] = {
        {R"({"canDoubleClick": true})", 1, 0s, "", "click"},
        {R"({"canDoubleClick": true})", 2, 0s, "", "double"},
        {R"({"canLongPress": true})", 1, 0.5s, "", "click"},
        {R"({"canLongPress": true})", 1, 2.5s, "press press", ""},
        {R"({"canLongPress": true, "pressOnce": true})", 1, 2.5s, "press", ""},
        {R"({"canClick": false})", 1, 0s, "", ""},
    };
    for (const auto& [fields, taps, hold, atRelease, later] : cases) {
        MakeButton(fields);
        for (int i = 0; i < taps; ++i) {
            Press(kSpot);
            Advance(hold);
            Release(kSpot);
        }
        EXPECT_EQ(Heard(), atRelease) << fields;
        Advance(0.2s);
        EXPECT_EQ(Heard(), later) << fields;
    }
}

TEST_F(WidgetTest, ADragAcrossAButtonScrollsItsListEvenAfterTheCellIsRecycled)
{
    RectNode& node = Build(R"({"class": "RectNode", "fields": {"size": 200, "anchorMin": 0, "anchorMax": 0, "pivot": 0},
        "behaviours": [{"class": "RecyclingList", "fields": {"inertia": false}},
                       {"class": "RecyclingListTest", "fields": {"count": 50}}],
        "cells": [{"name": "Row", "class": "RectNode", "fields": {"size": [200, 100]},
                   "behaviours": [{"class": "Image"}, {"class": "UIButtonSuper"}]}]})");
    node.Get<RecyclingListTest>()->startInit();
    auto& list = *node.Get<RecyclingList>();
    for (const Ref<RecyclingCell>& cell : list.ShownCells()) {
        Record(cell->Get<UIButtonSuper>()->onClick, "click");
        Record(cell->Get<UIButtonSuper>()->onPointUp, "up");
    }

    Drag({50, 110}, {50, 160}, 1);
    EXPECT_THAT(list.Offset(), IsAt(0, 50));
    Drag({50, 190}, {50, 940}, 15);
    Step();
    EXPECT_THAT(list.Offset(), IsAt(0, 800));
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(Heard(), "");

    node.Get<RecyclingListTest>()->ResetList();
    EXPECT_TRUE(list.ShownCell(0));
}

TEST_F(WidgetTest, ButtonProTellsGesturesApart)
{
    auto& button = Attach<ButtonPro>(Panel(m_Canvas, "Button", {}, {100, 100}));
    Record(button.onClickLeft, "left");
    Record(button.onClickRight, "right");
    Record(button.onDoubleClickLeft, "double");
    Record(button.onLongPressLeft, "long");

    const struct {
        PointerButton button;
        int taps;
        Seconds hold;
        const char* atRelease;
        const char* later;
    } cases[] = {
        {PointerButton::Left, 1, 0s, "", "left"},   {PointerButton::Left, 2, 0s, "", "double"},
        {PointerButton::Left, 3, 0s, "left", ""},   {PointerButton::Left, 1, 0.7s, "long", ""},
        {PointerButton::Right, 1, 0s, "right", ""},
    };
    for (const auto& gesture : cases) {
        for (int i = 0; i < gesture.taps; ++i) {
            Press(kSpot, MousePointerId(gesture.button));
            Advance(gesture.hold);
            Release(kSpot, MousePointerId(gesture.button));
        }
        EXPECT_EQ(Heard(), gesture.atRelease);
        Advance(1s);
        EXPECT_EQ(Heard(), gesture.later);
    }

    Record(button.onKeepPressLeft, "keep");
    Press(kSpot);
    Step();
    Release(kSpot);
    EXPECT_EQ(Heard(), "keep keep");
}

TEST_F(WidgetTest, ASlicedFillCutsTheBordersAndSqueezesTheMiddle)
{
    RectNode& bar = Box(m_Canvas, "Bar", {}, {100, 30});
    bar.SetPivot(Vec2(0));
    auto& image = Attach<UIImageSuper>(bar, R"({"kind": "Filled", "slicedClipMode": true})");

    const struct {
        float rightBorder, fill;
        size_t columns;
        float x, u;
    } cases[] = {{20, 0.1f, 1, 10, 0.2f}, {20, 0.5f, 2, 50, 0.6f}, {20, 0.9f, 3, 90, 0.8f}, {0, 1, 3, 100, 1}};
    for (const auto& [rightBorder, fill, columns, x, u] : cases) {
        auto sprite = std::make_shared<Sprite>();
        sprite->pixelSize = {50, 30};
        sprite->border = {20, 5, rightBorder, 5};
        image.SetSprite(sprite);
        image.SetFillAmount(fill);

        const auto& vertices = image.GetMesh().vertices;
        ASSERT_EQ(vertices.size(), columns * 3 * 4) << fill;
        const Vertex& topRight = vertices[vertices.size() - 2];
        EXPECT_THAT(topRight.position, IsAt(x, 30)) << fill;
        EXPECT_NEAR(topRight.uv.x, u, 1e-4f) << fill;
    }
}

TEST_F(WidgetTest, SafeAreaLeavesTheNotchOut)
{
    Screen::SetSafeArea({{0, 30}, {750, 1234}});
    RectNode& area = Box(m_Canvas, "Area", {5, 5}, {10, 10});
    area.Add<SafeArea>();
    EXPECT_THAT(area.Size(), IsAt(750, 1204));
    EXPECT_THAT(area.ScreenCenter(), IsAt(375, 632));
}

TEST_F(WidgetTest, TheRebuildTraceNamesOnlyWhatChangedInThatFrame)
{
    auto& label = Box(m_Canvas, "Score", {}, {100, 30}).Add<Label>();
    m_Canvas.Add<TestUIRebuild>();
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    m_App.On(FramePhase::Framework).Add(nullptr, [&] { label.SetText("1"); });
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Score引起Canvas网格重建")));
}

} // namespace
} // namespace Vantor
