/*
 * Maps each game event to the code under which the analytics service receives it. The short
 * methods fix a code and hand their properties to Send, and the load steps go through
 * SendLoadStep, which wraps the elapsed time first. Reports with properties expect the caller to
 * have built the list already. InitTraceSDK starts the service, and the same instance keeps the
 * debug setting that the start uses.
 */
#pragma once

#include "Engine/Platform/ServiceSdks.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <string>

namespace Vantor {

// Starts the analytics service and knows the code of each event. The game reports through TraceEventMgr.
class AnalyticsSdkMgr final : public Singleton<AnalyticsSdkMgr> {
public:
    // InitTraceSDK passes this as the product and as the channel.
    static constexpr const char* PRODUCTID = "600371";
    static constexpr const char* CHANNELID = "32400";

    // Returns before the outcome is known; success or failure arrives in a callback and is logged
    // there.
    void InitTraceSDK();
    void InitDurationReport(const std::string& serverName, const std::string& uid);
    void GuestLogin(const std::string& playerId);
    void becomeActive();
    void resignActive();
    // Only true has an effect: it sends the T01 event through TrackAppOpen.
    void OnFocusChanged(bool hasFocus);
    std::string GetAndroidID() const;

    // The third argument is the line for the log. Events that leave it out, such as T03, are sent
    // without one.
    void TrackAppOpen() { Send("T01", {}, "TrackAppOpen"); }
    void OnLoginDot() { Send("T03", {{"I", "1"}}); }
    void OnStartGameDot() { Send("T013", {}, "OnStartGameDot"); }
    // The five load steps share the code T013 and differ in the letter, A for the first to E for
    // the last.
    void OnLoadAtTwentyDot(float m_ElapsedTime) { SendLoadStep("T013A", m_ElapsedTime); }
    void OnLoadAtFortyDot(float m_ElapsedTime) { SendLoadStep("T013B", m_ElapsedTime); }
    void OnLoadAtSixtyDot(float m_ElapsedTime) { SendLoadStep("T013C", m_ElapsedTime); }
    void OnLoadAtEightDot(float m_ElapsedTime) { SendLoadStep("T013D", m_ElapsedTime); }
    void OnLoadAtOneHundredDot(float m_ElapsedTime) { SendLoadStep("T013E", m_ElapsedTime); }
    // Adds the property I, the guest login type, to what the caller built.
    void OnLoginSuccessDot(SdkProperties report);
    // Adds GGID, the service's user id at the moment of the call.
    void GuideReport(SdkProperties report);
    void OnErrorDot(const SdkProperties& report) { Send("T014", report); }
    void OnStartBattleDot(const SdkProperties& report) { Send("T08", report); }
    void OnOverBattleDot(const SdkProperties& report) { Send("T09", report); }
    void OnOverTaskDot(const SdkProperties& report) { Send("T0_MISSION", report, "OnOverTaskDot"); }
    void OnPlayerChangeLevelDot(const SdkProperties& report) { Send("T0Q", report, "OnPlayerChangeLevelDot"); }
    void OnFurnaceChangeLevelDot(const SdkProperties& report)
    {
        Send("T0Q_MACHINE", report, "OnFurnaceChangeLevelDot");
    }
    void OnGoldReportDot(const SdkProperties& report) { Send("T0G", report, "OnGoldReportDot"); }
    void OnOfflineReport(const SdkProperties& report) { Send("T0OFF", report, "OnOfflineReport"); }
    void OnPlayerReConnect(const SdkProperties& report) { Send("T0REC", report, "OnPlayerReConnect"); }
    void OnOpenChest(const SdkProperties& report) { Send("T0_CHEST", report, "OnOpenChest"); }
    // The number after T0Q is the level divided by ten, so level 10 sends T0Q1 and level 100 sends
    // T0Q10. These events carry no properties, unlike T0Q itself.
    void OnTenLevel() { Send("T0Q1", {}, "OnTenLevel"); }
    void OnTwentyLevel() { Send("T0Q2", {}, "OnTwentyLevel"); }
    void OnThirtyLevel() { Send("T0Q3", {}, "OnThirtyLevel"); }
    void OnFortyLevel() { Send("T0Q4", {}, "OnFortyLevel"); }
    void OnFiftyLevel() { Send("T0Q5", {}, "OnFiftyLevel"); }
    void OnSixtyLevel() { Send("T0Q6", {}, "OnSixtyLevel"); }
    void OnSeventyLevel() { Send("T0Q7", {}, "OnSeventyLevel"); }
    void OnEightynLevel() { Send("T0Q8", {}, "OnEightynLevel"); }
    void OnNinetyLevel() { Send("T0Q9", {}, "OnNinetyLevel"); }
    void OnOneHundredLevel() { Send("T0Q10", {}, "OnOneHundredLevel"); }
    void OnLoginOne() { Send("T_LoginA", {}); }
    void OnLoginFive() { Send("T_LoginB", {}); }

    bool isinit = false;
    bool isFirstLaunch = false;
    // Set this before InitTraceSDK if the start should already run in debug mode.
    bool IsDebugMode = false;

private:
    // Static, as it needs nothing from the instance: the service is found through the app.
    static void Send(const char* code, const SdkProperties& properties, std::string_view logLine = {});
    static void SendLoadStep(const char* code, float elapsed);
};

} // namespace Vantor
