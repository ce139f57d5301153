#include "Main.Runtime/Launcher.h"

#include "Engine/Net/Http.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"
#include "Main.Runtime/Procedure/StartProcedures.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/LauncherViews.h"
#include "Main.Runtime/UI/UIInitRootForm.h"
#include "Main.Runtime/Utility/FileUtils.h"
#include "Support/EngineTest.h"
#include "Support/Publish.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LauncherTest : EngineTest {
    void Start() { Launch({.dataFolder = m_Temp.Path() / "data"}); }
    static bool IsDialogShown() { return static_cast<bool>(App().GetScene().FindFirst<UIDialogForm>()); }
};

// This program does not link the game-logic modules, so whatever runs of them has come from the update.
struct HotUpdateTest : LauncherTest {
    std::string MakeKey(const std::string& name) const
    {
        const std::string file = m_Temp.Path() / name;
        RunProgram({"openssl", "genpkey", "-algorithm", "ed25519", "-out", file});
        return file;
    }

    void PublishAndStart(const std::string& signingKey, const std::string& trustedKey)
    {
        const std::filesystem::path bin = DeviceInfo::ProgramFolder();
        PackUpdate({"--content", Device().packagedFolder, "--out", m_Temp.Path() / "updates", "--key", signingKey,
                    "--modules", bin / "HotfixCommon.dll", bin / "HotfixFramework.Runtime.dll",
                    bin / "changed/HotfixMain.dll", bin / "HotfixBusiness.dll"});

        VantorSettings& settings = VantorSettingsUtils::VantorGlobalSettings();
        settings.ResourceMode = ResourceMode::Updatable;
        settings.FrameworkGlobalSettings.ResourcesArea.InnerResourceSourceUrl =
            Http::FileUrl(m_Temp.Path() / "updates");
        settings.HotUpdateSettings.Enable = true;
        settings.HotUpdateSettings.ModulePublicKey = Trim(PackUpdate({"--key", trustedKey, "--print-public-key"}));
        Start();
    }
};

// The metadata files are read and nothing more, so one that is missing holds nothing up, even when it answers last.
TEST_F(HotUpdateTest, ASignedModuleRunsThoughAMetadataFileIsMissing)
{
    const std::string key = MakeKey("publisher.pem");
    VantorSettingsUtils::HotUpdateSettings().AOTMetaAssemblies = {"Missing.dll"};
    PublishAndStart(key, key);
    ASSERT_TRUE(StepUntil([] { return Device().appVersion == "updated" || IsDialogShown(); }));
    const ProcedureState& current = *GameEntryMain::Procedure()->CurrentProcedure();
    EXPECT_EQ(TypeName(typeid(current)), "ProcedurePreload");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AOT/Missing.dll.bytes")));
}

TEST_F(HotUpdateTest, ModulesThatSomeoneElseHasPublishedAreRefused)
{
    PublishAndStart(MakeKey("intruder.pem"), MakeKey("publisher.pem"));
    ASSERT_TRUE(StepUntil(IsDialogShown));
    Step(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("signature")));
    EXPECT_TRUE(GameEntryMain::Procedure()->IsIn<ProcedureLoadAssembly>());
    EXPECT_NE(Device().appVersion, "updated");
}

// The game's assets stay where they are; only the folder in which the launcher looks for resources is empty.
TEST_F(LauncherTest, APackageWithoutResourcesEndsInTheDialog)
{
    VantorSettingsUtils::VantorGlobalSettings().ResourceMode = ResourceMode::Package;
    LocalLanguageSettings::GetLocalLanguage(BuiltInText::kCannotLoad); // read while the settings are there
    Device().packagedFolder = m_Temp.Path() / "empty package";
    Start();
    ASSERT_TRUE(StepUntil(IsDialogShown));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There are no packaged resources")));
    EXPECT_TRUE(GameEntryMain::Procedure()->IsIn<ProcedureInitResources>());
    std::vector<std::string> texts;
    for (const Ref<Label>& label : App().GetScene().FindFirst<UIDialogForm>()->GetNode().GetAllInChildren<Label>()) {
        texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, testing::Contains(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kCannotLoad)));
}

// The launcher's own texts speak the languages of the dictionaries, and English to any other.
TEST_F(LauncherTest, BuiltInTextsFollowTheDevicesLanguage)
{
    const std::string deviceLanguage = Device().language;
    for (const auto& [language, text] : {std::pair{"English", "OK"},
                                         {"ChineseSimplified", "确定"},
                                         {"ChineseTraditional", "確定"},
                                         {"French", "OK"}}) {
        Device().language = language;
        EXPECT_EQ(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kDialogConfirm), text) << language;
    }
    Device().language = deviceLanguage;
}

TEST_F(LauncherTest, TheReviewSwitchMovesLaterAddresses)
{
    VantorSettingsUtils::Override(R"({"FrameworkGlobalSettings": {"ResourcesArea":
        {"ServerType": "Formal", "FormalResourceSourceUrl": "https://files.test/"}}})");
    EXPECT_EQ(VantorSettingsUtils::GetResDownLoadPath(""), "https://files.test/Default/0/Linux");

    Device().appVersion = "7";
    EXPECT_ANY_THROW(ProcedureSplash::ReadJson(R"({"ReviewVersion": 7})"));
    EXPECT_FALSE(RemoteConfigUtil::IsReviewVersion);
    ProcedureSplash::ReadJson(R"({"ReviewVersion": 7, "ReviewServerUrl": "https://review.test/list"})");
    EXPECT_EQ(VantorSettingsUtils::GetResDownLoadPath("a\\b"), "https://files.test/Review/Default/0/Linux/a/b");
    EXPECT_EQ(VantorSettingsUtils::GetRemoteConfigPath("c"), "https://files.test/RemoteConfig/Linux/c");
    EXPECT_EQ(VantorSettingsUtils::GetServerListURL(), "https://review.test/list");

    Device().platformName = "Abacus";
    EXPECT_THROW(VantorSettingsUtils::GetResDownLoadPath(""), Error);
}

TEST_F(LauncherTest, TheVersionFileIsReadLenientlyButNamesStayInTheirFolder)
{
    const ConfigList list = FileUtils::AnalyConfigXml(FileUtils::BinToUtf8("\xEF\xBB\xBF"
                                                                           R"(<Root ClientVersion="3">
        <FILEVERSION file="a" nameWithoutExtension="A" hashCode="00ff" extension=".bytes" size="-5"/>
        <file file="b"/> <FileVersion file="a" size="1"/> <FileVersion file="c" size="12"/></Root>)"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].StoredName(), "A_00ff.bytes");
    EXPECT_EQ(list[0].ByteLength() + list[1].ByteLength(), 13 * 1024);
    EXPECT_THAT(TakeErrors(), ElementsAre("config filePath already exists:a"));

    for (const std::string bad : {R"(nameWithoutExtension="../x")", R"(hashCode="c:")", R"(extension="\x")", "<"}) {
        EXPECT_THROW(FileUtils::AnalyConfigXml("<Root><fileversion " + bad + "/></Root>"), FormatError) << bad;
    }
    EXPECT_EQ(FileUtils::GetByteLengthString(1023), "1023 Bytes");
    EXPECT_EQ(FileUtils::GetByteLengthString(1536), "1.50 KB");
}

TEST_F(LauncherTest, TheLoadingBarOnlyRisesAndClosesOnceItIsFull)
{
    Device().isNetworkReachable = false; // holds the chain at its start
    Start();
    UIInitRootForm& root = *UIInitRootForm::Instance();
    const Ref<Image> bar = root.GetNode().Find("Trans_LoadingForm/Trans_Progress/Fill")->Get<Image>();

    root.OnRefreshLoadingProgress(60, 100);
    root.OnOpenLoadingForm(false);
    Advance(520ms);
    root.OnRefreshLoadingProgress(10, 100);
    Advance(2s);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);

    root.OnRefreshLoadingProgress(1, 1);
    Advance(500ms);
    EXPECT_TRUE(bar->IsRunning());
    Advance(200ms);
    EXPECT_FALSE(bar->IsRunning());
}

// Frames follow each other at once through the start, and at the game's rate from the loading form's first closing.
TEST_F(LauncherTest, FramesHurryOnlyThroughTheStart)
{
    const int gameRate = App().TargetFrameRate();
    Start();
    UIInitRootForm& root = *UIInitRootForm::Instance();
    EXPECT_GT(App().TargetFrameRate(), gameRate);
    root.OnOpenLoadingForm(false);
    EXPECT_EQ(App().TargetFrameRate(), gameRate);
    root.OnOpenLoadingForm(true);
    EXPECT_EQ(App().TargetFrameRate(), gameRate);
}

// A start that waits for the player in a dialog waits at the game's rate.
TEST_F(LauncherTest, ADialogEndsTheHaste)
{
    const int gameRate = App().TargetFrameRate();
    Device().isNetworkReachable = false;
    Start();
    ASSERT_TRUE(IsDialogShown());
    EXPECT_EQ(App().TargetFrameRate(), gameRate);
}

} // namespace
} // namespace Vantor
