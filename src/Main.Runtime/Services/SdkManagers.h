#pragma once

#include "Main.Runtime/Utility/Singleton.h"

#include <string>

namespace Vantor {

// Reports installs and logins to the attribution service, which it starts when it first runs.
class AttributionSdkMgr final : public SingletonBehaviour<AttributionSdkMgr> {
public:
    // Does nothing: making the instance is what matters.
    void Init() {}
    void SendOpenEvent();
    void SendLoginEvent();

private:
    void OnStart() override;
};

// Starts the social service, and holds the game while that shows a view of its own.
class SocialSdkMgr final : public Singleton<SocialSdkMgr> {
public:
    void Init();
};

// Starts the crash reporter.
class CrashReportSdkMgr final : public Singleton<CrashReportSdkMgr> {
public:
    void Init();
    void LogException(const std::string& content);

    // For trying the reporter out: raises an error every eight seconds.
    Task<> TestError();
    Task<> ThrowError();

    int testCount = 10;
};

} // namespace Vantor
