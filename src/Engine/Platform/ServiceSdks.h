#pragma once

#include "Engine/Core/Signal.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The back ends of the four mobile services. On this platform they only record their calls: they never fail, block or
// use the network. Callbacks come in the next FramePhase::Transfers. Reach each as App().Service<AnalyticsSdk>().

namespace Vantor {

using SdkProperties = std::vector<std::pair<std::string, std::string>>;

struct SdkCall {
    std::string operation; // the name of the method
    std::string subject;   // its main argument, such as an event's name
    SdkProperties properties;

    bool operator==(const SdkCall&) const = default;
};

// Keeps the latest calls to a service.
class RecordingSdk : public Object {
public:
    const std::deque<SdkCall>& Calls() const { return m_Calls; }

protected:
    RecordingSdk();

    void Record(std::string operation, std::string subject = {}, SdkProperties properties = {});
    void CallLater(std::function<void()> callback);

private:
    std::deque<SdkCall> m_Calls;
    std::vector<std::function<void()>> m_Due;
};

class AttributionSdk final : public RecordingSdk {
public:
    void Init(const std::string& developerKey, const std::string& appId);
    void Start();
    void SendEvent(const std::string& name, SdkProperties values = {});
    std::string DeviceId() const;
};

class SocialSdk final : public RecordingSdk {
public:
    // `onHideGame` would tell when the service's own view covers or uncovers the game; here it has none.
    void Init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame);
    bool IsInitialized() const { return m_IsInitialized; }
    void ActivateApp();

private:
    bool m_IsInitialized = false;
};

class CrashReportSdk final : public RecordingSdk {
public:
    void CheckAndFixDependencies(std::function<void(const std::string& status)> onChecked);
    void SetReportUncaughtExceptionsAsFatal(bool fatal);
    void LogException(const std::string& message);

    static constexpr const char* kAvailable = "Available";
    // What the check will answer.
    std::string dependencyStatus = kAvailable;
};

class AnalyticsSdk final : public RecordingSdk {
public:
    static constexpr const char* kGuestLoginType = "guest";

    void SetDebugMode(bool isDebug);
    void Init(const std::string& productId, const std::string& channelId, std::function<void()> onSuccess,
              std::function<void(const std::string& message)> onFailure);
    void SetAttributionId(const std::string& id);
    void GuestLogin(const std::string& playerId);
    std::string UserId() const;
    void TrackEvent(const std::string& code, SdkProperties properties = {});
    void StartDurationReport(const std::string& serverName, const std::string& zone, const std::string& playerId,
                             const std::string& userId);
    void BecomeActive();
    void ResignActive();
};

// The bridge to Android, which this platform lacks.
class AndroidBridge final : public RecordingSdk {
public:
    // An entry of the secure settings, such as "android_id". Always empty here.
    std::string SecureSetting(const std::string& name);
    void StartViewIntent(const std::string& uri);
};

} // namespace Vantor
