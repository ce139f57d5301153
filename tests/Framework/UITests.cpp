/*
 * Follows UI forms through opening, covering, pausing, closing and pooling by the order of their
 * callbacks. TracedForm notes its callbacks under its node's name, and a test takes the record as
 * one string, so a surplus or misplaced call fails it just as a missing one does. Open finishes at
 * once by default; with sync false the form is still loading until Step. Trace::During hooks an
 * action into a noted step, so that forms can be closed from inside their own callbacks.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Framework/UI/UIEvents.h"
#include "Support/FrameworkTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

class TracedForm final : public UIFormLogic {
    // The brackets make a std::string first, since two plain character pointers cannot be added.
    void Note(const char* step) { Trace::Note(step + (" " + GetNode().Name())); }
    void OnInit(const UserData&) override { Note("init"); }
    void OnOpen(const UserData&) override { Note("open"); }
    void OnClose(bool, const UserData&) override { Note("close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnUpdate(float, float) override { Note("update"); }
};

VANTOR_CLASS(TracedForm);

struct UITest : FrameworkTest {
    UITest()
    {
        m_UI.AddUIGroup("Common", 4000);
        m_UI.openCancelled.Add(nullptr, [] { Trace::Note("cancel"); });
    }

    int Open(const std::string& name, bool sync = true, bool pauses = false)
    {
        return m_UI.OpenUIForm(WriteTemplate(name, "TracedForm"), "Common", 0, pauses, {}, sync);
    }

    Trace trace;
    const std::vector<OpenUIFormSuccessEventArgs>& opened = Collect<OpenUIFormSuccessEventArgs>();
    const std::vector<OpenUIFormFailureEventArgs>& failed = Collect<OpenUIFormFailureEventArgs>();
};

TEST_F(UITest, FormsCoverPauseAndRevealThoseBelow)
{
    const Ref<UIFormLogic> a = m_UI.GetUIForm(Open("a"));
    const int b = Open("b", true, true);
    const Ref<UIFormLogic> c = m_UI.GetUIForm(Open("c"));
    Step();
    // b opens with pauses set, so a is covered and paused; c does not pause, so b is covered but
    // still updated, after c.
    EXPECT_EQ(Trace::Take(),
              "init a, open a, init b, open b, cover a, pause a, init c, open c, cover b, update c, update b");
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(c->DepthInUIGroup(), 3);

    m_UI.CloseUIForm(b);
    EXPECT_EQ(c->DepthInUIGroup(), 2);
    // With b gone nothing pauses a, but c still lies over it, so a is revealed only when
    // refocused.
    m_UI.RefocusUIForm(*a);
    EXPECT_EQ(Trace::Take(), "close b, resume a, reveal a, cover c");
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(m_UI.GetUIGroup("Common")->CurrentUIForm(), a);
}

TEST_F(UITest, AClosedFormReopensFromThePoolUntilThatIsEmptied)
{
    const Ref<UIFormLogic> form = m_UI.GetUIForm(Open("a"));
    m_UI.CloseUIForm(form);
    EXPECT_FALSE(form->IsActive());
    Step();
    const int again = Open("a", false);
    EXPECT_TRUE(m_UI.IsLoadingUIForm("a"));
    EXPECT_FALSE(m_UI.HasUIForm("a"));
    Step();
    // One init for two opens: the same instance comes back.
    EXPECT_EQ(m_UI.GetUIForm(again), form);
    EXPECT_EQ(Trace::Take(), "init a, open a, close a, open a, update a");

    m_UI.CloseUIForm(again);
    Step();
    // Only a closed form counts as unused, hence the close and the Step before this.
    Components::Get<ObjectPoolComponent>().ReleaseAllUnused();
    Step();
    EXPECT_FALSE(form);
}

TEST_F(UITest, ClosingWhileLoadingLeavesNoTrace)
{
    Open("a");
    m_UI.CloseUIForm(Open("b", false));
    Open("c", false);
    m_UI.CloseAllLoadingUIForms();
    Step();
    // The cancels are for b and c, which never reached init.
    EXPECT_EQ(Trace::Take(), "init a, open a, cancel, cancel, update a");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(failed.empty());
}

TEST_F(UITest, MayBeClosedFromAnyOfItsOwnSteps)
{
    const std::pair<std::string, std::string> cases[] = {
        {"init a", "init a, cancel"}, {"open a", "open a, close a"}, {"update a", "open a, update a, close a"}};
    for (const auto& [step, expected] : cases) {
        // Loaded later, so that the hooks know the serial id before the form's first callback
        // runs.
        const int serialId = Open("a", false);
        Trace::During(step, [&] { m_UI.CloseUIForm(serialId); });
        Trace::During("close a", [&] { m_UI.CloseUIForm(serialId); });
        Step(2);
        EXPECT_EQ(Trace::Take(), expected);
        EXPECT_FALSE(m_UI.InstanceRoot().GetInChildren<TracedForm>()) << "it is still active";
    }
}

TEST_F(UITest, AFormThatClosesItsCoverIsNotLeftPaused)
{
    const Ref<UIFormLogic> a = m_UI.GetUIForm(Open("a"));
    // b is looked up by name because Open has not yet returned its id. It goes before a is paused,
    // so a is revealed without any pause or resume.
    Trace::During("cover a", [&] { m_UI.CloseUIForm(m_UI.GetUIForm("b")); });
    Open("b", true, true);
    EXPECT_EQ(Trace::Take(), "init a, open a, init b, open b, cover a, close b, reveal a");
    EXPECT_TRUE(a->Visible());
}

TEST_F(UITest, AFailedOpenIsLoggedAndQueued)
{
    // No asset, an asset without a form's logic, and an unknown group.
    const std::pair<std::string, std::string> cases[] = {
        {"Missing", "Common"}, {WriteTemplate("Plain"), "Common"}, {WriteTemplate("Good", "TracedForm"), "Nowhere"}};
    for (const auto& [path, group] : cases) {
        const int serialId = m_UI.OpenUIForm(path, group, 0, false, {}, true);
        EXPECT_FALSE(m_UI.IsLoadingUIForm(serialId));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
    }
    // The error is logged during the call, but the event waits for the next Step.
    EXPECT_TRUE(failed.empty());
    Step();
    EXPECT_EQ(failed.size(), std::size(cases));
}

} // namespace
} // namespace Vantor
