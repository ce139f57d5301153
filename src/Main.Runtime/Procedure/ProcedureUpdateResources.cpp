#include "Main.Runtime/Procedure/ProcedureUpdateResources.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/UIInitRootForm.h"
#include "Main.Runtime/Utility/FileUtils.h"

#include <algorithm>

namespace Vantor {

VANTOR_CLASS_AS(ProcedureUpdateResources, "Main.Runtime.Procedure.ProcedureUpdateResources");

void ProcedureUpdateResources::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    m_Config = m_Resources = {};
    m_NoticeUpdate = false;
    m_UpdateTotalZipLength = 0;
    m_UpdateInfoDatas.clear();
    Subscribe();

    if (!GameEntryMain::Base()->EditorResourceMode()) {
        CheckConfig();
        CheckResources();
        return;
    }
    if (!VantorSettingsUtils::FrameworkGlobalSettings().ReadLocalConfigInEditor) {
        CheckConfig();
    }
    StartUpdate();
}

void ProcedureUpdateResources::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    if (m_Config.isChecked && m_Resources.isChecked && !m_NoticeUpdate) {
        StartUpdate();
    }
    if (m_Config.isUpToDate && m_Resources.isUpToDate) {
        // A failed try has opened it, and a retry has made up for that.
        UIInitRootForm::Instance()->CloseUIDialogForm();
        ChangeState<ProcedureLoadAssembly>();
    }
}

void ProcedureUpdateResources::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown)
{
    GameEntryMain::Event()->UnsubscribeAll(this);
}

void ProcedureUpdateResources::Subscribe()
{
    EventComponent& events = *GameEntryMain::Event();
    events.Subscribe<ResourceUpdateStartEventArgs>(this, [this](const auto& e) { OnUpdateStart(e.Name); });
    events.Subscribe<ResourceUpdateChangedEventArgs>(
        this, [this](const auto& e) { OnUpdateCompleteOne(e.Name, e.CurrentLength, UpdateStateType::Change); });
    events.Subscribe<ResourceUpdateSuccessEventArgs>(
        this, [this](const auto& e) { OnUpdateCompleteOne(e.Name, e.CompressedLength, UpdateStateType::Success); });
    events.Subscribe(this, &ProcedureUpdateResources::OnResourceUpdateFailure);

    events.Subscribe<DownloadStartEventArgs>(this, [this](const DownloadStartEventArgs& e) {
        if (const auto config = e.UserData.As<ConfigInfo>()) {
            OnUpdateStart(config->Name);
        }
    });
    events.Subscribe<DownloadSuccessEventArgs>(this, [this](const DownloadSuccessEventArgs& e) {
        if (const auto config = e.UserData.As<ConfigInfo>()) {
            OnUpdateCompleteOne(config->Name, config->ByteLength(), UpdateStateType::Success);
        }
    });
    events.Subscribe(this, &ProcedureUpdateResources::OnDownloadFailure);
}

// ---- Checking and updating

Task<> ProcedureUpdateResources::CheckConfig()
{
    try {
        co_await GameEntryMain::Instance().CheckConfigVersion(
            WhileAlive(this, std::bind_front(&ProcedureUpdateResources::OnCheckConfigComplete, this)));
    } catch (const std::exception& error) {
        UIInitRootForm::Fail(Format("The table files cannot be checked: {0}", error.what()),
                             BuiltInText::kConfigDownloadFailed);
    }
}

void ProcedureUpdateResources::CheckResources()
{
    try {
        OnCheckResourcesComplete(GameEntryMain::Resource()->Updater().CheckResources());
    } catch (const std::exception& error) {
        UIInitRootForm::Fail(Format("The resources cannot be checked: {0}", error.what()));
    }
}

void ProcedureUpdateResources::OnCheckConfigComplete(int movedCount, int removedCount, int updateCount,
                                                     int64_t updateTotalZipLength)
{
    m_Config.isChecked = true;
    m_Config.updateCount = updateCount;
    m_UpdateTotalZipLength += updateTotalZipLength;
}

void ProcedureUpdateResources::OnCheckResourcesComplete(const ResourceCheckResult& result)
{
    m_Resources.isChecked = true;
    m_Resources.updateCount = result.updateCount;
    m_UpdateTotalZipLength += result.updateTotalCompressedLength;
    UIInitRootForm::Instance()->OnOpenLoadingForm(true);
}

void ProcedureUpdateResources::StartUpdate()
{
    m_NoticeUpdate = true;
    m_Config.isUpToDate = m_Config.updateCount == 0;
    m_Resources.isUpToDate = m_Resources.updateCount == 0;
    if (!m_Config.isUpToDate) {
        GameEntryMain::Instance().UpdateConfigs(
            WhileAlive(this, std::bind_front(&ProcedureUpdateResources::OnUpdateConfigsComplete, this)));
    }
    if (!m_Resources.isUpToDate) {
        GameEntryMain::Resource()->Updater().UpdateResources(
            this, std::bind_front(&ProcedureUpdateResources::OnUpdateResourcesComplete, this));
    }
}

void ProcedureUpdateResources::OnUpdateConfigsComplete(bool result)
{
    m_Config.isUpToDate = result;
    if (!result) {
        UIInitRootForm::Fail("A table file has run out of retries", BuiltInText::kConfigDownloadFailed);
    }
}

void ProcedureUpdateResources::OnUpdateResourcesComplete(bool result)
{
    m_Resources.isUpToDate = result;
    if (!result) {
        UIInitRootForm::Fail("The resources cannot be updated");
    }
}

// ---- Progress

void ProcedureUpdateResources::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e)
{
    Log::Warning("{} cannot be downloaded: {}", e.Name, e.ErrorMessage);
    if (e.RetryCount < e.TotalRetryCount) {
        OnUpdateCompleteOne(e.Name, 0, UpdateStateType::Failure);
    } else {
        OpenDisplay(BuiltInText::kCannotLoad);
    }
}

void ProcedureUpdateResources::OnDownloadFailure(const DownloadFailureEventArgs& e)
{
    const auto config = e.UserData.As<ConfigInfo>();
    if (!config) {
        return;
    }
    if (e.ErrorMessage == DownloadComponent::kNoData) {
        OpenDisplay(BuiltInText::kCannotLoad);
    } else if (Contains(e.ErrorMessage, "HTTP/1.1 404 Not Found")) {
        OpenDisplay(BuiltInText::kFileNotFound);
    } else {
        OpenDisplay(BuiltInText::kConfigDownloadFailed);
        OnUpdateCompleteOne(config->Name, 0, UpdateStateType::Failure);
    }
}

void ProcedureUpdateResources::OnUpdateStart(const std::string& name)
{
    OnUpdateCompleteOne(name, 0, UpdateStateType::Start);
    m_UpdateInfoDatas.push_back({name});
}

void ProcedureUpdateResources::OnUpdateCompleteOne(const std::string& name, int64_t length, UpdateStateType type)
{
    const auto entry = std::ranges::find(m_UpdateInfoDatas, name, &UpdateInfoData::Name);
    if (entry == m_UpdateInfoDatas.end()) {
        return;
    }
    if (type == UpdateStateType::Failure) {
        m_UpdateInfoDatas.erase(entry);
    } else {
        entry->Length = length;
    }
    RefreshProgress();
}

void ProcedureUpdateResources::RefreshProgress() const
{
    int64_t downloaded = 0;
    for (const UpdateInfoData& entry : m_UpdateInfoDatas) {
        downloaded += entry.Length;
    }
    const auto cur = static_cast<float>(downloaded);
    const auto total = static_cast<float>(m_UpdateTotalZipLength);
    const std::string tip = Format("{0}/{1} ({2}%)", FileUtils::GetByteLengthString(downloaded),
                                   FileUtils::GetByteLengthString(m_UpdateTotalZipLength), ToInt(cur / total * 100));
    UIInitRootForm::Instance()->OnRefreshLoadingProgress(cur, total, tip);
}

void ProcedureUpdateResources::OpenDisplay(int textId)
{
    UIInitRootForm::Instance()->OpenQuittingMessage(textId);
}

} // namespace Vantor
