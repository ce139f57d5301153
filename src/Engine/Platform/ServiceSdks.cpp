/*
 * Turns calls to the mobile services into entries of a bounded list and answers their callbacks
 * from a queue. The base class does both: Record appends to the list, and CallLater fills the
 * queue that the handler of the Transfers phase empties. The derived classes mostly choose what to
 * record. The two ids are built on the device's own, so they stay the same as long as it does.
 */
#include "Engine/Platform/ServiceSdks.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/Device.h"
#include "Engine/Text/Format.h"

#include <utility>

namespace Vantor {

RecordingSdk::RecordingSdk()
{
    App().On(FramePhase::Transfers).Add(this, [this] {
        // The queue is taken away before any callback runs. One that calls CallLater again then
        // fills a new queue, to be run in the next phase, and does not change the vector being
        // walked.
        for (const auto& callback : std::exchange(m_Due, {})) {
            Guarded(callback);
        }
    });
}

void RecordingSdk::Record(std::string operation, std::string subject, SdkProperties properties)
{
    constexpr size_t kKeptCalls = 1000;
    // Only this method adds calls, one at a time, so testing for equality is enough: the 1001st
    // call pushes out the first.
    if (m_Calls.size() == kKeptCalls) {
        m_Calls.pop_front();
    }
    m_Calls.push_back({std::move(operation), std::move(subject), std::move(properties)});
}

void RecordingSdk::CallLater(std::function<void()> callback)
{
    m_Due.push_back(std::move(callback));
}

void AttributionSdk::Init(const std::string& developerKey, const std::string& appId)
{
    Record("Init", developerKey, {{"appId", appId}});
}

void AttributionSdk::Start()
{
    Record("Start");
}

void AttributionSdk::SendEvent(const std::string& name, SdkProperties values)
{
    Record("SendEvent", name, std::move(values));
}

std::string AttributionSdk::DeviceId() const
{
    return "attribution-" + Device().Id();
}

void SocialSdk::Init(std::function<void()> onInitialized, std::function<void(bool)> /*onHideGame*/)
{
    Record("Init");
    // Callbacks run in the order they were queued, so `onInitialized` already finds
    // IsInitialized() true. Swapping the two lines would break that.
    CallLater([this] { m_IsInitialized = true; });
    CallLater(std::move(onInitialized));
}

void SocialSdk::ActivateApp()
{
    Record("ActivateApp");
}

void CrashReportSdk::CheckAndFixDependencies(std::function<void(const std::string&)> onChecked)
{
    Record("CheckAndFixDependencies");
    // The status is read when the callback runs, not when the check is asked for, so a value set
    // in between is the one reported.
    CallLater([this, onChecked = std::move(onChecked)] { onChecked(dependencyStatus); });
}

void CrashReportSdk::SetReportUncaughtExceptionsAsFatal(bool fatal)
{
    Record("SetReportUncaughtExceptionsAsFatal", ToText(fatal));
}

void CrashReportSdk::LogException(const std::string& message)
{
    Record("LogException", message);
}

void AnalyticsSdk::SetDebugMode(bool isDebug)
{
    Record("SetDebugMode", ToText(isDebug));
}

void AnalyticsSdk::Init(const std::string& productId, const std::string& channelId, std::function<void()> onSuccess,
                        std::function<void(const std::string&)> onFailure)
{
    Record("Init", productId, {{"channelId", channelId}});
    // `onFailure` is dropped, as initialization has no way to fail here.
    CallLater(std::move(onSuccess));
}

void AnalyticsSdk::SetAttributionId(const std::string& id)
{
    Record("SetAttributionId", id);
}

void AnalyticsSdk::GuestLogin(const std::string& playerId)
{
    Record("GuestLogin", playerId);
}

std::string AnalyticsSdk::UserId() const
{
    return "analytics-" + Device().Id();
}

void AnalyticsSdk::TrackEvent(const std::string& code, SdkProperties properties)
{
    Record("TrackEvent", code, std::move(properties));
}

void AnalyticsSdk::StartDurationReport(const std::string& serverName, const std::string& zone,
                                       const std::string& playerId, const std::string& userId)
{
    Record("StartDurationReport", serverName, {{"zone", zone}, {"playerId", playerId}, {"userId", userId}});
}

void AnalyticsSdk::BecomeActive()
{
    Record("BecomeActive");
}

void AnalyticsSdk::ResignActive()
{
    Record("ResignActive");
}

std::string AndroidBridge::SecureSetting(const std::string& name)
{
    Record("SecureSetting", name);
    return {};
}

void AndroidBridge::StartViewIntent(const std::string& uri)
{
    Record("StartViewIntent", uri);
}

} // namespace Vantor
