/*
 * Starts the attribution, social and crash services and forwards events and errors to them. Each
 * manager fetches its service from the app when needed and keeps no pointer to it.
 */
#include "Main.Runtime/Services/SdkManagers.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/ServiceSdks.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {

// Marks a node as a source of analytics events. It has no behaviour of its own.
class DotEvent final : public Behaviour {};

VANTOR_CLASS(DotEvent);

void AttributionSdkMgr::OnStart()
{
    auto& sdk = App().Service<AttributionSdk>();
    // The developer key comes from the framework settings, so these must be available before this
    // behaviour starts.
    sdk.Init(VantorSettingsUtils::FrameworkGlobalSettings().AttributionDeveloperKey, "");
    sdk.Start();
}

void AttributionSdkMgr::SendOpenEvent()
{
    App().Service<AttributionSdk>().SendEvent("af_open");
}

void AttributionSdkMgr::SendLoginEvent()
{
    App().Service<AttributionSdk>().SendEvent("af_login");
}

void SocialSdkMgr::Init()
{
    auto& sdk = App().Service<SocialSdk>();
    // On a repeated call the service is only activated, not set up a second time.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The callback brings no result, so the state is asked again. The second one sets the time
    // scale to 0 while the game is hidden and to 1 when it shows again, replacing any other scale
    // in use.
    sdk.Init([&sdk] { sdk.IsInitialized() ? sdk.ActivateApp() : Log::Info("The social service failed to start"); },
             [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void CrashReportSdkMgr::Init()
{
    auto& sdk = App().Service<CrashReportSdk>();
    sdk.CheckAndFixDependencies([&sdk](const std::string& status) {
        // Reporting is switched on only once the dependency check has answered; any other status
        // is logged and the game goes on.
        if (status == CrashReportSdk::kAvailable) {
            sdk.SetReportUncaughtExceptionsAsFatal(true);
        } else {
            Log::Error("The crash reporter cannot start: {}", status);
        }
    });
}

void CrashReportSdkMgr::LogException(const std::string& content)
{
    App().Service<CrashReportSdk>().LogException(content);
}

Task<> CrashReportSdkMgr::TestError()
{
    while (testCount > 0) {
        co_await Delay(8000ms);
        ThrowError();
    }
}

Task<> CrashReportSdkMgr::ThrowError()
{
    co_await Delay(100ms);
    throw Error("Test Error");
}

} // namespace Vantor
