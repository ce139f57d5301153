/*
 * Turns the game's arguments into lists of keyed texts and hands each list to AnalyticsSdkMgr,
 * which knows the event codes. Report does the conversion for all events built here, so numbers
 * and texts end up in the same form. The keys are shared between events, but a few change their
 * meaning from one event to another. Nothing is returned to the caller.
 */
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

// The properties of one event, in order: U is the player, H the server, G a level, L the player's level.
SdkProperties Report(std::initializer_list<std::pair<const char*, FormatArgument>> values)
{
    SdkProperties properties;
    // The order of the pairs is kept, and a repeated key would be added twice, since nothing is
    // looked up or merged.
    for (const auto& [key, value] : values) {
        properties.emplace_back(key, ToText(value));
    }
    return properties;
}

} // namespace

void TraceEventMgr::InitDurationReport(Value serverName, Value uid)
{
    // Raised before the sender is called, and not lowered again in this class.
    IsTimeSuccess = true;
    Sender().InitDurationReport(ToText(serverName), ToText(uid));
}

void TraceEventMgr::OnErrorDot(Value ErrorCode, int count)
{
    // F marks a first occurrence: a count of 1 gives 1, while 0, 2 or 3 give 0. The count itself
    // is not sent.
    Sender().OnErrorDot(Report({{"F", count == 1 ? 1 : 0}, {"E", ErrorCode}}));
}

void TraceEventMgr::OnLoginSuccessDot(Value playerID, Value ServerID, Value LevelId, Value PlayerLevel, Value power,
                                      int logincount)
{
    Sender().OnLoginSuccessDot(Report({{"U", playerID},
                                       {"H", ServerID},
                                       {"G", LevelId},
                                       {"L", PlayerLevel},
                                       {"F", logincount == 1 ? 1 : 0},
                                       {"POWER", power},
                                       {"V", 0}}));
}

void TraceEventMgr::OnStartBattle(Value playerID, Value ServerID, Value GameModel, Value LevelId, Value PlayerLevel,
                                  Value power)
{
    // M is the game mode here and in the event for the battle's end, but the count in OnOpenChest.
    Sender().OnStartBattleDot(Report({{"U", playerID},
                                      {"H", ServerID},
                                      {"M", GameModel},
                                      {"G", LevelId},
                                      {"L", PlayerLevel},
                                      {"POWER", power},
                                      {"V", 0}}));
}

void TraceEventMgr::OnOverBattle(Value playerID, Value ServerID, Value GameModel, Value LevelId, Value PlayerLevel,
                                 Value result, Value isFirst, Value power)
{
    // Repeats the properties of the start and adds the result as S. F is passed on as the caller
    // gives it, so it should already be 1 or 0.
    Sender().OnOverBattleDot(Report({{"U", playerID},
                                     {"H", ServerID},
                                     {"M", GameModel},
                                     {"G", LevelId},
                                     {"L", PlayerLevel},
                                     {"S", result},
                                     {"F", isFirst},
                                     {"POWER", power},
                                     {"V", 0}}));
}

void TraceEventMgr::OnOverTask(Value playerID, Value ServerID, Value TaskType, Value TaskId, Value PlayerLevel,
                               Value power)
{
    // The task has its own two keys, so G is left out.
    Sender().OnOverTaskDot(Report({{"U", playerID},
                                   {"H", ServerID},
                                   {"MISSION_TYPE", TaskType},
                                   {"MISSION_ID", TaskId},
                                   {"L", PlayerLevel},
                                   {"V", 0},
                                   {"POWER", power}}));
}

void TraceEventMgr::OnPlayerChangeLevel(Value playerID, Value ServerID, Value NewLevel, Value power)
{
    // L carries the level just reached, not the one before.
    Sender().OnPlayerChangeLevelDot(
        Report({{"U", playerID}, {"H", ServerID}, {"L", NewLevel}, {"V", 0}, {"POWER", power}}));
}

void TraceEventMgr::OnFurnaceChangeLevel(Value playerID, Value ServerID, Value NewLevel, Value power)
{
    // The furnace's level goes under MACHINE. The player's own level is not part of this event.
    Sender().OnFurnaceChangeLevelDot(
        Report({{"U", playerID}, {"H", ServerID}, {"MACHINE", NewLevel}, {"V", 0}, {"POWER", power}}));
}

void TraceEventMgr::OnGoldReport(Value playerID, Value ServerID, Value type_money, Value gold_type, Value New_Num)
{
    // X names the kind of gold entry and X_MONEY the number that goes with it; TYPE_MONEY tells
    // the currency.
    Sender().OnGoldReportDot(
        Report({{"U", playerID}, {"H", ServerID}, {"TYPE_MONEY", type_money}, {"X", gold_type}, {"X_MONEY", New_Num}}));
}

void TraceEventMgr::GuideReport(Value ServerID, Value PlayerID, Value item_id)
{
    // The server comes before the player in this signature, the other way round from the battle
    // events. All parameters have the same type, so swapped arguments still compile. The sender
    // adds GGID.
    Sender().GuideReport(Report({{"H", ServerID}, {"U", PlayerID}, {"I", item_id}}));
}

void TraceEventMgr::OnOfflineReport(Value serverId, Value playerid)
{
    // Takes the server first as well, and sends nothing but the two ids.
    Sender().OnOfflineReport(Report({{"H", serverId}, {"U", playerid}}));
}

void TraceEventMgr::OnPlayerReConnect(Value serverId, Value playerid)
{
    Sender().OnPlayerReConnect(Report({{"H", serverId}, {"U", playerid}}));
}

void TraceEventMgr::OnOpenChest(Value serverID, Value playerid, Value chestType, Value count, Value Allcount)
{
    // T is the chest type, although the load steps use the same key for elapsed time. M is the
    // count given for this call and N the overall one.
    Sender().OnOpenChest(Report({{"H", serverID}, {"U", playerid}, {"T", chestType}, {"M", count}, {"N", Allcount}}));
}

} // namespace Vantor
