#pragma once

#include "HotfixBusiness/Module/BaseModule.h"

#include <string>

namespace talvenor {
class KillUserResponse;
class LoginResponse;
} // namespace talvenor

namespace Vantor {

class PacketNetBase;

// Logs in whenever the connection opens, and tells the game when the player's data is complete.
class LoginModule final : public BaseModule {
public:
    // The setting that holds the account.
    static constexpr std::string_view kAccountKey = "USER_ACCOUNT";

    void OnInit() override;

    // An empty account stands for the stored one.
    void LoginReq(std::string acc);
    bool IsLoginFinish() const { return loginFinish; }
    int64_t PlayerId() const { return UID; }

    void OnLoginRes(const talvenor::LoginResponse& response);
    void OnLoginFinishRes(const PacketNetBase& packet);
    void OnKillUserRes(const talvenor::KillUserResponse& response);

    int64_t UID = 0;
    bool loginFinish = false;
    int64_t AccountId = 0;
    // This player has not logged in on this device before.
    bool IsFirstLogin = false;

private:
    void OnServerConnect() { LoginReq({}); }
    static void OnSureLeave();
    static void LoginCompleteEnter();
    void ReportLoginFinish() const;
};

} // namespace Vantor
