#include "Engine/Text/Utf8.h"
#include "Engine/UI/Label.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Guide/GuideFinder.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Main/MainFormTest.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Dialogue/UIRoleDialogueForm.h"
#include "HotfixBusiness/UI/Guide/GuideImage.h"
#include "HotfixBusiness/UI/Guide/UIGuideForm.h"
#include "HotfixBusiness/UI/Main/MainTaskItem.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "Messages/game/UnlockMessage.pb.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using Segment = GuideFinder::Segment;

std::string Shown(const std::vector<Segment>& segments)
{
    std::string text;
    for (const Segment& segment : segments) {
        text += std::string(1, segment.Symbol) + segment.Name + " ";
    }
    return text;
}

TEST(GuideFinderTest, EachNameTakesTheSeparatorInFrontOfItsFirstOccurrence)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Rect_Bottom/Btn_Hero", ">Rect_Bottom /Btn_Hero "},
        {"A>B.C", ">A >B .C "},
        {"/A//B", "/A /B "},
        {" Bar , Foo#Baz", ">Bar ,Foo #Baz "}, // trimmed names, each with its own separator
        {"Ab/b", ">Ab Ab "},                   // "b" occurs first inside "Ab": a symbol that finds nothing
        {"", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(Shown(GuideFinder::Parse(path)), expected) << path;
    }
}

class GuideFinderTreeTest : public EngineTest {
protected:
    GuideFinderTreeTest()
    {
        for (const char* name : {"Panel", "Btn", "Other"}) {
            Node::Create(name).SetParent(name == std::string("Btn") ? m_Root->Find("Panel") : m_Root);
        }
        Node::Create("Btn").SetParent(m_Root->Find("Other"));
    }

    Ref<Node> Follow(std::string_view path) const { return GuideFinder::Follow(m_Root, GuideFinder::Parse(path)); }

    Ref<Node> m_Root = Node::Create("Form");
};

TEST_F(GuideFinderTreeTest, APathSearchesBelowAndThenAmongDirectChildren)
{
    EXPECT_EQ(Follow("Panel/Btn"), m_Root->Find("Panel/Btn"));
    EXPECT_EQ(Follow("Other/Btn"), m_Root->Find("Other/Btn"));
    // The first in depth-first order, the root's own subtree before its next child.
    EXPECT_EQ(Follow("Btn"), m_Root->Find("Panel/Btn"));
    // A child that is not there leaves the node that was found.
    EXPECT_EQ(Follow("Panel/Missing"), m_Root->Find("Panel"));
    EXPECT_FALSE(Follow("Missing"));
    EXPECT_EQ(GuideFinder::SeekNodeByName(m_Root, "Form"), m_Root);
}

class GuideTest : public MainFormTest {
protected:
    GuideTest()
    {
        GameEntryBusiness::Module().InitModule();
        GuideManager::Instance().Init();
    }

    static GuideManager& Guides() { return GuideManager::Instance(); }

    static UIRoleDialogueForm& Dialogue(int id, bool isGuide = false)
    {
        return *Open(UIFormId::UIRoleDialogueForm, DialogueFormData::Get(id, isGuide, false)).Get<UIRoleDialogueForm>();
    }

    void TapContinue(const UIRoleDialogueForm& form)
    {
        const RectNode& button = Named(form.GetNode(), "Btn_Next");
        Tap(button.ScreenCenter());
    }
};

TEST_F(GuideTest, ADialogueTypesACharacterEachPeriodAndATapHurriesItAndThenTurnsTheLine)
{
    UIRoleDialogueForm& form = Dialogue(1);
    const Label& text = Named<Label>(form.GetNode(), "TxtM_Content");
    const Label& name = Named<Label>(form.GetNode(), "TxtM_Name");
    EXPECT_EQ(name.Text(), "Old Gale");
    // 30 ms a character: two in 60 ms, the part of a frame that is left over counting toward the next.
    Step(3);
    EXPECT_EQ(text.Text(), "Wa");
    Step(3);
    EXPECT_EQ(text.Text(), "Wake");
    ASSERT_TRUE(form.IsTyping());

    // A tap hurries the rest to a character a millisecond, and another turns the line.
    TapContinue(form);
    Step(3);
    EXPECT_EQ(text.Text(), "Wake up, Captain! The storm threw your airship onto our island.");
    EXPECT_FALSE(form.IsTyping());
    EXPECT_EQ(form.CurrentLine(), 0);

    TapContinue(form);
    EXPECT_EQ(form.CurrentLine(), 1);
    EXPECT_EQ(name.Text(), "Captain");
    // A tap on a new line hurries it, but does not skip it.
    TapContinue(form);
    EXPECT_EQ(form.CurrentLine(), 1);
    EXPECT_TRUE(StepUntil([&] { return !form.IsTyping(); }));
}

TEST_F(GuideTest, ADialogueLineTakesAsLongAtAnyFrameRate)
{
    // 63 characters at 30 ms, and one period more before it stands: 1.92 s.
    for (const Milliseconds frame : {16ms, 20ms, 50ms, 80ms}) {
        SCOPED_TRACE(frame.count());
        UIRoleDialogueForm& form = Dialogue(1);
        Milliseconds typing{0};
        for (; form.IsTyping() && typing < 5s; typing += frame) {
            m_Clock.Advance(frame);
            m_App.RunFrame();
        }
        EXPECT_NEAR(static_cast<double>(typing.count()), 1920, static_cast<double>(frame.count()));
        UIExtension::CloseUIForm(form);
        Step();
    }
}

TEST_F(GuideTest, ADialogueWithoutARowClosesAtOnceAndStillEndsItsStep)
{
    UIExtension::OpenUIForm(UIFormId::UIRoleDialogueForm, DialogueFormData::Get(999999, false, false), true);
    Step();
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIRoleDialogueForm));
    EXPECT_FALSE(Guides().IsGuiding());
}

TEST_F(GuideTest, TheFirstBattleGuidePointsAtTheBattleButtonAndOnlyATapThereGoesOn)
{
    OpenMain();
    GuideModule& module = GetModule<GuideModule>();
    Guides().CheckStartGuide(GuideModule::kFirstBattleGuide);
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::UIGuideForm); }));
    const auto overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(overlay->Target()); }));
    EXPECT_EQ(overlay->Target()->Name(), "Btn_BattleHome");
    EXPECT_TRUE(Guides().IsGuiding());

    // A forced guide takes every other touch.
    Tap({20, 600});
    EXPECT_TRUE(UIExtension::HasUIForm(UIFormId::UIGuideForm));
    EXPECT_FALSE(module.GetGuideIsComplete(GuideModule::kFirstBattleGuide));

    Tap(overlay->Target()->ScreenCenter());
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIGuideForm));
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_TRUE(module.GetGuideIsComplete(GuideModule::kFirstBattleGuide));
}

TEST_F(GuideTest, AGuideWithoutARowChangesNothingAndARunningOneKeepsOthersOut)
{
    OpenMain();
    Guides().CheckStartGuide(424242);
    Step(3);
    EXPECT_FALSE(Guides().IsGuiding());
    Guides().CheckStartGuide(GuideModule::kFirstBattleGuide);
    ASSERT_TRUE(StepUntil([] { return Guides().IsGuiding(); }));
    Guides().CheckStartGuide(1001);
    EXPECT_EQ(Guides().GuideId(), GuideModule::kFirstBattleGuide);
    // A forced end drops the guide without counting it as done.
    Guides().EndStep(true);
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_FALSE(GetModule<GuideModule>().GetGuideIsComplete(GuideModule::kFirstBattleGuide));
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(0));
}

// The furnace's guide, rewritten for a case that the game's own guides do not show; put back afterwards.
class EditedGuideTest : public GuideTest {
protected:
    ~EditedGuideTest() override { Edit(Row()) = m_Saved; }

    static constexpr int kEdited = 1002;

    static const cfg::Guide_Type& Row() { return *GameEntry::Tables().TbGuide_Type().GetOrDefault(kEdited); }

    static cfg::GuideInfo Say(int dialogue, int finish = 0)
    {
        cfg::GuideInfo step;
        step.GuideType = 1;
        step.GuideTypeParam = {std::to_string(dialogue)};
        step.IsFinish = finish;
        return step;
    }

    static cfg::GuideInfo Point(std::string locator)
    {
        cfg::GuideInfo step =
            GameEntry::Tables().TbGuide_Type().GetOrDefault(GuideModule::kFirstBattleGuide)->GuideList.front();
        step.UiGuideLocator = std::move(locator);
        step.EndEvent.clear();
        return step;
    }

    // A finger that stays until its own control is tapped, and lets every touch through, as the way home's does.
    static cfg::GuideInfo Hold(std::string locator)
    {
        cfg::GuideInfo step = Point(std::move(locator));
        step.GuideTypeParam.resize(std::max<size_t>(step.GuideTypeParam.size(), 3));
        step.GuideTypeParam[2] = "1";
        return step;
    }

    // The edited guide runs wherever the player is, whatever scene its row asks for.
    static void Rewrite(std::vector<cfg::GuideInfo> steps, bool forced = true)
    {
        Edit(Row()).GuideList = std::move(steps);
        Edit(Row()).IsForceGuide = forced;
        Edit(Row()).ToScene = 0;
    }

    void PlayDialogue(int id)
    {
        ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::UIRoleDialogueForm); }));
        const auto form = UIExtension::GetUIForm<UIRoleDialogueForm>(UIFormId::UIRoleDialogueForm);
        const auto lines = GameEntry::Tables().TbDialogue().GetOrDefault(id)->DialogueList.size();
        for (size_t line = 0; line < lines; ++line) {
            ASSERT_TRUE(StepUntil([&] { return !form->IsTyping(); }));
            TapContinue(*form);
            Step();
        }
        Step(3);
    }

    static bool Overlay() { return UIExtension::HasUIForm(UIFormId::UIGuideForm); }

    const cfg::Guide_Type m_Saved = Row();
};

TEST_F(EditedGuideTest, ADialogueThatFollowsADialogueOpensAgainAndTheGuideGetsThrough)
{
    OpenMain();
    Rewrite({Say(1), Say(2, 1)});
    Guides().CheckStartGuide(kEdited);
    PlayDialogue(1);
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::UIRoleDialogueForm); }))
        << "the second dialogue of the guide";
    EXPECT_EQ(Guides().GuideId(), kEdited);
    PlayDialogue(2);
    EXPECT_FALSE(Guides().IsGuiding());
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(kEdited));
}

TEST_F(EditedGuideTest, AStepWhoseFormCannotOpenEndsTheGuideAndLeavesNothingShown)
{
    OpenMain();
    Rewrite({Say(2, 1)});
    Dialogue(1); // the form is open already, and opens once only
    Guides().CheckStartGuide(kEdited);
    Step(10);
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_FALSE(Guides().IsGuiding()) << "other guides may start";
    EXPECT_FALSE(Named(m_Overlay, "EasyLoading").IsActive());
    EXPECT_FALSE(GetModule<GuideModule>().GetGuideIsComplete(kEdited));
}

TEST_F(EditedGuideTest, APointerThatFindsNothingGivesUpAfterTenSecondsOnlyWhenForced)
{
    OpenMain();
    for (const bool forced : {true, false}) {
        Rewrite({Point("UIMainForm#Btn_Missing")}, forced);
        Guides().CheckStartGuide(kEdited);
        ASSERT_TRUE(StepUntil(Overlay));
        Advance(9s);
        EXPECT_TRUE(Overlay()) << forced;
        Advance(2s);
        EXPECT_EQ(Overlay(), !forced);
        EXPECT_EQ(Guides().IsGuiding(), !forced);
        EXPECT_FALSE(GetModule<GuideModule>().GetGuideIsComplete(kEdited));
        if (!forced) {
            // Closing the overlay stops its search: nothing acts later on the next guide.
            UIExtension::CloseUIForm(UIFormId::UIGuideForm);
            Advance(300ms);
            EXPECT_FALSE(GuideFinder::Instance().IsFinding());
            Guides().EndStep(true);
        }
    }
}

TEST_F(EditedGuideTest, AnOverlayThatLoadsAfterItsGuideIsDroppedGoesAgainAndEndsNothing)
{
    OpenMain();
    Rewrite({Point("UIMainForm#Btn_BattleHome")}, false);
    Guides().CheckStartGuide(kEdited);
    ASSERT_TRUE(Guides().IsGuiding());
    ASSERT_FALSE(Overlay()) << "the overlay still loads";
    // Dropped meanwhile, as a way home is when the battle is left.
    Guides().EndStep(true);
    Step(10);
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(GuideFinder::Instance().IsFinding());

    // The next guide opens its own overlay, and only its own control ends it.
    Guides().CheckStartGuide(GuideModule::kFirstBattleGuide);
    ASSERT_TRUE(StepUntil(Overlay));
    const auto overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(overlay->Target()); }));
    EXPECT_EQ(Guides().GuideId(), GuideModule::kFirstBattleGuide);
    Tap(overlay->Target()->ScreenCenter());
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(GuideModule::kFirstBattleGuide));
}

// A finger that holds, as the way home's does, gives way to another guide, or is dropped, in the very frame its
// overlay still loads.
TEST_F(EditedGuideTest, AHoldingFingerWhoseOverlayStillLoadsGivesWayAtOnce)
{
    OpenMain();
    Rewrite({Hold("UIMainForm#Btn_BattleHome")}, false);
    const auto loading = [this] { return Named(m_Overlay, "EasyLoading").IsActive(); };

    // Dropped, while the next form loads under its own indicator: the old overlay never comes to hide it.
    Guides().CheckStartGuide(kEdited);
    ASSERT_TRUE(Guides().IsHolding());
    ASSERT_FALSE(Overlay()) << "the overlay still loads";
    Guides().EndStep(true);
    UIHelper::ShowELoadingNow(true);
    Step(10);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(loading());
    UIHelper::HideELoadingNow();

    // Another guide takes its place: it gets its own overlay, which its own control ends.
    Guides().CheckStartGuide(kEdited);
    ASSERT_TRUE(Guides().IsHolding());
    ASSERT_FALSE(Overlay()) << "the overlay still loads";
    Guides().CheckStartGuide(GuideModule::kFirstBattleGuide);
    ASSERT_TRUE(StepUntil(Overlay));
    const auto overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(overlay->Target()); }));
    EXPECT_EQ(Guides().GuideId(), GuideModule::kFirstBattleGuide);
    EXPECT_TRUE(TakeErrors().empty()) << "no guide gave up";
    Tap(overlay->Target()->ScreenCenter());
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(GuideModule::kFirstBattleGuide));
}

// One hand at a time: the task bar's finger on a finished task waits while a guide that lets touches through shows its
// own, and comes back once it has gone.
TEST_F(EditedGuideTest, TheTaskBarShowsNoFingerWhileAGuideShowsItsOwn)
{
    const MainTaskItem& bar = *OpenMain().MainTask();
    MainTaskListResponse response;
    response.set_isall(true);
    TaskInfo& task = *response.add_mapmaintask();
    task.set_id(20005);
    task.set_finish(true);
    GetModule<MainTaskModule>().MainTaskListRes(response);
    m_Events.Fire(MainTaskRefreshEventArgs::Create());
    const auto pointsAfter = [&](Seconds time) {
        Advance(time);
        return bar.m_Rect_Finger->IsActiveInHierarchy();
    };
    Rewrite({Hold("UIMainForm#Btn_BattleHome")}, false);
    Guides().CheckStartGuide(kEdited);
    EXPECT_FALSE(pointsAfter(3s));
    ASSERT_TRUE(Overlay());
    UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm)->Drop();
    EXPECT_TRUE(pointsAfter(1s));
}

// A way to a hero out of the line-up, when every hero stands in it, has nothing to point at: a way that lets the player
// do other things ends there, rather than search unseen, and a forced guide still searches for the cell.
TEST_F(EditedGuideTest, AWayToACellThatNoneQualifiesForEndsThereUnlessForced)
{
    OpenMain();
    GetModule<PartnerModule>().listPartnerData = {{.HeroId = 3001, .IsBattle = true, .IsOwner = true}};
    cfg::GuideInfo toHero = Point("UIMainForm#Hero_index{0}/Btn_Info");
    toHero.FindItemId = 1;
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        Rewrite({toHero}, forced);
        Guides().CheckStartGuide(kEdited);
        Step(10);
        EXPECT_EQ(Guides().IsGuiding(), forced);
        EXPECT_EQ(Overlay(), forced);
        EXPECT_EQ(GuideFinder::Instance().IsFinding(), forced);
        EXPECT_TRUE(TakeErrors().empty());
    }
    UIExtension::CloseUIForm(UIFormId::UIGuideForm);
    Guides().EndStep(true);
}

TEST_F(EditedGuideTest, ATargetWithoutAButtonLetsTheOverlayItselfGoOn)
{
    OpenMain();
    Rewrite({Point("UIMainForm#Rect_Top")});
    Edit(Row()).GuideList.front().IsFinish = 1;
    Guides().CheckStartGuide(kEdited);
    ASSERT_TRUE(StepUntil(Overlay));
    const auto overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(overlay->Target()); }));
    EXPECT_EQ(TakeErrors().size(), 1U) << "the target has no button";
    Step(2);
    Tap(Named(overlay->GetNode(), "Btn_Model").ScreenCenter());
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(kEdited));
}

TEST_F(EditedGuideTest, ALaterStartReplacesOneThatWaitsForItsScene)
{
    OpenMain();
    Rewrite({Point("UIMainForm#Btn_BattleHome")});
    // The first guide waits for the home, which never comes here.
    Guides().CheckStartGuide(1001);
    Step(3);
    EXPECT_FALSE(Guides().IsGuiding());
    Guides().CheckStartGuide(kEdited);
    ASSERT_TRUE(StepUntil([] { return Guides().IsGuiding(); }));
    EXPECT_EQ(Guides().GuideId(), kEdited);
    // The home's main screen opens again: the first guide stays dropped.
    UIExtension::CloseUIForm(UIFormId::UIMainForm);
    Step(3);
    OpenMain();
    Advance(1s);
    EXPECT_EQ(Guides().GuideId(), kEdited);
    EXPECT_FALSE(UIExtension::HasUIForm(UIFormId::UIRoleDialogueForm));
}

TEST_F(EditedGuideTest, TheFirstHeroShowsItsCardAndStoryPointsAtTheHeroesAndGoesOnByTheLineUp)
{
    OpenMain();
    UnlockListResponse heroes; // the heroes' page opens
    heroes.add_mapfunctionunlock(static_cast<int>(EFunctionUnlockID::Hero));
    heroes.set_isall(true);
    GetModule<UnlockModule>().UnlockListRes(heroes);
    constexpr int kFirstHeroGuide = 1005;
    Guides().CheckStartGuide(kFirstHeroGuide);
    ASSERT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::UIPartner_NewTotalForm); }));
    UIExtension::CloseUIForm(UIFormId::UIPartner_NewTotalForm);
    PlayDialogue(4);
    ASSERT_TRUE(StepUntil(Overlay));
    const auto overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(overlay->Target()); }));
    EXPECT_EQ(overlay->Target()->Name(), "Btn_Hero");
    Tap(overlay->Target()->ScreenCenter());
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(kFirstHeroGuide));

    // Nobody stands in the line-up yet: the guide that asks for one follows, pointing at the way to all heroes.
    ASSERT_TRUE(StepUntil([] { return Guides().GuideId() == 1008; }));
    ASSERT_TRUE(StepUntil(Overlay));
    const auto word = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(word->Target()); }));
    EXPECT_EQ(word->Target()->Name(), "Btn_Overview");
    Step(2);
    Tap(word->Target()->ScreenCenter());
    EXPECT_TRUE(StepUntil([] { return UIExtension::HasUIForm(UIFormId::UIPartner_OverviewForm); }));
    EXPECT_TRUE(GetModule<GuideModule>().GetGuideIsComplete(1008));
    // All Heroes is no dead end: the way goes on to the hero out of the line-up.
    EXPECT_TRUE(Guides().IsGuiding());
    EXPECT_EQ(Guides().GuideId(), 1008);
}

TEST_F(GuideTest, TheMaskHasAHoleAroundItsTargetAndLetsTouchesThroughOnlyThere)
{
    Node& overlay = Open(UIFormId::UIFlyForm);
    RectNode& rect = Node::Create<RectNode>("Mask", overlay);
    rect.SetSize({750, 1334});
    GuideImage& mask = rect.Add<GuideImage>();
    mask.SetColor(Color(0, 0, 0, 0.5f));
    RectNode& target = Node::Create<RectNode>("Target", overlay);
    target.SetSize({100, 100});
    EXPECT_EQ(mask.GetMesh().indices.size(), 6U);

    mask.CalculateBounds(target);
    EXPECT_TRUE(mask.HasHole());
    EXPECT_EQ(mask.GetMesh().vertices.size(), 8U);
    EXPECT_EQ(mask.GetMesh().indices.size(), 24U);
    const Vec2 inside = target.ScreenCenter();
    const Vec2 outside{1, 1};
    EXPECT_TRUE(mask.AcceptsTouch(inside, nullptr)) << "until the guide may go on";
    mask.SetCanContinue(true);
    EXPECT_FALSE(mask.AcceptsTouch(inside, nullptr));
    EXPECT_TRUE(mask.AcceptsTouch(outside, nullptr));

    // In the hole, a touch reaches the target and what it holds, but not a control that lies over it.
    RectNode& part = Node::Create<RectNode>("Part", target);
    part.SetSize({40, 40});
    part.Add<Image>();
    EXPECT_FALSE(mask.AcceptsTouch(part.ScreenCenter(), nullptr));
    RectNode& over = Node::Create<RectNode>("Over", overlay);
    over.SetSize({40, 40});
    over.SetAnchoredPosition({35, 35});
    over.Add<Image>();
    EXPECT_TRUE(mask.AcceptsTouch(over.ScreenCenter(), nullptr)) << "a control of its form over the target";
    // Another form's control over the target is let by: a form over the target must be able to close.
    const Node& prompt = Open(UIFormId::UICommon_PromptForm, PromptArgs{.Message = "-"});
    const Vec2 sure = Named(prompt, "Btn_Sure").ScreenCenter();
    RectNode& main = *OpenMain().GetNode().Get<RectNode>();
    RectNode& beneath = Node::Create<RectNode>("Beneath", main);
    beneath.SetSize({100, 100});
    beneath.SetAnchoredPosition(main.ScreenToLocal(sure));
    beneath.Add<Image>();
    ASSERT_TRUE(beneath.ContainsScreenPoint(sure));
    mask.CalculateBounds(beneath);
    EXPECT_FALSE(mask.AcceptsTouch(sure, nullptr)) << "a form over the target";
    mask.Reset();
    EXPECT_FALSE(mask.HasHole());
}

} // namespace
} // namespace Vantor
