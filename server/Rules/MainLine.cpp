#include "server/Rules/MainLine.h"

#include "server/Rules/Attributes.h"
#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

// The client reports every five seconds.
constexpr int kMaxKillsPerReport = 1000;
constexpr int kOfflineRewardGroup = 1;

const cfg::Battle_Main& LevelInPlay(const Turn& turn)
{
    const auto& table = turn.tables.TbBattle_Main();
    Require(!table.DataList().empty(), Status::Locked);
    const int64_t last = table.DataList().back().Id;
    return table.Get(static_cast<int>(std::min(turn.Number(Key::NIT_BattleMainLevel) + 1, last)));
}

// Only the rise of the number ends the client's fight, so it goes on rising when the last level is played again.
void PassLevel(Turn& turn, const cfg::Battle_Main& level)
{
    Goods reward;
    if (level.Id > turn.player.paidMainLevel) {
        turn.player.paidMainLevel = level.Id;
        RollDrops(turn.world.dice, level.FirstReward, reward);
    }
    // The reward goes first, because the victory form names the level that is in play when it opens.
    Grant(turn, Merged(reward), Reason::BattleMainFirst);
    SetMainLevel(turn, turn.Number(Key::NIT_BattleMainLevel) + 1);
}

// No dice here: the claim must pay what the list has shown.
Goods RewardForTime(const Turn& turn, int64_t milliseconds)
{
    const cfg::Offline_Rewards* stage = nullptr;
    for (const auto& row : turn.tables.TbOffline_Rewards().DataList()) {
        if (row.Group == kOfflineRewardGroup && row.BattleLevel <= LevelInPlay(turn).Id) {
            stage = &row;
        }
    }
    Goods goods;
    if (stage && stage->GroupTime > 0) {
        for (const auto& drop : stage->Reward) {
            const int64_t periods = milliseconds / stage->GroupTime;
            goods.push_back({drop.ItemId, periods * drop.NumMin * drop.DropRate / kTenThousand});
        }
    }
    goods = Merged(goods);
    for (Stack& stack : goods) {
        stack.count = Saturated(stack.count);
    }
    return goods;
}

Goods OfflineReward(const Turn& turn)
{
    const int64_t limit =
        (int64_t{Total(turn, Attribute::OffLineTime)} + turn.constants.S1010) / kMillisecondsPerSecond;
    const int64_t seconds = std::min(turn.now - turn.Number(Key::NIT_BattleMainRewardTime), limit);
    return RewardForTime(turn, std::max<int64_t>(seconds, 0) * kMillisecondsPerSecond);
}

void ClaimAdvertReward(Turn& turn)
{
    const int64_t used = turn.Number(Key::NIT_BattleMainAdRewardCount);
    Require(used < turn.constants.S2002, Status::NoneLeftToday);
    Require(turn.now - turn.Number(Key::NIT_BattleMainAdRewardTime) >= turn.constants.S1013 / kMillisecondsPerSecond,
            Status::NotReady);
    Grant(turn, RewardForTime(turn, turn.constants.S2003), Reason::BattleMainOffline);
    // The client reads the count when the time arrives.
    turn.SetNumbers({{Key::NIT_BattleMainAdRewardCount, used + 1}, {Key::NIT_BattleMainAdRewardTime, turn.now}});
}

} // namespace

void ReportKills(Turn& turn, const talvenor::BattleMainKillMonsterRequest& request)
{
    const int kills = request.monsternum();
    Require(kills >= 0 && kills <= kMaxKillsPerReport && request.progress() >= 0);
    const auto& level = LevelInPlay(turn);

    Goods drops;
    for (int i = 0; i < kills; ++i) {
        RollDrops(turn.world.dice, turn.tables.TbMonster_Drop().Get(level.MonsterDropId).Drop, drops);
    }
    Grant(turn, Merged(drops), Reason::BattleMainMonster);

    // The progress is not sent back, since the client is already ahead of it. Holding it to what the kills can have
    // earned keeps a late report of the level before from filling this one.
    int64_t& progress = turn.player.numbers[Key::NIT_BattleMainProgress];
    const int64_t earned = int64_t{kills} * std::max(turn.constants.S1021, turn.constants.S1022);
    progress = std::min<int64_t>({request.progress(), level.MonsNumber, progress + earned});
    if (progress == level.MonsNumber && level.BossType <= 0) {
        PassLevel(turn, level);
    }
}

void ReportBoss(Turn& turn, const talvenor::BattleMainKillBossRequest& request)
{
    if (request.win()) {
        const auto& level = LevelInPlay(turn);
        Require(level.BossType > 0 && turn.Number(Key::NIT_BattleMainProgress) >= level.MonsNumber, Status::NotReady);
        PassLevel(turn, level);
    }
}

void SpeedUpBattle(Turn& turn, const talvenor::BattleMainSpeedRequest&)
{
    const int64_t used = turn.Number(Key::NIT_BattleMainAdSpeedCount);
    Require(turn.now >= turn.Number(Key::NIT_BattleMainSpeedTime), Status::NotReady);
    Require(used < turn.constants.S2001 + int64_t{Total(turn, Attribute::QuickFightNum)}, Status::NoneLeftToday);
    turn.SetNumbers({{Key::NIT_BattleMainAdSpeedCount, used + 1},
                     {Key::NIT_BattleMainSpeedTime, turn.now + turn.constants.S2005 / kMillisecondsPerSecond}});
    CountBehavior(turn, Behavior::SpeedUpBattle);
}

talvenor::BattleMainRewardListResponse ListOfflineReward(Turn& turn, const talvenor::BattleMainRewardListRequest&)
{
    talvenor::BattleMainRewardListResponse reply;
    for (const Stack& stack : OfflineReward(turn)) {
        auto& line = *reply.add_mapreward();
        line.set_itemid(stack.id);
        line.set_num(Saturated(stack.count));
    }
    return reply;
}

void ClaimOfflineReward(Turn& turn, const talvenor::BattleMainRewardRequest& request)
{
    if (request.isad()) {
        ClaimAdvertReward(turn);
    } else {
        const Goods reward = OfflineReward(turn);
        Require(!reward.empty(), Status::NotReady);
        Grant(turn, reward, Reason::BattleMainOffline);
        turn.SetNumbers({{Key::NIT_BattleMainRewardTime, turn.now}});
    }
    CountBehavior(turn, Behavior::ClaimOfflineReward);
}

void SetMainLevel(Turn& turn, int64_t level)
{
    Require(level >= 0);
    turn.SetNumbers({{Key::NIT_BattleMainLevel, level}, {Key::NIT_BattleMainProgress, 0}});
}

} // namespace Vantor::Server
