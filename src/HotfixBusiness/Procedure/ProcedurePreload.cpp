/*
 * Loads what the login needs: the configuration tables and the dictionary of the player's
 * language. Each load puts a name into m_LoadConfigFlag when it starts and takes it out when it
 * succeeds, and OnUpdate moves on to the login once the set is empty. A failed load passes its
 * message to UIInitRootForm and leaves its name in the set, so the procedure does not go on
 * without the data. The server list is requested alongside, but is not waited for here.
 */
#include "HotfixBusiness/Procedure/ProcedurePreload.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/Procedure/ProcedureLogin.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Config/ConfigComponent.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {
namespace {

constexpr char kTables[] = "Config";

void OnLoadConfigUpdate(int totalNum, int completeNum)
{
    Log::Info("loading configuration files{}/{}", completeNum, totalNum);
    const std::string prefix = LocalLanguageSettings::GetLocalLanguage(BuiltInText::kLoadingConfig);
    // With 3 of 12 files read, the text is the localized prefix followed by "3/12".
    UIInitRootForm::Instance()->OnRefreshLoadingProgress(completeNum, totalNum,
                                                         Format("{0}{1}/{2}", prefix, completeNum, totalNum));
}

bool HasDictionary(Language language)
{
    return language == Language::English || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

} // namespace

VANTOR_GAME_PROCEDURE(ProcedurePreload);

void ProcedurePreload::OnEnter(ProcedureFsm& fsm)
{
    ProcedureBase::OnEnter(fsm);
    AwaitableExtensions::SubscribeEvent();
    // The type of event follows from the parameter of the handler, so none is named here.
    GameEntry::Event().Subscribe(this, &ProcedurePreload::OnLoadDictionarySuccess);
    GameEntry::Event().Subscribe(this, &ProcedurePreload::OnLoadDictionaryFailure);
    // The list comes from afar, and the login form waits for it: it is asked for while the tables are read.
    ServerModule::Instance().RequestSeverList(false);
    // Must run before LoadDictionary: it assigns the whole set, and would wipe out the
    // dictionary's name if that were in it already.
    PreloadConfig();
    LoadDictionary("Default");
}

void ProcedurePreload::OnUpdate(ProcedureFsm& fsm, float elapseSeconds, float realElapseSeconds)
{
    if (IsPreloadFinish()) {
        ChangeState<ProcedureLogin>();
    }
}

void ProcedurePreload::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    GameEntry::Event().UnsubscribeAll(this);
}

void ProcedurePreload::PreloadConfig()
{
    m_LoadConfigFlag = {kTables};
    const auto onComplete = WhileAlive(this, std::bind_front(&ProcedurePreload::OnLoadConfigComplete, this));
    const auto load = [onComplete] { GameEntry::Config().LoadAllUserConfig(onComplete, OnLoadConfigUpdate); };
    // Only in package mode does the version file have to be moved first; otherwise the tables are
    // read directly.
    if (GameEntry::Resource().Mode() != ResourceMode::Package) {
        load();
        return;
    }
    // Called with counts as the copying goes on; a call that is not the complete one starts
    // nothing.
    const auto onCopied = [load](bool isComplete, int totalNum, int completeNum) {
        if (isComplete) {
            load();
        }
    };
    // The copying step gets onComplete too, and can so report a result to OnLoadConfigComplete
    // itself.
    GameEntry::Config().MoveOnlyReadPathConfigVersionFile(onCopied, onComplete);
}

void ProcedurePreload::OnLoadConfigComplete(bool result, const std::string& resultMessage)
{
    if (!result) {
        UIInitRootForm::Fail(resultMessage);
        return;
    }
    m_LoadConfigFlag.erase(kTables);
    GameEntryBusiness::Module().InitConfigData();
}

void ProcedurePreload::LoadDictionary(std::string_view dictionaryName)
{
    LocalizationComponent& localization = GameEntry::Localization();
    // A language without a dictionary falls back to English, before the asset is named and read.
    if (!HasDictionary(localization.GetLanguage())) {
        localization.SetLanguage(Language::English);
    }
    const std::string asset = AssetUtility::UI::GetDictionaryAsset(dictionaryName, false);
    // Entered before the read starts. If the read reported success at once, a name inserted
    // afterwards would stay in the set and the login would not be reached.
    m_LoadConfigFlag.insert(asset);
    localization.ReadData(asset, m_Request);
}

void ProcedurePreload::OnLoadDictionarySuccess(const LoadDictionarySuccessEventArgs& e)
{
    if (e.UserData == m_Request) {
        m_LoadConfigFlag.erase(e.DictionaryAssetName);
    }
}

void ProcedurePreload::OnLoadDictionaryFailure(const LoadDictionaryFailureEventArgs& e)
{
    if (e.UserData == m_Request) {
        UIInitRootForm::Fail(e.ErrorMessage);
    }
}

} // namespace Vantor
