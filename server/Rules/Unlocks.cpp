/*
 * Decides which functions a player has and keeps the list of finished guides. UpdateUnlocks
 * gathers the table rows whose conditions hold and hands them to Unlock, which drops those already
 * owned, grants the rewards and pushes the rest. Its result tells Settle whether to go round
 * again, since a reward may fulfil further conditions. Functions are only ever added here, so one
 * stays unlocked even if its condition stops holding.
 */
#include "server/Rules/Unlocks.h"

#include "Messages/game/UnlockMessage.pb.h"
#include "server/Rules/Items.h"

namespace Vantor::Server {
namespace {

// The values run from 1 to 6 and are matched against the table's UnlockType, so the order must not
// change.
enum class Condition { PlayerLevel = 1, TaskDone, MainLevel, ServerDay, AirshipLevel, FurnaceLevel };

// Guide ids are stored unchecked, so their number needs a bound.
constexpr size_t kMaxGuides = 1000;

bool Holds(const Turn& turn, const cfg::UnlockData& condition)
{
    const int wanted = condition.UnlockValues;
    switch (static_cast<Condition>(condition.UnlockType)) {
    case Condition::PlayerLevel: return turn.Number(Key::NIT_Level) >= wanted;
    case Condition::TaskDone: return turn.player.doneTasks.contains(wanted);
    case Condition::MainLevel: return turn.Number(Key::NIT_BattleMainLevel) >= wanted;
    case Condition::ServerDay: return turn.player.serverDay >= wanted;
    case Condition::AirshipLevel: return turn.Number(Key::NIT_AirshipLevel) >= wanted;
    case Condition::FurnaceLevel: return turn.Number(Key::NIT_FurnaceLevel) >= wanted;
    }
    // Reached by a type outside the enum, which counts as fulfilled.
    return true;
}

} // namespace

bool IsUnlocked(const Turn& turn, int function)
{
    // Function 0 stands for no requirement.
    return function == 0 || turn.player.functions.contains(function);
}

void RequireUnlocked(const Turn& turn, int function)
{
    Require(IsUnlocked(turn, function), Status::Locked);
}

bool Unlock(Turn& turn, std::vector<int> functions)
{
    // The client announces every id that it is sent.
    std::erase_if(functions, [&](int id) { return IsUnlocked(turn, id); });
    // Returning false when nothing is new is what ends the loop in Settle.
    if (functions.empty()) {
        return false;
    }
    ::UnlockListResponse push;
    Goods rewards;
    // The ids must be distinct, as a new id given twice would be rewarded twice. UpdateUnlocks
    // passes each row once.
    for (const int id : functions) {
        const cfg::ItemNeed& reward = turn.tables.TbFunctionUnlock().Get(id).ItemReward;
        rewards.push_back({reward.ItemId, reward.Num});
        turn.player.functions.insert(id);
        push.add_mapfunctionunlock(id);
    }
    Grant(turn, Merged(rewards), Reason::FunctionUnlock);
    turn.Push(MID::UnlockListRes, push);
    return true;
}

bool UpdateUnlocks(Turn& turn)
{
    std::vector<int> due;
    for (const auto& row : turn.tables.TbFunctionUnlock().DataList()) {
        // A row without conditions is due at the first look, since all_of is true for an empty
        // list.
        if (std::ranges::all_of(row.Condition, [&](const auto& condition) { return Holds(turn, condition); })) {
            due.push_back(row.ID);
        }
    }
    return Unlock(turn, std::move(due));
}

void PushUnlockList(Turn& turn)
{
    ::UnlockListResponse push;
    // Marks the push as the whole list, unlike the additions that Unlock sends.
    push.set_isall(true);
    push.mutable_mapfunctionunlock()->Add(turn.player.functions.begin(), turn.player.functions.end());
    turn.Push(MID::UnlockListRes, push);
}

void FinishGuide(Turn& turn, const ::GuideFinishRequest& request)
{
    // At the bound a new id is dropped without a refusal, and the client still gets its reply. A
    // repeated id takes no extra room in the set.
    if (turn.player.guides.size() < kMaxGuides) {
        turn.player.guides.insert(request.id());
    }
    // Replies by itself because the list has to follow the reply; a reply left to the handler
    // would go out after it.
    turn.Reply();
    // The list of a reconnect has wiped the ids that were still on their way here.
    PushGuideList(turn);
}

void PushGuideList(Turn& turn)
{
    ::GuideListResponse push;
    push.mutable_finish()->Add(turn.player.guides.begin(), turn.player.guides.end());
    turn.Push(MID::GuideListRes, push);
}

} // namespace Vantor::Server
