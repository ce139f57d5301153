/*
 * Carries a login from the opened connection to the point where the game may start.
 * OnServerConnect sends the stored account, OnLoginRes takes over the ids and reports success or
 * failure, and OnLoginFinishRes sets loginFinish and starts what waits for the player's data. A
 * new request or a kick clears that flag again. A failed login and a kick with a known reason both
 * end in a prompt whose only outcome is to quit.
 */
#include "HotfixBusiness/Net/LoginModule.h"

#include "Engine/Platform/Device.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/ConnectionPrompts.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/RedPoint/RedPointManager.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "Main.Runtime/Services/SdkManagers.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Main.Runtime/Settings/LocalLanguageSettings.h"
#include "Messages/game/HallLoginMessage.pb.h"

namespace Vantor {
namespace {

constexpr std::string_view kIsCreateKey = "IsCreate";
constexpr int64_t kNewAccountSeconds = 24 * 60 * 60;

// Empty for a reason that the player is not told.
std::string_view KickOutTextKey(talvenor::KillUserType reason)
{
    switch (reason) {
    case talvenor::SameAccount:
    case talvenor::Kickout: return LanguageKey::Show_Text_10117;
    case talvenor::CloseServer: return LanguageKey::Show_Text_10119;
    default: return {};
    }
}

} // namespace

void LoginModule::OnInit()
{
    GameEntry::Event().Subscribe<ServerConnectSuccessEventArgs>(this, &LoginModule::OnServerConnect);
}

void LoginModule::LoginReq(std::string acc)
{
    // Cleared before anything can return, so after a reconnect the login counts as unfinished
    // until OnLoginFinishRes runs again.
    loginFinish = false;
    if (acc.empty()) {
        acc = GameEntry::Setting().GetString(kAccountKey);
    }
    // Neither the caller nor the settings gave an account, so the player is told and no request is
    // sent.
    if (acc.empty()) {
        UIHelper::ShowPrompt({.Message = LocalLanguageSettings::GetLocalLanguage(BuiltInText::kNoAccount)});
        return;
    }
    talvenor::LoginRequest request;
    request.set_account(std::move(acc));
    request.set_cellid(ServerModule::Instance().CellId());
    request.set_udid(Device().Id());
    request.set_version(Device().appVersion);
    request.set_osinfo(Device().operatingSystem);
    GameEntryBusiness::WebSocket().Request(MID::LoginReq, request);
}

void LoginModule::OnLoginRes(const talvenor::LoginResponse& response)
{
    UID = response.uid();
    AccountId = response.accountid();
    // Has to be read before the last line of this method stores false, or no login would count as
    // the first. The ids are set above so that everything below can use them.
    IsFirstLogin = SettingComponentExtension::GetBoolWithPlayerId(kIsCreateKey, true);

    TraceEventMgr& trace = TraceEventMgr::Instance();
    if (response.loginerror() == talvenor::Success) {
        GameEntry::Event().Fire(LoginSuccessEventArgs::Create());
        trace.OnErrorDot(0, IsFirstLogin);
        trace.InitDurationReport(ToText(ServerModule::Instance().CellId()), ToText(UID));
        trace.GuestLogin(ToText(UID));
        AttributionSdkMgr::Instance().SendLoginEvent();
    } else {
        GameEntry::Event().Fire(LoginFailureEventArgs::Create());
        ConnectionPrompts::Insist(LocalLanguageSettings::GetLocalLanguage(BuiltInText::kLoginFailed), {}, OnSureLeave);
        trace.OnErrorDot(static_cast<int>(response.loginerror()), IsFirstLogin);
    }
    SettingComponentExtension::SetBoolWithPlayerId(kIsCreateKey, false);
}

void LoginModule::OnLoginFinishRes(const PacketNetBase&)
{
    // The flag is set first, so code started from here already sees a finished login. The modules
    // get their LoginFinish before the red points are set up, and LoginAllComplete is fired after
    // both.
    loginFinish = true;
    UIHelper::HideELoading();
    GameEntry::Event().Fire(LoginFinishEventArgs::Create());
    GameEntryBusiness::Module().LoginFinish();
    RedPointManager::Instance().Init();
    LoginCompleteEnter();
    ReportLoginFinish();
}

void LoginModule::LoginCompleteEnter()
{
    GameEntry::Event().Fire(LoginAllCompleteEventArgs::Create());
}

void LoginModule::ReportLoginFinish() const
{
    constexpr int kFifth = 5;

    const UserInfoModule& user = GetModule<UserInfoModule>();
    TraceEventMgr& trace = TraceEventMgr::Instance();
    trace.OnLoginSuccessDot(ToText(UID), ToText(ServerModule::Instance().CellId()), ToText(user.BattleMainPassLevel()),
                            ToText(user.UserLevel()), ToText(user.CombatPower()), user.LoginCount);
    // Leaves out accounts older than 24 hours. For one created at 1000, a server time of 87,400
    // still counts and 87,401 does not. The module's login count and creation time must have
    // arrived by now.
    if (user.CreateTime < user.ServerTime() - kNewAccountSeconds) {
        return;
    }
    if (user.LoginCount == 1) {
        trace.OnLoginOne();
    } else if (user.LoginCount == kFifth) {
        trace.OnLoginFive();
    }
}

void LoginModule::OnKillUserRes(const talvenor::KillUserResponse& response)
{
    loginFinish = false;
    // The connection is told of the kick whatever the reason, even when the player gets no prompt.
    GameEntryBusiness::WebSocket().OnKickOut();
    if (const std::string_view key = KickOutTextKey(response.killusertype()); !key.empty()) {
        ConnectionPrompts::Insist(Localize(key), Localize(LanguageKey::Show_Text_10118), OnSureLeave);
    }
}

void LoginModule::OnSureLeave()
{
    App().Quit();
}

} // namespace Vantor
