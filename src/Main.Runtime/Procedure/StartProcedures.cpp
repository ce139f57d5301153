/*
 * Takes the launcher from its first frame to the choice of how resources are loaded. Each
 * procedure prepares its work in OnEnter, and its OnUpdate polls a condition and calls ChangeState
 * once that holds. The launcher procedure waits for the network and starts the services as it
 * leaves; the splash then branches on the resource mode, and package mode passes through one more
 * step that waits for a callback. The remote configuration is fetched alongside this chain, and
 * its results land in RemoteConfigUtil.
 */
#include "Main.Runtime/Procedure/StartProcedures.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/Device.h"
#include "Engine/Text/Format.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Procedure/ProcedureCheckVersion.h"
#include "Main.Runtime/Procedure/ProcedureLoadAssembly.h"
#include "Main.Runtime/Services/AnalyticsSdkMgr.h"
#include "Main.Runtime/Services/SdkManagers.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/LauncherUI.h"
#include "Main.Runtime/UI/UIInitRootForm.h"
#include "Main.Runtime/Utility/Logger.h"

#include <nlohmann/json.hpp>

namespace Vantor {

// The registered name is a text of its own, so renaming or moving the class does not change it.
VANTOR_CLASS_AS(ProcedureLauncher, "Main.Runtime.Procedure.ProcedureLauncher");
VANTOR_CLASS_AS(ProcedureSplash, "Main.Runtime.Procedure.ProcedureSplash");
VANTOR_CLASS_AS(ProcedureInitResources, "Main.Runtime.Procedure.ProcedureInitResources");

void ProcedureLauncher::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    if (VantorSettingsUtils::IsGM()) {
        GameEntryMain::Debugger()->SetActiveWindow(true);
    }
    // The root form is opened first because the message below, and the close in OnUpdate, go
    // through its Instance().
    LauncherUI::OpenUIInitRootForm(*GameEntryMain::UI());
    // This only tells the player about the missing network. The waiting itself is done by
    // OnUpdate.
    if (!Device().isNetworkReachable) {
        Log::Warning("Waiting for the network");
        UIInitRootForm::Instance()->OpenMessage(BuiltInText::kCannotLoad);
    }
}

void ProcedureLauncher::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    // Reachability is asked again at each update, so a connection that comes back later moves the
    // chain on without a retry button.
    if (Device().isNetworkReachable) {
        ChangeState<ProcedureSplash>();
        UIInitRootForm::Instance()->CloseUIDialogForm();
    }
}

void ProcedureLauncher::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown)
{
    // At a shutdown the services are not started, since the launcher is being left without a next
    // step to serve.
    if (isShutdown) {
        return;
    }
    AttributionSdkMgr::Instance().Init();
    CrashReportSdkMgr::Instance().Init();
    SocialSdkMgr::Instance().Init();
    AnalyticsSdkMgr::Instance().InitTraceSDK();
    Log::Info("InitTraceSDK");
}

void ProcedureSplash::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    // Both flags are raised before the request is made, so the test in OnUpdate passes whatever
    // becomes of LoadConfig.
    playSplashOver = loadRemoteConfigSuccess = true;
    // The task is not awaited. Later procedures can run before the answer is there, and then see
    // RemoteConfigUtil as it was before.
    LoadConfig();
}

void ProcedureSplash::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    if (!playSplashOver || !loadRemoteConfigSuccess) {
        return;
    }
    switch (GameEntryMain::Resource()->Mode()) {
    case ResourceMode::Editor: return ChangeState<ProcedureLoadAssembly>();
    case ResourceMode::Package: return ChangeState<ProcedureInitResources>();
    // Any mode other than Editor and Package takes the path with the version check.
    default: return ChangeState<ProcedureCheckVersion>();
    }
}

Task<> ProcedureSplash::LoadConfig()
{
    Logger::Debug("开始加载远程Config");
    // Nobody awaits this task, so errors are caught and logged here. A failed request or a
    // malformed answer leaves the launcher running.
    try {
        const std::string path = VantorSettingsUtils::GetRemoteConfigPath("RemoteConfig.json");
        const HttpResponse response = co_await Http::Get(path);
        if (response.IsError()) {
            Log::Info("加载远程Config失败：{} path:{}", response.error, path);
        } else {
            Logger::Debug("加载远程Config成功：" + response.body + "  path:" + path);
            ReadJson(response.body);
        }
    } catch (const std::exception& error) {
        Log::Error("RemoteConfig err : {}", error.what());
    }
}

void ProcedureSplash::ReadJson(std::string_view json)
{
    // An empty text becomes a JSON null, which the next test turns away quietly, while malformed
    // text makes parse throw.
    const nlohmann::json config = json.empty() ? nullptr : nlohmann::json::parse(json);
    if (!config.is_object()) {
        return;
    }
    const auto textOf = [&config](const char* key) {
        const nlohmann::json& value = config.at(key);
        if (value.is_structured()) {
            throw FormatError(std::string(key) + " is no plain value");
        }
        // A string is taken without its quotes and other plain values as their JSON text: "1.2"
        // gives 1.2, and the number 12 gives 12.
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    RemoteConfigUtil::ReviewVersion = textOf("ReviewVersion");
    RemoteConfigUtil::ReviewServerUrl = textOf("ReviewServerUrl");
    // The comparison is for exact equality of the texts, so 1.2 and 1.2.0 count as different
    // versions. It must follow the assignment of ReviewVersion.
    RemoteConfigUtil::IsReviewVersion = Device().appVersion == RemoteConfigUtil::ReviewVersion;
    Logger::Info(Format("RemoteConfig IsReviewVersion : {0} ReviewVersion : {1} ReviewServerUrl : {2}",
                        RemoteConfigUtil::IsReviewVersion, RemoteConfigUtil::ReviewVersion,
                        RemoteConfigUtil::ReviewServerUrl));
}

void ProcedureInitResources::OnEnter(ProcedureFsm& procedureOwner)
{
    ProcedureBase::OnEnter(procedureOwner);
    // The flag outlives a visit to this state, so it is cleared before the request. Otherwise a
    // second entry could go on with the old result.
    m_InitResourcesComplete = false;
    GameEntryMain::Resource()->InitResources(this, [this](const std::string& errorMessage) {
        // An empty message means success. After an error the flag stays false, so OnUpdate never
        // leaves this state and the failure stays on show.
        m_InitResourcesComplete = errorMessage.empty();
        if (!m_InitResourcesComplete) {
            UIInitRootForm::Fail("The packaged resources cannot be used: " + errorMessage);
        }
    });
}

void ProcedureInitResources::OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds)
{
    if (m_InitResourcesComplete) {
        ChangeState<ProcedureLoadAssembly>();
    }
}

} // namespace Vantor
