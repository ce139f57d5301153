/*
 * Runs the real start sequence from the launcher onwards and watches which procedure it arrives
 * at. One path damages the dictionary and must end in a dialog that quits the game; the other
 * reaches the login and then fires the login event to move on. Language and assets have to be set
 * before Start, because the sequence reads them on its way.
 */
#include "Engine/Platform/ServiceSdks.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/FormTest.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/Procedure/ProcedureChangeScene.h"
#include "HotfixBusiness/Procedure/ProcedureLogin.h"
#include "HotfixBusiness/Procedure/ProcedurePreload.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {
namespace {

class ProcedureTest : public FormTest {
protected:
    ProcedureTest() { m_Launcher.SetActive(true); }

    void Start() const { GameStart::ResetProcedure(CodeModule::Present()); }

    template <typename Procedure>
    bool Reaches()
    {
        // The result tells whether the procedure was reached within the limit of StepUntil, so a
        // false result can also prove that the start got stuck.
        return StepUntil([] { return GameEntry::Procedure().IsIn<Procedure>(); });
    }

    Node& m_Launcher = Instantiate(*Assets::Load<Template>("Launcher/UIInitRootForm.template"), m_UI.InstanceRoot());
};

TEST_F(ProcedureTest, ADictionaryThatCannotBeReadEndsInTheLaunchersDialog)
{
    GameEntry::Localization().SetLanguage(Language::ChineseTraditional);
    WriteAsset(AssetUtility::UI::GetDictionaryAsset("Default", false), "{broken");
    Start();
    EXPECT_FALSE(Reaches<ProcedureLogin>());
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    // The tap goes through the screen position, so the dialog must really be visible and
    // reachable.
    Tap(Named(m_Launcher, "Btn_Sure").ScreenCenter());
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(ProcedureTest, ALastBattleThatIsNotOpenYetLeadsHomeWhichWaitsForTheLogin)
{
    GameEntry::Localization().SetLanguage(Language::Unspecified);
    Start();
    ASSERT_TRUE(Reaches<ProcedureLogin>());
    // A start with no language chosen has settled on English by the time of the login.
    EXPECT_EQ(GameEntry::Localization().GetLanguage(), Language::English);
    // Nothing of the world is drawn behind the login form.
    EXPECT_FALSE(GameEntry::Camera().MainCamera->IsEnabled());
    EXPECT_FALSE(GameEntry::Camera().HomeCameraObj->IsActive());

    // The battle is saved as the last scene, yet the change below leads to ProcedureHome.
    GetModule<MainModule>().SetLastScene(ProcedureEnum::ProcedureBattle);
    EXPECT_EQ(GameEntry::Setting().GetInt("0Setting.LastScene"), 2);
    m_Events.Fire(LoginAllCompleteEventArgs::Create());
    Step(3);
    const ProcedureFsm& fsm = *GameEntry::Procedure().GetFsm();
    EXPECT_EQ(ProcedureInData(fsm, Constant::Scene::NextProcedure), ProcedureEnum::ProcedureHome);
    // The scene change stays in the NET state after three frames, as only the login event has been
    // fired.
    EXPECT_EQ(fsm.GetState<ProcedureChangeScene>()->LoadingState(), ELoadingState::NET);

    const auto& reports = App().Service<AnalyticsSdk>().Calls();
    // The first report must be sent exactly once, and the second not before the loading gets
    // further.
    EXPECT_EQ(std::ranges::count(reports, "T013A", &SdkCall::subject), 1);
    EXPECT_EQ(std::ranges::count(reports, "T013B", &SdkCall::subject), 0);
}

} // namespace
} // namespace Vantor
