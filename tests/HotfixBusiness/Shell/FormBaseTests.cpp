/*
 * Opens, closes and reopens a form with a page inside it, both of which write notes to Trace when
 * they open, close or hear an event. The tests compare these notes to see who is listening at a
 * given moment. The same page is also shown alone in a holder, and the last test preloads an
 * entity and a form. Templates are written by the tests and name the class to create, which is why
 * both classes are registered.
 */
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/Utils/PreloadAssetMgr.h"
#include "Support/Trace.h"

namespace Vantor {

// Outside the unnamed namespace, as a page's template is found by the name of its class.
class UIProbe_Page final : public UISubView {
public:
    void OnInit(const UserData& userData) override
    {
        UISubView::OnInit(userData);
        Trace::Note("page init");
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UISubView::OnClose(isShutdown, userData);
        Trace::Note("page close");
    }

private:
    // Subscribes at each opening and has no unsubscribing of its own, so the base class has to end
    // the subscription on closing. If it did not, a reopened page would be heard twice.
    void OnRegisterEvent() override
    {
        Trace::Note("page open");
        GameEntry::Event().Subscribe<ItemChangeEventArgs>(this, [] { Trace::Note("page hears"); });
    }
};

namespace {

// Makes its page in OnCreate, so a reopened form goes on with the page it has; the notes of the
// first opening show the page's init before either opens.
class ProbeForm final : public UILocalForm {
public:
    using UILocalForm::WhileOpen;

    Ref<UIProbe_Page> page;

private:
    void OnCreate() override
    {
        page = Node::Create<RectNode>("Page", GetNode()).Add<UIProbe_Page>();
        AddSubView(page);
    }

    void OnRegisterEvent() override
    {
        Trace::Note("form open");
        GameEntry::Event().Subscribe<ItemChangeEventArgs>(this, [] { Trace::Note("form hears"); });
    }
};

VANTOR_CLASS(UIProbe_Page);
VANTOR_CLASS(ProbeForm);

class FormBaseTest : public FormTest {
protected:
    // Fetches the form straight after opening it, so the result is empty if the form closed itself
    // on the way.
    Ref<ProbeForm> OpenProbe(UserData argument = {})
    {
        return m_UI.GetUIForm(m_UI.OpenUIForm(m_Asset, "PopUI", 0, false, argument, true)).As<ProbeForm>();
    }

    // Throws away the earlier notes first, so the result holds just those made by this one event,
    // in the order of hearing.
    std::string WhoHears()
    {
        Trace::Take();
        m_Events.FireNow(ItemChangeEventArgs::Create());
        return Trace::Take();
    }

    Trace m_Trace;
    const std::string m_Asset = WriteTemplate("Probe.template", "ProbeForm");
};

TEST_F(FormBaseTest, EachOpeningListensOnceAndStartsOpaque)
{
    const Ref<ProbeForm> form = OpenProbe();
    EXPECT_EQ(Trace::Take(), "page init, form open, page open");
    EXPECT_EQ(form->Depth(), 15100);
    const CancellationToken firstOpening = form->WhileOpen();

    // The form is closed at the start of this fade from 0 to 1, and the next opening still has to
    // be fully opaque.
    UIHelper::DoFadeForm(form, 0.5f, 0, 1);
    form->Close();
    EXPECT_TRUE(firstOpening.IsCancelled());
    EXPECT_FALSE(form->page->IsActive());
    EXPECT_EQ(WhoHears(), "");
    Step();

    ASSERT_EQ(OpenProbe(), form);
    // Opens the page a second time while it is open; it must not subscribe again, so "page hears"
    // comes once below.
    form->page->OnOpen({});
    Step(5);
    EXPECT_EQ(WhoHears(), "form hears, page hears");
    EXPECT_EQ(form->GetCanvasGroup()->Alpha(), 1);
    // The second opening has a token of its own, as the one from the first stays cancelled.
    EXPECT_FALSE(form->WhileOpen().IsCancelled());
}

TEST_F(FormBaseTest, AFormThatClosesItselfOrFailsToCloseStopsListening)
{
    EXPECT_FALSE(OpenProbe(UIFormData{.isOpenView = false}));
    EXPECT_EQ(WhoHears(), "");

    // Makes the page throw as it notes its close. The error is reported once, and neither the page
    // nor the form may go on listening.
    Trace::During("page close", [] { throw Error("stuck"); });
    OpenProbe()->Close();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(WhoHears(), "");
}

TEST_F(FormBaseTest, OnlyThePageOfTheLastTabRemains)
{
    WriteTemplate(AssetUtility::UI::GetUIFormAsset("UIProbe_Page"), "UIProbe_Page");
    auto& holder = Node::Create<RectNode>("Holder");
    holder.SetSize({300, 200});

    CancellationSource tab;
    const auto first = EntityExtension::ShowUIItem<UIProbe_Page>(holder, tab.Token());
    // Cancels the first token while its page is still on the way, as a change of tab does, so the
    // first task ends with an empty result.
    tab.Renew();
    const auto second = EntityExtension::ShowUIItem<UIProbe_Page>(holder, tab.Token());
    Step(5);
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(second.Result()->GetRect().Size(), Vec2(300, 200));
    EXPECT_EQ(WhoHears(), "page hears");

    EntityExtension::HideUIItem(second.Result());
    // Hiding an item a second time has to do nothing, so the counts below are still 0.
    EntityExtension::HideUIItem(second.Result());
    EXPECT_EQ(holder.ChildCount(), 0);
    EXPECT_EQ(m_Entities.EntityCount(), 0);
}

TEST_F(FormBaseTest, APreloadCountsItsOwnLoadsAndLeavesNothingShown)
{
    PreloadAssetMgr& preload = PreloadAssetMgr::Instance();
    // The callbacks stay behind in a shared instance, so they capture nothing that ends with the
    // test.
    preload.LoadAssetUpdateCallback = [](int loaded, int needed) { Trace::Note(Format("{0}/{1}", loaded, needed)); };
    preload.LoadAssetSuccessCallback = [](int, int) { Trace::Note("done"); };
    // Opened before the preload, so it must not count among the two loads. It is also the one form
    // left at the end, as the preloaded one is not kept open.
    UIHelper::ShowPrompt({.Message = "Not part of it"});
    preload.StartPreload({
        PreloadAssetData::Create(EPreloadAssetType::Entity, WriteTemplate("Rock.template"), kUIEntityGroup, {}),
        PreloadAssetData::Create(EPreloadAssetType::Form, "", "", UIFormId::UIShowForm),
    });
    Step(5);
    EXPECT_EQ(Trace::Take(), "1/2, 2/2, done");
    EXPECT_EQ(m_Entities.EntityCount(), 0);
    EXPECT_EQ(m_UI.GetAllLoadedUIForms().size(), 1);
}

} // namespace
} // namespace Vantor
