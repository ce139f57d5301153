#include "Engine/Text/Utf8.h"
#include "Engine/UI/Label.h"
#include "HotfixBusiness/Guide/GuideFinder.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Main/MainFormTest.h"
#include "HotfixBusiness/UI/Dialogue/UIRoleDialogueForm.h"
#include "HotfixBusiness/UI/Guide/GuideImage.h"
#include "HotfixBusiness/UI/Guide/UIGuideForm.h"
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
    // 30 ms a character at 20 ms a frame: one every other frame.
    Step(2);
    EXPECT_EQ(text.Text(), "W");
    Step(6);
    EXPECT_EQ(text.Text(), "Wake");
    ASSERT_TRUE(form.IsTyping());

    TapContinue(form);
    const size_t shown = Utf8::Length(text.Text());
    Step(3);
    EXPECT_EQ(Utf8::Length(text.Text()), shown + 3) << "one character a frame";
    ASSERT_TRUE(StepUntil([&] { return !form.IsTyping(); }));
    EXPECT_EQ(form.CurrentLine(), 0);

    TapContinue(form);
    EXPECT_EQ(form.CurrentLine(), 1);
    EXPECT_EQ(name.Text(), "Captain");
    // A tap on a new line hurries it, but does not skip it.
    TapContinue(form);
    EXPECT_EQ(form.CurrentLine(), 1);
    EXPECT_TRUE(StepUntil([&] { return !form.IsTyping(); }));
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
    mask.Reset();
    EXPECT_FALSE(mask.HasHole());
}

} // namespace
} // namespace Vantor
