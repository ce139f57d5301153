#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "Messages/game/HallUserMessage.pb.h"

#include <map>
#include <optional>

namespace Vantor {

using NumberInfoType = talvenor::NumberInfoType;

// The player's numbers and texts as the server last sent them, and the server's clock.
class UserInfoModule final : public BaseModule {
public:
    void OnInit() override;
    void LoginFinish() override;

    // 0 for a number that has not arrived.
    int64_t GetInfoDataNum(NumberInfoType type) const;
    int UserLevel() const { return GetInt(NumberInfoType::NIT_Level); }
    int BattleMainPassLevel() const { return GetInt(NumberInfoType::NIT_BattleMainLevel); }
    int AirshipLevel() const { return GetInt(NumberInfoType::NIT_AirshipLevel); }
    int FurnaceLevel() const { return GetInt(NumberInfoType::NIT_FurnaceLevel); }
    // Hours east of UTC.
    int TimeZone() const { return GetInt(NumberInfoType::NIT_ServerZone); }
    int64_t CombatPower() const { return GetInfoDataNum(NumberInfoType::NIT_CombatPower); }
    int64_t LevelExp() const;

    // Unix seconds, on the server's clock and on the device's.
    int64_t ServerTime() const;
    static int64_t GetNowSecondTime();
    // 0 stands for the device's time.
    void SetServerTime(int64_t serverTime);
    // 1 in the first 24 hours after the server opened.
    int GetOpenServerDay() const;

    // Stores a number and, unless it is the first of its type, announces it.
    void UpdateUserNumInfo(int type, int64_t val);
    void UpdateUserStrInfo(int type, std::string val) { m_StringInfoMap[type] = std::move(val); }

    void OnUserInfoRes(const talvenor::UserInfoResponse& response);

    int LoginCount = 0;
    int64_t CreateTime = 0;
    // Whether the pop-ups that follow a login have been shown in this run.
    bool IsOpenLoginPop = false;

private:
    int GetInt(NumberInfoType type) const { return static_cast<int>(GetInfoDataNum(type)); }
    void FireUseInfoNumEvent(NumberInfoType type, int64_t oldNum, int64_t newNum);
    void OnLevelUp(int64_t level);
    void CheckReallyDayPass();
    int64_t ServerDate() const;

    std::map<int, int64_t> m_NumInfoMap;
    std::map<int, std::string> m_StringInfoMap;
    int64_t m_ServerTime = 0;
    int64_t m_LastSyncServerTime = 0;
    std::optional<int64_t> m_Date; // the latest seen in the server's zone, in days since 1970
};

} // namespace Vantor
