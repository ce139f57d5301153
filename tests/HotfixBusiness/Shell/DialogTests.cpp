/*
 * Opens the shared dialogs on a simulated screen, taps them at screen points and checks where they
 * lie, what they show and what closes them. The prompt's actions leave notes in Trace, which are
 * compared after each case. Time is moved on by hand, as a dialog ignores taps beside it just
 * after opening and rewards appear one by one. Tests that open a form repeatedly close it and step
 * before the next round.
 */
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Common/BindOnlyViews.h"
#include "HotfixBusiness/UI/Common/ModelComp.h"
#include "Support/Trace.h"

#include <algorithm>

namespace Vantor {
namespace {

constexpr Vec2 kBesideEverything{20, 20};
// Long enough for a dialog to have been seen, so that a tap beside it is meant for it.
constexpr Seconds kSeen{ModelComp::kOpeningGrace};

class DialogTest : public FormTest {
protected:
    // A control of 100 x 60 whose middle is at a screen point.
    RectNode& ControlAt(Vec2 point)
    {
        auto& control = Node::Create<RectNode>("Control", m_UI.InstanceRoot());
        control.SetSize({100, 60});
        // The anchored position counts from the middle of the parent, so half the screen is taken
        // off. This treats one unit of the layout as one pixel; the test at 540 x 960 places its
        // controls itself.
        control.SetAnchoredPosition(point - Screen::Size() / 2.0f);
        return control;
    }

    // Converts just two opposite corners, which is enough as long as the rect is not rotated.
    static Rect OnScreen(const RectNode& rect)
    {
        return {rect.LocalToScreen(rect.LocalRect().min), rect.LocalToScreen(rect.LocalRect().max)};
    }

    Trace m_Trace;
};

TEST_F(DialogTest, EachWayOutOfAPromptRunsItsOwnAction)
{
    // A null in tapped stands for a tap beside the prompt, and an empty action for a prompt that
    // stays open. So a tap beside it cancels only with anyClose, and in mode 1 the place of the
    // cancel button does nothing.
    const struct {
        int mode;
        bool anyClose;
        const char* tapped;
        const char* action;
    } cases[] = {
        {2, false, "Btn_Sure", "sure"}, {2, false, "Btn_Cancel", "cancel"}, {1, true, nullptr, "cancel"},
        {2, false, nullptr, ""},        {1, false, "Btn_Cancel", ""},
    };
    for (const auto& [mode, anyClose, tapped, action] : cases) {
        const Node& form =
            Open(UIFormId::UICommon_PromptForm, PromptArgs{.Mode = mode,
                                                           .AnyClose = anyClose,
                                                           .SureBtnTxt = "Sell",
                                                           .OnSureAction = [] { Trace::Note("sure"); },
                                                           .OnCancelAction = [] { Trace::Note("cancel"); }});
        EXPECT_EQ(Named<Label>(form, "TxtM_Title").Text(), "Notice");
        EXPECT_EQ(Named(form, "Btn_Sure").GetInChildren<Label>()->Text(), "Sell");
        // In mode 1 the sure button stands alone in the middle; in mode 2 it moves right by 136 to
        // leave room for the other.
        EXPECT_EQ(Named(form, "Btn_Sure").AnchoredPosition().x, mode == 1 ? 0 : 136);
        if (!tapped) {
            // A tap beside it that began as it opened was meant for what lay there.
            Tap(kBesideEverything);
            EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::UICommon_PromptForm)) << action;
            Advance(kSeen);
        }
        // Taps 60 to the left of the button's middle, so the part that responds has to reach that
        // far.
        Tap(tapped ? Named(form, tapped).ScreenCenter() - Vec2(60, 0) : kBesideEverything);
        // The comparison with 0 asks whether the action is an empty string, in which case the form
        // has to be open still.
        EXPECT_EQ(UIExtension::HasUIForm(UIFormId::UICommon_PromptForm), *action == 0) << action;
        UIExtension::CloseUIForm(UIFormId::UICommon_PromptForm);
        // Read after the close above, so a prompt that ran its cancel action when closed from
        // outside would be caught here.
        EXPECT_EQ(Trace::Take(), action);
        Step();
    }
}

// A short text gets a window of its own height, with no bare sheet below it; a long one, after it too, the tallest
// window, which scrolls.
TEST_F(DialogTest, TheInfoPanelScrollsOnlyALongTextAndFitsAShortOne)
{
    float tallest = 0;
    // The short text comes between two long ones, so the reused form has to shrink and then grow
    // and scroll again.
    for (const bool isLong : {true, false, true}) {
        const Node& form =
            Open(UIFormId::UICommon_InfoForm,
                 CommonInfoParams{isLong ? "Rules" : "", std::string(isLong ? 60 : 2, '\n') + "The end"});
        const auto& scroll = Named<ScrollView>(form, "SRect_Content");
        EXPECT_EQ(scroll.Scrolls(kVertical), isLong);
        EXPECT_EQ(Named(form, "Title").IsActive(), isLong);
        const float height = Named(form, "Main").Height();
        if (isLong) {
            tallest = std::max(tallest, height);
            // On the third pass this fails if the short text has left the window lower than it was
            // on the first.
            EXPECT_EQ(height, tallest);
        } else {
            EXPECT_LT(height, tallest);
            // The visible part is as high as the text, to within 1, so there is no empty space
            // below it.
            EXPECT_NEAR(scroll.Viewport().Height(), scroll.Content().Height(), 1);
        }
        Tap(Named(form, "Btn_Close").ScreenCenter());
        EXPECT_FALSE(form.IsActive());
    }
}

TEST_F(DialogTest, ATipStaysOnTheScreenAndPointsAtItsControl)
{
    // The middle, near the right edge, near the left edge and near the edge at y 0.
    for (const Vec2& point : {Vec2(375, 900), Vec2(690, 900), Vec2(60, 900), Vec2(375, 60)}) {
        const auto tip = Pooled(InfoTipData{ControlAt(point), "A hint"});
        const Node& form = Open(UIFormId::UICommon_InfoTipForm, tip);
        const Rect box = OnScreen(Named(form, "Rect_Box"));
        // The box stops short of the sides while the arrow goes on to the control: at x 690 the
        // box is centred on 500 and the arrow stays at 690.
        EXPECT_NEAR(box.Center().x, std::clamp(point.x, 250.0f, 500.0f), 0.1);
        // The gap is 60 on either side. For y 900 the box ends at 840; for y 60 there is no room
        // that way, so it begins at 120.
        EXPECT_NEAR(point.y > 100 ? point.y - box.max.y : box.min.y - point.y, 60, 0.1);
        EXPECT_NEAR(Named(form, "Rect_Arrow").ScreenCenter().x, point.x, 0.1);
        Advance(kSeen);
        Tap(kBesideEverything);
        EXPECT_FALSE(form.IsActive());
        // The test still holds the data, so its emptied text shows that closing the form cleared
        // it for reuse.
        EXPECT_EQ(tip->Content, "");
    }
}

// A key's tip hangs below its control, or above it; where neither side has room for it, it still lies on the screen.
TEST_F(DialogTest, AKeysTipStaysOnTheScreenWhereNeitherSideOfItsControlHasRoom)
{
    const Vec2 screen = Screen::Size();
    // The tallest control leaves 30 at each end of the screen, the smallest nearly half of it.
    for (const float height : {60.0f, screen.y / 2, screen.y - 60}) {
        SCOPED_TRACE(Format("control {0} high", height));
        RectNode& control = ControlAt(screen / 2.0f);
        control.SetSize({100, height});
        const Node& form = Open(UIFormId::UICommon_TipForm, Pooled(InfoTipData{control, "A hint"}));
        const Rect box = OnScreen(Named(form, "Rect_Box"));
        EXPECT_GE(box.min.y, 0);
        EXPECT_LE(box.max.y, screen.y);
        UIExtension::CloseUIForm(UIFormId::UICommon_TipForm);
        Step();
    }
}

// On the screen of a phone the control's place comes a few millionths off through the camera.
TEST_F(DialogTest, ATipThatMeetsAnEdgeStaysAndOneThatWouldPassItMovesInside)
{
    Screen::SetSize(540, 960);
    Step();
    // The two forms take different data, so the choice is made here and the cases below can be
    // shared by both.
    const auto open = [this](UIFormId form, float x) -> const Node& {
        auto& control = Node::Create<RectNode>("Control", m_UI.InstanceRoot());
        control.SetSize({100, 60});
        control.SetAnchoredPosition({x, 200});
        return form == UIFormId::UICommon_InfoTipForm ? Open(form, Pooled(InfoTipData{control, "A hint"}))
                                                      : Open(form, Pooled(PartnerInfoTipData{control, 3001}));
    };
    for (const UIFormId form : {UIFormId::UICommon_InfoTipForm, UIFormId::UIPartner_HeroTipForm}) {
        // At 0 the box is not moved, so this opening serves to measure it.
        const Node& centred = open(form, 0);
        // From the middle of the screen to where the box meets the right edge.
        const float meets = (Named(centred, "Rect_Main").Width() - Named(centred, "Rect_Box").Width()) / 2;
        UIExtension::CloseUIForm(form);
        Step();
        // Just inside, at the edge, a rounding error past it, past it by more than that, and 1 past it, on either side.
        const struct {
            float control;
            float box;
        } cases[] = {
            {meets - 1, meets - 1},
            {meets, meets},
            {meets + 0.005f, meets + 0.005f},
            {meets + 0.02f, meets - 10},
            {meets + 1, meets - 10},
            {1 - meets, 1 - meets},
            {-meets, -meets},
            {-meets - 0.005f, -meets - 0.005f},
            {-meets - 0.02f, 10 - meets},
            {-meets - 1, 10 - meets},
        };
        for (const auto& [control, expected] : cases) {
            SCOPED_TRACE(Format("form {0}, control at {1}", static_cast<int>(form), control));
            const Node& tip = open(form, control);
            // The tolerance of 0.01 hides the rounding error itself, but not the jump of 10 that
            // it must not cause.
            EXPECT_NEAR(Named(tip, "Rect_Box").AnchoredPosition().x, expected, 0.01);
            UIExtension::CloseUIForm(form);
            Step();
        }
    }
}

TEST_F(DialogTest, RewardsAreRevealedInTurnAndOnlyThenCanBeClosed)
{
    const Node& form = Open(UIFormId::UICommon_RewardForm, std::vector<GoodsData>(3, {10002, 5}));
    const auto shown = [&] { return form.GetAllInChildren<RecyclingCell>().size(); };
    // Comes before any reward is shown, so it must not close the form; the last tap, after all
    // three, does.
    Tap(kBesideEverything);
    Advance(300ms);
    EXPECT_EQ(shown(), 0);
    // The first reward appears between 300 and 380 ms after the opening, and the other two within
    // the next 200 ms.
    Advance(80ms);
    EXPECT_EQ(shown(), 1);
    Advance(200ms);
    EXPECT_EQ(shown(), 3);
    Tap(kBesideEverything);
    EXPECT_FALSE(form.IsActive());
}

TEST_F(DialogTest, ScrollingOrReopeningDoesNotBreakTheReveal)
{
    const std::vector<GoodsData> many(40, {10002, 5});
    Open(UIFormId::UICommon_RewardForm, many);
    // Too short for 40 rewards at the pace of the test above, so the form is closed in the middle
    // of its reveal.
    Advance(1s);
    UIExtension::CloseUIForm(UIFormId::UICommon_RewardForm);
    Step();

    const Node& form = Open(UIFormId::UICommon_RewardForm, many);
    RecyclingGrid& grid = *form.GetInChildren<RecyclingGrid>();
    Advance(300ms);
    // The reveal has to start over: what the first opening had already shown must be hidden again.
    EXPECT_FALSE(grid.ShownCell(0)->IsActive());
    for (int frame = 0; frame < 140; ++frame) {
        // Holds the grid at the last reward on every frame, so the reveal goes on while the first
        // cells are out of sight.
        grid.MoveToIndex(39);
        Step();
    }
    grid.MoveToIndex(0);
    // A cell that was scrolled away during the reveal has to come back shown, not hidden as it was
    // when it left.
    EXPECT_TRUE(grid.ShownCell(0)->IsActive());
    Tap(kBesideEverything);
    EXPECT_FALSE(form.IsActive());
}

TEST_F(DialogTest, TheViewsThatNothingOpensFitTheirTemplates)
{
    const auto make = [](const char* name) -> Node& {
        return Instantiate(*Assets::Load<Template>(AssetUtility::UI::GetUICommonAsset(name)), nullptr);
    };
    // Nothing is compared here; the check is that binding to the template's nodes goes through.
    CommonFrame02().GetBindComponents(make("CommonFrame02"));
    ShowOwnItem().GetBindComponents(make("ShowOwnItem"));
    for (const UIFormId id : {UIFormId::UIShowForm, UIFormId::UIPropGetForm}) {
        Tap(Named(Open(id), "Btn_Close").ScreenCenter());
        EXPECT_FALSE(UIExtension::HasUIForm(id));
    }
}

} // namespace
} // namespace Vantor
