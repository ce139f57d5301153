/*
 * Drives the main screen and the modules that feed it, without a server: replies are built by hand
 * and passed to the modules, events are fired, and the clock is moved. The tests then read the
 * state that results, such as active nodes, badge counts, frame rate and open forms. They cover
 * the tabs at the bottom, the finger at the task bar, the queue of pop-ups, sleep mode and the
 * sign-in of seven days. Many checks come in pairs just before and just after a delay, so the
 * order and length of the steps matter.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Framework/Base/BaseComponent.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Main/MainFormTest.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/InputModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Main/SequenceOpenUIFormInMain.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

// An empty page, registered by its class name so that a template written by a test can name it.
class BlankTabPage final : public UISubView {};
VANTOR_CLASS(BlankTabPage);

class TabTest : public MainFormTest {
protected:
    // The main screen is open by now, since its member is initialized before this body; the
    // templates need only exist before a tab is selected.
    TabTest()
    {
        for (const char* page : {"UISideCannon_UnfoldForm", "UIPartner_UnfoldForm"}) {
            WriteTemplate(AssetUtility::UI::GetUIFormAsset(page), "BlankTabPage");
        }
    }

    // Passes no function to unlock, which gets round the lock that stops the first choice in the
    // test below.
    void Select(int tab) { m_Main.OnSelectBottom(tab, EFunctionUnlockID::None); }

    // The buttons that show, the pages that show, and the height of the task bar.
    std::string Settled()
    {
        // Long enough for a page to load and the task bar to come to rest.
        Advance(500ms);
        std::string state;
        for (const char* button : {"Ship", "Hero", "Dungeon", "Select", "EmptyClose"}) {
            state += Named(m_Main.GetNode(), Format("Btn_{0}", button)).IsActive() ? Format("{0} ", button) : "";
        }
        return Format("{0}{1} {2}", state, m_Main.m_Rect_Content->GetAllInChildren<BlankTabPage>().size(),
                      m_Main.m_Rect_Adaptive->AnchoredPosition().y);
    }

    // Three buttons, no page, and the bar at its low place.
    static constexpr char kNoPage[] = "Ship Hero Dungeon 0 261";
    UIMainForm& m_Main = OpenMain();
};

TEST_F(TabTest, OnlyTheLatestChoiceGetsItsPage)
{
    m_Main.OnSelectBottom(UIMainForm::kShipTab, EFunctionUnlockID::Ship);
    EXPECT_EQ(Settled(), kNoPage) << "it is locked";
    Select(UIMainForm::kShipTab);
    // Chosen before the first page had time to load, so just one page may appear, and it is that
    // of the hero tab: its button is the one that is missing.
    Select(UIMainForm::kHeroTab);
    EXPECT_EQ(Settled(), "Ship Dungeon Select EmptyClose 1 808");
    Select(UIMainForm::kShipTab);
    EXPECT_EQ(Settled(), "Hero Dungeon Select EmptyClose 1 826");
    // The ship button is hidden while its tab is open, but its rectangle still tells where to tap.
    Tap(m_Main.ShipBtn()->GetRect().ScreenCenter());
    EXPECT_EQ(Settled(), kNoPage);
}

TEST_F(TabTest, APageThatIsClosedWhileItLoadsOrFailsToLoadLeavesNothingBehind)
{
    Select(UIMainForm::kShipTab);
    // No step lies between choice and closing, so the page is still loading.
    m_Main.OnCloseBottom();
    EXPECT_EQ(Settled(), kNoPage);

    WriteAsset(AssetUtility::UI::GetUIFormAsset("UIPartner_UnfoldForm"), "{broken");
    Select(UIMainForm::kHeroTab);
    EXPECT_EQ(Settled(), kNoPage);
    EXPECT_FALSE(TakeErrors().empty());

    Select(UIMainForm::kShipTab);
    // Here the whole form closes during the load, and the page must not turn up when the form
    // opens again.
    m_Main.Close();
    Step(5);
    OpenMain();
    EXPECT_EQ(Settled(), kNoPage);
}

TEST_F(MainFormTest, TheFingerPointsToAFinishedTaskAfterItsDelayAndToAnOpenOneWhenThePlayerIsIdle)
{
    const auto push = [](int id, bool isFinished) {
        MainTaskListResponse response;
        // Marks the list as complete, so the one task in it is all the player has.
        response.set_isall(true);
        TaskInfo& task = *response.add_mapmaintask();
        task.set_id(id);
        task.set_finish(isFinished);
        GetModule<MainTaskModule>().MainTaskListRes(response);
    };
    const MainTaskItem& bar = *OpenMain().MainTask();
    const auto pointsAfter = [&](Seconds time) {
        Advance(time);
        return bar.m_Rect_Finger->IsActiveInHierarchy();
    };
    EXPECT_FALSE(bar.IsActive()) << "there is no task";

    push(20005, true);
    m_Events.Fire(MainTaskRefreshEventArgs::Create());
    EXPECT_FALSE(pointsAfter(1s));
    // The second refresh comes after 1 s. The next check is 2 s after the first refresh but 1 s
    // after the second, so the finger stays hidden; another second passes the 1.5 s.
    m_Events.Fire(MainTaskRefreshEventArgs::Create());
    EXPECT_FALSE(pointsAfter(1s)) << "the refresh has started the 1.5 s anew";
    EXPECT_TRUE(pointsAfter(1s));

    push(20006, false);
    m_Events.Fire(MainTaskRefreshEventArgs::Create());
    GetModule<LoginModule>().loginFinish = true;
    Open(UIFormId::UIMain_MoreForm); // in place of the scene's own form
    // An open task waits for idleness: no finger after 9 s, but one after 11 s.
    EXPECT_FALSE(pointsAfter(9s));
    EXPECT_TRUE(pointsAfter(2s));
    m_Events.Fire(MainTaskRefreshEventArgs::Create());
    EXPECT_TRUE(pointsAfter(1s)) << "a kill that counts towards the task leaves the idle finger on";
    Open(UIFormId::UIGMForm);
    // With another form opened on top, even 11 s bring no finger.
    EXPECT_FALSE(pointsAfter(11s));
}

TEST_F(MainFormTest, QueuedPopUpsOpenOneByOneInOrderPastThoseThatNeverOpen)
{
    SequenceOpenUIFormInMain& queue = SequenceOpenUIFormInMain::Instance();
    WriteAsset(AssetUtility::UI::GetUIFormAsset("UISleepModeForm"), "{broken");
    // The last argument sets the order, lowest first, so the form queued last opens first.
    queue.SequenceOpenUIForm(UIFormId::UIGMForm, {}, 5);
    queue.SequenceOpenUIForm(UIFormId::UIFlyForm, {}, 2); // open already
    queue.SequenceOpenUIForm(UIFormId::UISleepModeForm, {}, 3);
    queue.SequenceOpenUIForm(UIFormId::UIMain_MoreForm, {}, 1);
    OpenMain().Close();
    Step(20);
    // The form that is open still counts as waiting until it is closed.
    EXPECT_EQ(queue.GetWaitOpneCount(), 4);
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIGMForm));

    // Closing it moves the queue past the form that is open already and the one that cannot load,
    // up to the last, which remains as the count of 1.
    UIExtension::CloseUIForm(UIFormId::UIMain_MoreForm);
    Step(20);
    EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::UIGMForm));
    EXPECT_EQ(queue.GetWaitOpneCount(), 1);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(MainFormTest, SleepSavesPowerAndWakingKeepsTheCameraOfASceneEnteredMeanwhile)
{
    InputModule& input = GetModule<InputModule>();
    CameraComponent& cameras = GameEntry::Camera();
    const auto state = [&] {
        return std::tuple(GameEntry::Base().FrameRate(), cameras.HomeCameraObj->IsActive(),
                          cameras.BattleCameraObj->IsActive());
    };
    GetModule<LoginModule>().loginFinish = true;
    GameEntry::Base().SetFrameRate(45);
    cameras.ActiveHomeCamera(false);
    // In seconds. In each round the tap after 1.5 s restarts the count, so the player is awake 1.5
    // s later and asleep after 2.5 s.
    input.SleepReachTime = 2;

    // The round that stays in battle has to come first, because each round expects to begin with
    // the battle camera.
    for (const bool goesHome : {false, true}) {
        Advance(1.5s);
        Tap({1, 1});
        Advance(1.5s);
        EXPECT_EQ(state(), std::tuple(45, false, true));
        Advance(1s);
        EXPECT_EQ(state(), std::tuple(15, false, false));
        // Switched during sleep; waking must show this camera and not the one that was on before.
        cameras.ActiveHomeCamera(goesHome);
        input.LeaveSleep();
        EXPECT_EQ(state(), std::tuple(45, goesHome, !goesHome));
    }
}

TEST_F(MainFormTest, AnActivityIsReplacedByItsNextPushAndStopsAtTheSeventhDay)
{
    ActivityModule& activities = GetModule<ActivityModule>();
    const auto push = [&](int reached, int claimed) {
        ActivityRListResponse response;
        ActivityInfo& info = *response.add_mapactivity();
        info.set_id(ActivityModule::kSevenDaysId);
        info.set_point(reached);
        // The length of the list is the number of days claimed, each entry being 1.
        info.mutable_rewardpoint()->Resize(claimed, 1);
        activities.ActivityRListResponse(response);
    };
    const auto badge = [] { return RedPointSystem::Instance().GetLastNode(RedPointConst::MainSevenDays)->PointNum(); };

    // Before the server has sent it the form shows no day as due.
    const Node& form = Open(UIFormId::UIActivity_SevenDaysForm);
    EXPECT_FALSE(Named(Named(form, "Day1"), "Img_Red").IsActive());

    push(3, 2);
    // Three days reached and two claimed leave one due.
    EXPECT_EQ(badge(), 1);
    push(6, 6);
    EXPECT_EQ(badge(), 0);
    m_Events.Fire(ReallyDayPassEventArgs::Create());
    // The first passing day leads from 6 to 7, the second must change nothing.
    m_Events.Fire(ReallyDayPassEventArgs::Create());
    Step(5);
    EXPECT_EQ(activities.GetActivityInfo(ActivityModule::kSevenDaysId)->point(), 7);
    EXPECT_TRUE(Named(Named(form, "Day7"), "Img_Red").IsActive());
    EXPECT_TRUE(OpenMain().m_Btn_SevenDays->IsActive());

    UIMainForm::Find()->Close();
    ActivitySignRequest claim;
    claim.set_id(ActivityModule::kSevenDaysId);
    ActivitySignResponse claimed;
    claimed.add_rewardday(7);
    // The reply names the day and the request names the activity, so both are handed over.
    activities.ActivitySignResponse(claimed, claim);
    EXPECT_FALSE(activities.IsSevenDays) << "the seventh claim ends the sign-in";

    // Set back by hand, so that the push with all seven claimed has a running activity to end.
    activities.IsSevenDays = true;
    push(7, 7);
    EXPECT_FALSE(OpenMain().m_Btn_SevenDays->IsActive());
}

} // namespace
} // namespace Vantor
