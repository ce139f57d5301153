/*
 * Stores the numbers and texts that the server sends about the player, turns changed numbers into
 * events and reports, and runs a clock that follows the server's. OnUserInfoRes passes each number
 * to UpdateUserNumInfo, which stores it and hands the old and new values to FireUseInfoNumEvent,
 * except for the first of a type. A server time among the numbers also resets the clock. From then
 * on the time is worked out from the device's clock, and a timer compares the resulting date with
 * the one noted at login to announce a new day.
 */
#include "HotfixBusiness/Module/UserInfoModule.h"

#include "Engine/Core/Time.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

using enum talvenor::NumberInfoType;

constexpr int64_t kSecondsPerHour = 60 * 60;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Keeps a time from the server within the calendar, where sums and differences cannot overflow.
int64_t WithinCalendar(int64_t unixSeconds)
{
    constexpr int64_t kEndOfYear9999 = 253'402'300'799;
    return std::clamp<int64_t>(unixSeconds, 0, kEndOfYear9999);
}

// Takes the report as a member pointer, so the player's level and the furnace's share one way of
// filling in the ids. A report passed here must have the signature of OnPlayerChangeLevel.
void ReportLevel(decltype(&TraceEventMgr::OnPlayerChangeLevel) report, int64_t level, int64_t power)
{
    (TraceEventMgr::Instance().*report)(ToText(GetModule<LoginModule>().UID), ToText(ServerModule::Instance().CellId()),
                                        ToText(level), ToText(power));
}

void ReportMilestone(int64_t level)
{
    constexpr int kLevelsApart = 10;
    constexpr std::array kReports = {&TraceEventMgr::OnTenLevel,     &TraceEventMgr::OnTwentyLevel,
                                     &TraceEventMgr::OnThirtyLevel,  &TraceEventMgr::OnFortyLevel,
                                     &TraceEventMgr::OnFiftyLevel,   &TraceEventMgr::OnSixtyLevel,
                                     &TraceEventMgr::OnSeventyLevel, &TraceEventMgr::OnEightyLevel,
                                     &TraceEventMgr::OnNinetyLevel,  &TraceEventMgr::OnOneHundredLevel};

    // Level 30 gives milestone 3 and so entry 2, OnThirtyLevel. Level 35 fails the remainder test,
    // 0 the lower bound and 110 the upper one, which keeps the index inside the array.
    const int64_t milestone = level / kLevelsApart;
    if (level % kLevelsApart == 0 && milestone >= 1 && milestone <= std::ssize(kReports)) {
        (TraceEventMgr::Instance().*kReports[milestone - 1])();
    }
}

} // namespace

void UserInfoModule::OnInit()
{
    // Looks for a new day once a second for as long as the timer runs.
    GameEntry::Timer().AddRepeatedTimer(this, 1s, TimerComponent::kEndless, [this] { CheckReallyDayPass(); });
}

void UserInfoModule::LoginFinish()
{
    // A login brings the data of its own day.
    m_Date = ServerDate();
}

// ---- Numbers

int64_t UserInfoModule::GetInfoDataNum(NumberInfoType type) const
{
    const auto found = m_NumInfoMap.find(type);
    return found == m_NumInfoMap.end() ? 0 : found->second;
}

int64_t UserInfoModule::LevelExp() const
{
    return GetModule<ItemModule>().GetItemCount(ItemIds::kExperience);
}

void UserInfoModule::OnUserInfoRes(const talvenor::UserInfoResponse& response)
{
    LoginCount = response.longincount();
    CreateTime = response.createtime();
    for (const talvenor::NumberInfoData& number : response.mapnumberinfo()) {
        UpdateUserNumInfo(number.type(), number.value());
    }
    for (const talvenor::StringInfoData& text : response.mapstringinfo()) {
        UpdateUserStrInfo(text.type(), text.value());
    }
}

void UserInfoModule::UpdateUserNumInfo(int type, int64_t val)
{
    // try_emplace stores a first value and leaves an existing one alone. For the latter, the
    // exchange puts the new value in the map before the call begins, so code reached from there,
    // such as CombatPower, reads current data. An equal value is passed on too; the cases that
    // need a real change compare for themselves.
    if (const auto [entry, isFirst] = m_NumInfoMap.try_emplace(type, val); !isFirst) {
        FireUseInfoNumEvent(static_cast<NumberInfoType>(type), std::exchange(entry->second, val), val);
    }
    // Outside the branch above, because the very first server time must set the clock as well.
    if (type == NIT_ServerTime) {
        SetServerTime(val);
    }
}

void UserInfoModule::FireUseInfoNumEvent(NumberInfoType type, int64_t oldNum, int64_t newNum)
{
    EventComponent& events = GameEntry::Event();
    switch (type) {
    case NIT_Level:
        // Only a rise counts as a level-up; an equal or lower number is stored without an event.
        if (newNum > oldNum) {
            OnLevelUp(newNum);
        }
        break;
    case NIT_CombatPower:
        if (newNum != oldNum) {
            events.Fire(PlayerCombatPowerSuccessEventArgs::Create(newNum, oldNum));
        }
        break;
    case NIT_FurnaceLevel: ReportLevel(&TraceEventMgr::OnFurnaceChangeLevel, newNum, CombatPower()); break;
    case NIT_FurnaceLevelProgress:
    case NIT_FurnaceLevelTime: events.Fire(FurnaceUpLevelSuccessEventArgs::Create()); break;
    case NIT_BattleMainLevel:
        if (newNum > oldNum) {
            events.Fire(BattleMainLevelPassEventArgs::Create(static_cast<int>(oldNum), static_cast<int>(newNum)));
        }
        break;
    case NIT_BattleMainProgress:
        events.Fire(BattleMainProgressChangeEventArgs::Create(static_cast<int>(oldNum), static_cast<int>(newNum)));
        break;
    case NIT_BattleMainAdSpeedCount:
    case NIT_BattleMainSpeedTime: events.Fire(BattleMainSpeedUpChangeEventArgs::Create()); break;
    case NIT_BattleMainRewardTime: GetModule<BattleModule>().SetOfflineRed(); break;
    case NIT_BattleMainAdRewardTime: GetModule<BattleModule>().SetOfflineRedAd(); break;
    case NIT_FarmerNum: events.Fire(HomeCreateFarmerEventArgs::Create(newNum)); break;
    default: break;
    }
}

void UserInfoModule::OnLevelUp(int64_t level)
{
    ReportLevel(&TraceEventMgr::OnPlayerChangeLevel, level, CombatPower());
    GameEntry::Event().Fire(PlayerUpLevelSuccessEventArgs::Create());
    ReportMilestone(level);
}

// ---- The clock

int64_t UserInfoModule::GetNowSecondTime()
{
    return Time::UtcMilliseconds() / 1000;
}

int64_t UserInfoModule::ServerTime() const
{
    // Adds the device time that has passed since the last sync. If the server said 1000 when the
    // device read 940, a device reading of 970 gives 1030.
    return m_ServerTime + GetNowSecondTime() - m_LastSyncServerTime;
}

void UserInfoModule::SetServerTime(int64_t serverTime)
{
    m_LastSyncServerTime = GetNowSecondTime();
    // With 0 both fields hold the same device time, so ServerTime then equals the device's clock.
    m_ServerTime = serverTime != 0 ? WithinCalendar(serverTime) : m_LastSyncServerTime;
}

int UserInfoModule::GetOpenServerDay() const
{
    // Whole days since the opening, counted from 1: 90,000 seconds after it the division gives 1
    // and the result is 2. The count moves on at the hour of opening, not at midnight.
    return static_cast<int>((ServerTime() - WithinCalendar(GetInfoDataNum(NIT_OpenServerTime))) / kSecondsPerDay) + 1;
}

int64_t UserInfoModule::ServerDate() const
{
    // The shift puts the change of date at midnight in the server's zone. In zone 8, 57,600
    // seconds (16:00 UTC) becomes 86,400, which is day 1.
    return (ServerTime() + TimeZone() * kSecondsPerHour) / kSecondsPerDay;
}

void UserInfoModule::CheckReallyDayPass()
{
    // Nothing is announced before both a server time and a login have come. Only a later date
    // counts, so a clock that is set back does not announce the same day twice, and a jump over
    // several days fires one event.
    if (m_ServerTime != 0 && m_Date && ServerDate() > *m_Date) {
        m_Date = ServerDate();
        GameEntry::Event().Fire(ReallyDayPassEventArgs::Create());
    }
}

} // namespace Vantor
