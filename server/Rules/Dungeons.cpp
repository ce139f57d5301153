/*
 * Runs a player's dungeons: beginning and finishing a run, sweeping a cleared step, and earning
 * and renewing tickets. Progress in a dungeon is one number, the highest step cleared, so a run is
 * for the step right above it and a sweep for one at or below it. BeginDungeon notes the running
 * dungeon on the player, and FinishDungeon accepts a win only while that note names the same
 * dungeon.
 */
#include "server/Rules/Dungeons.h"

#include "server/Rules/Attributes.h"
#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

#include <algorithm>

namespace Vantor::Server {
namespace {

const cfg::Battle_DungeonRule& OpenRule(const Turn& turn, int id)
{
    const auto& rule = Existing(turn.tables.TbBattle_DungeonRule().GetOrDefault(id));
    RequireUnlocked(turn, rule.UnlockId);
    return rule;
}

// The requests to begin, finish and sweep are separate types that share id() and level(), hence
// the template.
template <class Message>
const cfg::Battle_Dungeon& StepOf(const Turn& turn, const Message& request)
{
    return Existing(turn.tables.TbBattle_Dungeon().Get(request.id(), request.level()));
}

} // namespace

// A lost run sends nothing, so a new run replaces an open one and the ticket is taken only for a win.
void BeginDungeon(Turn& turn, const talvenor::BattleDungeonBeginRequest& request)
{
    const auto& rule = OpenRule(turn, request.id());
    Require(StepOf(turn, request).Step == turn.player.dungeons[rule.Id].level + 1, Status::NotReady);
    Require(Held(turn, rule.TicketKey) > 0, Status::NotEnoughItems);
    turn.player.runningDungeon = rule.Id;
}

void FinishDungeon(Turn& turn, const talvenor::BattleDungeonFinishRequest& request)
{
    const auto& rule = OpenRule(turn, request.id());
    const auto& step = StepOf(turn, request);
    Dungeon& dungeon = turn.player.dungeons[rule.Id];
    // With step 3 cleared, only step 4 can be finished, and only after BeginDungeon for the same
    // dungeon.
    Require(turn.player.runningDungeon == rule.Id && step.Step == dungeon.level + 1, Status::NotReady);

    // Clearing the note and raising the level means that a second report of the same win is
    // refused.
    turn.player.runningDungeon = 0;
    dungeon.level = step.Step;
    // A refusal would leave the player in the dungeon for good, so a ticket spent meanwhile is forgiven.
    TakeUpTo(turn, {rule.TicketKey, 1});
    // A first clear pays its one-time reward on top of the one that a sweep gives.
    Goods reward = ToGoods(step.FirstReward);
    std::ranges::copy(ToGoods(step.Reward), std::back_inserter(reward));
    Grant(turn, Merged(reward), Reason::BattleDungeon);
    CountBehavior(turn, Behavior::ClearDungeon, 1, rule.Id);
}

void SweepDungeon(Turn& turn, const talvenor::BattleDungeonSweepRequest& request)
{
    const auto& rule = OpenRule(turn, request.id());
    const auto& step = StepOf(turn, request);
    Require(step.Step <= turn.player.dungeons[rule.Id].level, Status::NotReady);
    // The ticket is paid before the reward here, and FirstReward is left out, as it belongs to the
    // win that raised the level.
    Pay(turn, {{rule.TicketKey, 1}});
    Grant(turn, ToGoods(step.Reward), Reason::BattleDungeon);
    CountBehavior(turn, Behavior::ClearDungeon, 1, rule.Id);
}

void EarnDungeonTicket(Turn& turn, const talvenor::BattleDungeonAdRequest& request)
{
    const auto& rule = OpenRule(turn, request.id());
    int& adCount = turn.player.dungeons[rule.Id].adCount;
    Require(adCount < rule.DailyAdCount, Status::NoneLeftToday);
    ++adCount;
    Grant(turn, {{rule.TicketKey, 1}}, Reason::BattleDungeonAD);
}

void RenewDungeons(Turn& turn)
{
    for (const auto& rule : turn.tables.TbBattle_DungeonRule().DataList()) {
        turn.player.dungeons[rule.Id].adCount = 0;
        // The rule's own limit is widened to 64 bits before the player's attribute total is added
        // to it.
        const int64_t limit = int64_t{rule.TicketLimit} + Total(turn, static_cast<Attribute>(rule.TicketLimitAttri));
        // Grants the gap and not a fixed number: a limit of 5 with 2 held gives 3 tickets.
        Grant(turn, {{rule.TicketKey, limit - Held(turn, rule.TicketKey)}}, Reason::Null);
    }
}

void SetDungeonLevels(Turn& turn, int level, const std::vector<int>& rules)
{
    Require(level >= 0);
    for (const auto& rule : turn.tables.TbBattle_DungeonRule().DataList()) {
        if (!rules.empty() && std::ranges::count(rules, rule.Id) == 0) {
            continue;
        }
        // The assignment yields the field itself, so the loop counts directly in the player's
        // data. It climbs from 0 while the table has a next step: level 50 in a dungeon of 30
        // steps ends at 30.
        int& cleared = turn.player.dungeons[rule.Id].level = 0;
        while (cleared < level && turn.tables.TbBattle_Dungeon().Get(rule.Id, cleared + 1)) {
            ++cleared;
        }
    }
    PushDungeonList(turn);
}

void PushDungeonList(Turn& turn)
{
    talvenor::BattleDungeonListResponse push;
    // Goes through the table and not the player's entries, so a dungeon not yet entered is listed
    // too.
    for (const auto& rule : turn.tables.TbBattle_DungeonRule().DataList()) {
        const Dungeon dungeon = ValueOr(turn.player.dungeons, rule.Id);
        auto& info = *push.add_mapdungeon();
        info.set_id(rule.Id);
        info.set_level(dungeon.level);
        info.set_adcount(dungeon.adCount);
    }
    turn.Push(MID::BattleDungeonListRes, push);
}

} // namespace Vantor::Server
