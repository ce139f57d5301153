/*
 * Gives the game one place to report from, with AnalyticsSdkMgr doing the sending. Events without
 * properties are forwarded directly from this header, while the others take loose values and have
 * them packed into a property list in the source file. The object itself holds only two marks that
 * callers can read, and the sender is fetched at each call. The analytics service should have been
 * started through the sender's InitTraceSDK, as nothing here does that.
 */
#pragma once

#include "Engine/Text/Format.h"
#include "Main.Runtime/Services/AnalyticsSdkMgr.h"

namespace Vantor {

// Builds the game's analytics events. Every report is fire-and-forget.
class TraceEventMgr final : public Singleton<TraceEventMgr> {
public:
    // A property: a number or a text. Pass a flag as 1 or 0.
    using Value = const FormatArgument&;

    // A Value is a reference, often to a temporary made for the call, so it is turned into text
    // before the call ends and must not be stored.
    void GuestLogin(Value playerId) { Sender().GuestLogin(ToText(playerId)); }
    void InitDurationReport(Value serverName, Value uid);
    void becomeActive() { Sender().becomeActive(); }
    void resignActive() { Sender().resignActive(); }

    // Reports a gained focus, which makes the sender log the return and send the T01 event. There
    // is no counterpart here for a lost focus.
    void OnBeginGame() { Sender().OnFocusChanged(true); }
    void OnLoginDot() { Sender().OnLoginDot(); }
    void OnStartGameDot() { Sender().OnStartGameDot(); }
    void OnLoginOne() { Sender().OnLoginOne(); }
    void OnLoginFive() { Sender().OnLoginFive(); }

    // The elapsed time is handed on unchanged; the caller measures it, and the sender turns it
    // into text.
    void OnLoadAtTwentyDot(float m_ElapsedTime) { Sender().OnLoadAtTwentyDot(m_ElapsedTime); }
    void OnLoadAtFortyDot(float m_ElapsedTime) { Sender().OnLoadAtFortyDot(m_ElapsedTime); }
    void OnLoadAtSixtyDot(float m_ElapsedTime) { Sender().OnLoadAtSixtyDot(m_ElapsedTime); }
    void OnLoadAtEightDot(float m_ElapsedTime) { Sender().OnLoadAtEightDot(m_ElapsedTime); }
    void OnLoadAtOneHundredDot(float m_ElapsedTime) { Sender().OnLoadAtOneHundredDot(m_ElapsedTime); }

    // The caller decides when a level counts as reached. Calling one of these twice sends the
    // event twice, since nothing remembers earlier calls.
    void OnTenLevel() { Sender().OnTenLevel(); }
    void OnTwentyLevel() { Sender().OnTwentyLevel(); }
    void OnThirtyLevel() { Sender().OnThirtyLevel(); }
    void OnFortyLevel() { Sender().OnFortyLevel(); }
    void OnFiftyLevel() { Sender().OnFiftyLevel(); }
    void OnSixtyLevel() { Sender().OnSixtyLevel(); }
    void OnSeventyLevel() { Sender().OnSeventyLevel(); }
    // Reaches the sender's OnEightynLevel, which sends T0Q8.
    void OnEightyLevel() { Sender().OnEightynLevel(); }
    void OnNinetyLevel() { Sender().OnNinetyLevel(); }
    void OnOneHundredLevel() { Sender().OnOneHundredLevel(); }

    // The count is a plain int because it is compared with 1, not sent.
    void OnErrorDot(Value ErrorCode, int count);
    void OnLoginSuccessDot(Value playerID, Value ServerID, Value LevelId, Value PlayerLevel, Value power,
                           int logincount);
    void OnStartBattle(Value playerID, Value ServerID, Value GameModel, Value LevelId, Value PlayerLevel, Value power);
    void OnOverBattle(Value playerID, Value ServerID, Value GameModel, Value LevelId, Value PlayerLevel, Value result,
                      Value isFirst, Value power);
    // Up to eight arguments of one type follow each other in these reports, so check their order
    // against the declaration.
    void OnOverTask(Value playerID, Value ServerID, Value TaskType, Value TaskId, Value PlayerLevel, Value power);
    void OnPlayerChangeLevel(Value playerID, Value ServerID, Value NewLevel, Value power);
    void OnFurnaceChangeLevel(Value playerID, Value ServerID, Value NewLevel, Value power);
    void OnGoldReport(Value playerID, Value ServerID, Value type_money, Value gold_type, Value New_Num);
    void GuideReport(Value ServerID, Value PlayerID, Value item_id);
    void OnOfflineReport(Value serverId, Value playerid);
    void OnPlayerReConnect(Value serverId, Value playerid);
    void OnOpenChest(Value serverID, Value playerid, Value chestType, Value count, Value Allcount);

    int IsFirstStart = 0;
    // Whether the play-duration report has started.
    bool IsTimeSuccess = false;

private:
    // Fetched at each call, so no pointer to the sender is kept.
    static AnalyticsSdkMgr& Sender() { return AnalyticsSdkMgr::Instance(); }
};

} // namespace Vantor
