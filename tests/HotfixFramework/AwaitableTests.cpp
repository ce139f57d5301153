/*
 * Checks the task versions of opening forms, showing entities, loading scenes and assets, and
 * transferring files. A call returns a task that normally stays pending until a later step
 * finishes the load, so the tests start operations, disturb them while they are pending, step, and
 * then read the results. Refusals and cancellations give an empty result, load failures throw from
 * Result, and transfers report failure inside the result.
 */
#include "Framework/Scene/SceneComponent.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using namespace AwaitableExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tree final : EntityLogic {};

struct AwaitableTest : GameEntryTest {
    static constexpr UIFormId kSingle = UIFormId::UILoginForm;
    static constexpr UIFormId kMulti = UIFormId::UnlockFunctionForm;

    AwaitableTest()
    {
        // Both forms need a template on disk, or opening them would fail instead of testing the
        // rules for repeats.
        for (const UIFormId id : {kSingle, kMulti}) {
            WriteTemplate(AssetUtility::UI::GetUIFormAsset(EnumName(id)));
        }
    }

    Task<Ref<Tree>> Show(int id, CancellationToken token = {})
    {
        return ShowEntityAsync<Tree>(id, tree, "HomeEntityGroup", 0, {}, token);
    }

    // The path of this one asset serves as entity, asset and scene alike.
    const std::string tree = WriteTemplate("Tree.template");
};

TEST_F(AwaitableTest, AFormOpensOnceUnlessItsRowAllowsMore)
{
    const auto first = OpenUIFormAsync(kSingle);
    // The first request is still loading, which is enough to refuse a second. Both refusals are
    // known without a step.
    EXPECT_FALSE(OpenUIFormAsync(kSingle).Result());
    EXPECT_FALSE(OpenUIFormAsync(-5).Result());
    EXPECT_TRUE(UIExtension::HasOrLoadingUIForm(kSingle));
    EXPECT_FALSE(UIExtension::HasOrLoadingUIForm(kSingle, "Nowhere"));
    // A form that is loading counts for HasOrLoadingUIForm but not for HasUIForm.
    EXPECT_FALSE(UIExtension::HasUIForm(kSingle));
    Step();
    EXPECT_EQ(first.Result()->Group().Name(), "Background");
    EXPECT_FALSE(UIExtension::OpenUIForm(kSingle));
    EXPECT_FALSE(UIExtension::HasUIForm(kSingle, "Tip"));

    EXPECT_TRUE(OpenUIFormAsync(kMulti, {}, true).Result());
    EXPECT_TRUE(OpenUIFormAsync(kMulti, {}, true).Result());
    // Two instances are open, and closing by id removes just one of them.
    UIExtension::CloseUIForm(kMulti);
    EXPECT_EQ(UIExtension::GetUIForms(kMulti).size(), 1);
    UIExtension::CloseAllUIWithUIGroup("Background");
    EXPECT_FALSE(UIExtension::HasUIForm(kSingle));
}

TEST_F(AwaitableTest, WhatIsCancelledWhileLoadingGivesNoneAfterTheCall)
{
    const auto open = OpenUIFormAsync(kSingle);
    const auto hidden = Show(1);
    m_UI.CloseAllLoadingUIForms();
    m_Entities.HideEntity(1);
    // Cancelling does not complete the tasks inside the cancelling call; the waiting code learns
    // of it later.
    EXPECT_TRUE(open.IsPending() && hidden.IsPending());

    // Hiding freed id 1 although its first load had not ended, so it can be shown again. A further
    // request collides with this pending one.
    const auto again = Show(1);
    EXPECT_THROW(Show(1).Result(), DuplicateKeyError);
    CancellationSource source;
    const auto unwanted = Show(2, source.Token());
    source.Cancel();
    Step();
    EXPECT_FALSE(open.Result());
    EXPECT_FALSE(hidden.Result());
    EXPECT_FALSE(unwanted.Result());
    // Neither the hidden entity nor the one cancelled by its token may turn up once its load ends.
    EXPECT_THAT(m_Entities.GetAllLoadedEntities(), ElementsAre(again.Result()));
}

TEST_F(AwaitableTest, AFailedLoadFailsTheTask)
{
    WriteAsset(AssetUtility::UI::GetUIFormAsset("UILoginForm"), "{");
    const auto open = OpenUIFormAsync(kSingle);
    const auto show = ShowEntityAsync<Tree>(1, "Missing", "HomeEntityGroup");
    const auto scene = LoadSceneAsync("Missing");
    // One missing asset fails the whole group, although the other exists.
    const auto assets = LoadAssetsAsync<TextAsset>({tree, "Missing"});
    Step();
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Error>(HasSubstr(text)); };
    EXPECT_THAT([&] { open.Result(); }, failsWith("UILoginForm"));
    EXPECT_THAT([&] { show.Result(); }, failsWith("Missing"));
    EXPECT_THAT([&] { scene.Result(); }, failsWith("Missing"));
    EXPECT_THAT([&] { assets.Result(); }, failsWith("Missing"));
    // Each of the four failed operations logs one error besides failing its task.
    EXPECT_EQ(TakeErrors().size(), 4);
}

TEST_F(AwaitableTest, SceneOperationsWaitForEachOther)
{
    EXPECT_THROW(UnLoadSceneAsync(tree).Result(), MissingKeyError);
    LoadSceneAsync(tree);
    // The unload is requested while the load is still running and has to wait for it, instead of
    // failing as the unload of an unknown scene does above. The reload then waits for the unload
    // in the same way.
    const auto unload = UnLoadSceneAsync(tree);
    Step();
    const auto reload = LoadSceneAsync(tree);
    Step(4);
    EXPECT_TRUE(unload.Result() && reload.Result());
    EXPECT_TRUE(GameEntry::Scene().SceneIsLoaded(tree));
}

TEST_F(AwaitableTest, TransfersReportInTheirResult)
{
    // File addresses let the transfers run without a server. Adding "2" names a page that does not
    // exist.
    const std::string address = Http::FileUrl(m_Temp.Write("page", "hello"));
    const auto found = AddWebRequestAsync({address}, 7), missing = AddWebRequestAsync({address + "2"});
    const auto download = AddDownloadAsync(m_Temp.Path() / "copy", address);
    // Transfers do not finish after a fixed number of steps, so all three are awaited before any
    // result is read.
    ASSERT_TRUE(PumpUntil([&] { return !found.IsPending() && !missing.IsPending() && !download.IsPending(); }));
    EXPECT_EQ(found.Result().Bytes, "hello");
    EXPECT_EQ(found.Result().UserData.Get<int>(), 7);
    EXPECT_TRUE(missing.Result().IsError);
    EXPECT_FALSE(download.Result().IsError);
}

} // namespace
} // namespace Vantor
