/*
 * Checks how a request becomes an action: the event module looks up rows of the trigger table, and
 * the event manager carries out the action that a row names. The first test writes its own rows
 * into the table and recognizes each by the number it passes on. The others fire actions directly
 * and look at their effect on forms.
 */
#include "HotfixBusiness/Event/Trigger/EventManager.h"
#include "HotfixBusiness/Event/Trigger/EventModule.h"
#include "HotfixBusiness/Main/MainFormTest.h"

namespace Vantor {
namespace {

class TriggerTest : public MainFormTest {
protected:
    void Act(EventKey action, std::vector<int> numbers)
    {
        EventManager::Instance().Fire(1, static_cast<int>(action), std::move(numbers), {});
    }

    // The first number of the action that the request led to last; -1 if it led to none.
    int FirstNumberAfter(std::shared_ptr<EventTriggerArgs> request)
    {
        // Leaves -1 as the last number, so a request that leads to no action can be told from one
        // that does. The request is fired at once because the result is read on the next line.
        Act(EventKey::FireCloseUI, {-1});
        m_Events.FireNow(std::move(request));
        return EventManager::Instance().GetIntDataIndex(0);
    }
};

TEST_F(TriggerTest, ASituationRunsTheRowsThatMatchItExactlyAndAnIdRunsItsRow)
{
    const auto& rows = GameEntry::Tables().TbEvent_Trigger().DataList();
    // Rows 0 and 1 are alike, so both run and the number of the later one, 101, remains. The
    // others differ in numbers or text and must not answer for them.
    const std::vector<std::tuple<int, std::vector<int>, std::string>> watches = {
        {5, {1}, ""}, {5, {1}, ""}, {5, {1, 2}, ""}, {5, {1}, "text"}, {0, {}, ""}};
    for (int i = 0; i < std::ssize(watches); ++i) {
        cfg::Event_Trigger& row = Edit(rows.at(i));
        std::tie(row.TriggerType, row.TriggerData, row.TriggerData2) = watches[i];
        row.EventType = static_cast<int>(EventKey::FireCloseUI);
        row.EventData = {100 + i};
    }
    GameEntryBusiness::Module().AddModule<EventModule>().OnInit();

    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Watched(EventKey::WatchOpenUI, {1})), 101);
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Watched(EventKey::WatchOpenUI, {1, 2})), 102);
    // The single number 12 must not be taken for the pair 1 and 2.
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Watched(EventKey::WatchOpenUI, {12})), -1);
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Create(false, 5, std::vector{1}, "text")), 103);
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Create(false, 0)), -1);

    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Row(rows[4].ID)), 104);
    // Numbers sent along replace those of the row. An empty list replaces them too, so the first
    // number then reads as 0 and not 104.
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Row(rows[4].ID, std::vector{7})), 7);
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Row(rows[4].ID, std::vector<int>())), 0);
    EXPECT_EQ(FirstNumberAfter(EventTriggerArgs::Row(-5)), -1);
}

TEST_F(TriggerTest, AFormIsHiddenAtOnceAgainstItsOwnFadeAndShownSlowly)
{
    constexpr int kMain = static_cast<int>(UIFormId::UIMainForm);
    const Ref<CanvasGroup> group = OpenMain().GetCanvasGroup();
    // The numbers are the form, 0 to hide or 1 to show, and a last 1 for at once.
    Act(EventKey::FireShowOrHideForm, {kMain, 0, 1});
    Advance(100ms);
    EXPECT_EQ(group->Alpha(), 0);
    Act(EventKey::FireShowOrHideForm, {kMain, 1});
    Advance(200ms);
    // Partly visible after 200 ms and fully after 600 ms.
    EXPECT_THAT(group->Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Advance(400ms);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(TriggerTest, TheLoadingIndicatorGoesWhenADialogueFailsToOpenOrIsCancelled)
{
    WriteAsset(AssetUtility::UI::GetUIFormAsset("UIRoleDialogueForm"), "{broken");
    for (const bool isCancelled : {true, false}) {
        Act(EventKey::FireShowDialogue, {1});
        if (isCancelled) {
            m_UI.CloseAllLoadingUIForms();
        }
        Step(5);
        EXPECT_FALSE(Named(m_Overlay, "EasyLoading").IsActive());
        const bool isLogged = !TakeErrors().empty();
        // A load that fails must log an error; a cancelled one may or may not.
        EXPECT_TRUE(isLogged || isCancelled);
    }
}

} // namespace
} // namespace Vantor
