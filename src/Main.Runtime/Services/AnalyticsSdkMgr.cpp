/*
 * Passes analytics calls on to the AnalyticsSdk service, which is looked up anew at each use.
 * Events go through Send, which tracks the code with its properties and then logs a line if it was
 * given one. Two reports gain a property here before they are sent.
 */
#include "Main.Runtime/Services/AnalyticsSdkMgr.h"

#include "Engine/Text/Format.h"

namespace Vantor {
namespace {

AnalyticsSdk& Sdk()
{
    return App().Service<AnalyticsSdk>();
}

} // namespace

void AnalyticsSdkMgr::InitTraceSDK()
{
    // The attribution device id is handed over only after a successful start. WhileAlive ties both
    // callbacks to this object, whose members they read.
    const auto onSuccess = [this] {
        Sdk().SetDebugMode(IsDebugMode);
        Log::Info("The analytics service has started");
        Sdk().SetAttributionId(App().Service<AttributionSdk>().DeviceId());
    };
    const auto onFailure = [this](const std::string& message) {
        Sdk().SetDebugMode(IsDebugMode);
        Log::Error("The analytics service failed to start: {}", message);
    };
    // Set before Init so that the start itself runs in the chosen mode. The callbacks set it again
    // from the member's value at that time.
    Sdk().SetDebugMode(IsDebugMode);
    // The service has always been given the product id as the channel too.
    Sdk().Init(PRODUCTID, PRODUCTID, WhileAlive(this, onSuccess), WhileAlive(this, onFailure));
}

void AnalyticsSdkMgr::InitDurationReport(const std::string& serverName, const std::string& uid)
{
    Sdk().StartDurationReport(serverName, "", uid, Sdk().UserId());
}

void AnalyticsSdkMgr::GuestLogin(const std::string& playerId)
{
    Sdk().GuestLogin(playerId);
}

void AnalyticsSdkMgr::becomeActive()
{
    Sdk().BecomeActive();
}

void AnalyticsSdkMgr::resignActive()
{
    Sdk().ResignActive();
}

void AnalyticsSdkMgr::OnFocusChanged(bool hasFocus)
{
    // Losing the focus sends nothing; gaining it counts as opening the app.
    if (hasFocus) {
        Log::Info("The game resumes from the background。");
        TrackAppOpen();
    }
}

std::string AnalyticsSdkMgr::GetAndroidID() const
{
    return App().Service<AndroidBridge>().SecureSetting("android_id");
}

void AnalyticsSdkMgr::OnLoginSuccessDot(SdkProperties report)
{
    // The list is taken by value, so this addition does not reach the caller's copy.
    report.emplace_back("I", AnalyticsSdk::kGuestLoginType);
    Send("T0F", report);
}

void AnalyticsSdkMgr::GuideReport(SdkProperties report)
{
    report.emplace_back("GGID", Sdk().UserId());
    Send("T0A", report, "GuideReport");
}

void AnalyticsSdkMgr::Send(const char* code, const SdkProperties& properties, std::string_view logLine)
{
    Sdk().TrackEvent(code, properties);
    if (!logLine.empty()) {
        Log::Write(Log::Level::Info, logLine);
    }
}

void AnalyticsSdkMgr::SendLoadStep(const char* code, float elapsed)
{
    // The time travels as text under the key T.
    Send(code, {{"T", ToText(elapsed)}});
}

} // namespace Vantor
