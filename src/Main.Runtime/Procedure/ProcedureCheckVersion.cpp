#include "Main.Runtime/Procedure/ProcedureCheckVersion.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Framework/Resource/ResourceUpdater.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Procedure/ProcedureUpdateResources.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/UIInitRootForm.h"
#include "Main.Runtime/Utility/FileUtils.h"

namespace Vantor {
namespace {

// A retry is made for as long as no count is above this, so a file is tried seven times.
constexpr int kDownLoadVersionRetryCount = 5;

} // namespace

VANTOR_CLASS_AS(ProcedureCheckVersion, "Main.Runtime.Procedure.ProcedureCheckVersion");

void ProcedureCheckVersion::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    m_Config = m_Resources = {};
    if (!Device().isNetworkReachable) {
        GiveUp("there is no network");
        return;
    }
    GameEntryMain::Event()->Subscribe(this, &ProcedureCheckVersion::OnDownloadSuccess);
    GameEntryMain::Event()->Subscribe(this, &ProcedureCheckVersion::OnDownloadFailure);
    try {
        DownLoadVersionFile(ResourcesType::Config);
        if (GameEntryMain::Base()->EditorResourceMode()) {
            m_Resources.isComplete = true;
        } else {
            GameEntryMain::Resource()->Updater().SetUpdatePrefixUri(VantorSettingsUtils::GetResDownLoadPath(""));
            DownLoadVersionFile(ResourcesType::Resources);
        }
    } catch (const std::exception& error) {
        GiveUp(error.what());
    }
}

void ProcedureCheckVersion::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    if (m_Config.isComplete && m_Resources.isComplete) {
        ChangeState<ProcedureUpdateResources>();
    }
}

void ProcedureCheckVersion::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown)
{
    GameEntryMain::Event()->UnsubscribeAll(this);
}

void ProcedureCheckVersion::DownLoadVersionFile(ResourcesType type)
{
    const FrameworkGlobalSettings& settings = VantorSettingsUtils::FrameworkGlobalSettings();
    const std::string& name =
        type == ResourcesType::Config ? settings.ConfigVersionFileName : settings.ResourceVersionFileName;
    GameEntryMain::Download()->AddDownload(GameEntryMain::Resource()->ReadWritePath() / name,
                                           VantorSettingsUtils::GetResDownLoadPath(name), CheckData{type});
}

void ProcedureCheckVersion::OnDownloadSuccess(const DownloadSuccessEventArgs& e)
{
    const auto data = e.UserData.As<CheckData>();
    if (m_CheckVersionFailure || !data || std::exchange(SideOf(data->CheckType).hasArrived, true)) {
        return;
    }
    if (data->CheckType == ResourcesType::Config) {
        m_Config.isComplete = true;
        return;
    }
    try {
        m_VersionInfo = VersionInfo::Parse(FileUtils::BinToUtf8(Files::Read(e.DownloadPath)));
    } catch (const Error& error) {
        GiveUp(e.DownloadUri + ": " + error.what());
        return;
    }
    if (VantorSettingsUtils::FrameworkGlobalSettings().CurAppVersion < m_VersionInfo.ForceUpdateAppVersion) {
        UIInitRootForm::Instance()->OpenJumpStore();
    } else {
        CheckVersionList();
    }
}

void ProcedureCheckVersion::OnDownloadFailure(const DownloadFailureEventArgs& e)
{
    const auto data = e.UserData.As<CheckData>();
    if (m_CheckVersionFailure || !data) {
        return;
    }
    if (std::max(m_Config.retryCount, m_Resources.retryCount) > kDownLoadVersionRetryCount) {
        GiveUp(e.DownloadUri + ": " + e.ErrorMessage);
        return;
    }
    ++SideOf(data->CheckType).retryCount;
    DownLoadVersionFile(data->CheckType);
}

void ProcedureCheckVersion::CheckVersionList()
{
    ResourceUpdater& updater = GameEntryMain::Resource()->Updater();
    if (!updater.NeedsVersionListUpdate(m_VersionInfo.InternalResourceVersion)) {
        m_Resources.isComplete = true;
        return;
    }
    updater.UpdateVersionList(this, m_VersionInfo.VersionListLength, m_VersionInfo.VersionListHashCode,
                              m_VersionInfo.VersionListZipLength, m_VersionInfo.VersionListZipHashCode,
                              {.success = [this] { m_Resources.isComplete = true; },
                               .failure = [this](const std::string& errorMessage) { GiveUp(errorMessage); }});
}

void ProcedureCheckVersion::GiveUp(const std::string& cause)
{
    m_CheckVersionFailure = true;
    UIInitRootForm::Fail("The version check has failed: " + cause);
}

} // namespace Vantor
