/*
 * Opens reward boxes and keeps each player's box level, experience and daily advert count.
 * OpenBoxes checks the request against the tables, takes the payment or an advert opening, rolls
 * all the boxes into one list of goods, grants it and only then adds the experience. The whole
 * batch is therefore rolled on the terms of the level at which it began.
 */
#include "server/Rules/Boxes.h"

#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

void Describe(::BattleBox& info, int id, const Box& box)
{
    info.set_id(id);
    info.set_adcount(box.adCount);
    info.set_count(box.opened);
}

template <class Message>
void DescribeLevel(Message& message, const Player& player)
{
    message.set_level(player.boxLevel);
    message.set_exp(Saturated(player.boxExp));
}

// One box: a roll of each fixed drop, one of the random drops, and one row of each group.
void RollBox(Turn& turn, const cfg::Reward& reward, Goods& goods)
{
    Dice& dice = turn.world.dice;
    RollDrops(dice, reward.FixedReward, goods);
    // Picks one entry, weighted by DropRate; an empty list has nothing to pick from.
    if (!reward.RandomReward.empty()) {
        const auto& drop = reward.RandomReward[dice.Pick(reward.RandomReward, &cfg::DropReward::DropRate)];
        goods.push_back({drop.ItemId, dice.Range(drop.NumMin, drop.NumMax)});
    }
    const auto& rows = turn.tables.TbRewardData().DataList();
    for (const int group : reward.RandomData) {
        // Rolls over the whole table with weight 0 for rows of other groups, so the index picked
        // fits `rows` directly.
        const auto& row = rows[dice.Pick(rows, [&](const auto& each) { return each.Group == group ? each.Rate : 0; })];
        goods.push_back({row.ItemId, row.Num});
    }
}

// The reveal shows a repeated hero card as one card's shards, so hero cards keep a cell each.
Goods ArrangeForReveal(const Turn& turn, const Goods& goods)
{
    Goods cells, others;
    for (const Stack& stack : goods) {
        const bool isHero = turn.tables.TbItem().Get(stack.id).Type == cfg::ItemType::CompanionFullCard;
        (isHero ? cells : others).push_back(stack);
    }
    // The other goods are merged by Merged and follow after the hero cards.
    std::ranges::copy(Merged(others), std::back_inserter(cells));
    return cells;
}

void GainExperience(Turn& turn, int64_t amount)
{
    Player& player = turn.player;
    const auto needed = [&] { return turn.tables.TbBattlebox_Level().Get(player.boxLevel).UpExp; };
    player.boxExp += amount;
    // One gain can cross several levels, and needed() follows boxLevel. If two levels need 10 and
    // 20, a gain of 35 from zero raises the level twice and leaves 5.
    while (player.boxLevel < turn.constants.S1040 && player.boxExp >= needed()) {
        player.boxExp -= needed();
        ++player.boxLevel;
    }
    // Matters only at the highest level, where experience stops at that level's own requirement.
    player.boxExp = std::min(player.boxExp, needed());
}

} // namespace

::OpenBattleBoxResponse OpenBoxes(Turn& turn, const ::OpenBattleBoxRequest& request)
{
    const auto& kind = Existing(turn.tables.TbBattlebox_Type().GetOrDefault(request.id()));
    const auto& terms = Existing(turn.tables.TbBattlebox_Reward().Get(kind.Id, turn.player.boxLevel));
    const int count = request.count();
    Box& box = turn.player.boxes[kind.Id];
    RequireUnlocked(turn, kind.Unlock);
    if (request.isad()) {
        Require(box.adCount < kind.AdSetting, Status::NoneLeftToday);
        // An advert opens exactly AdNumber boxes and uses up one advert opening, however many
        // boxes that is.
        Require(count == terms.AdNumber);
        ++box.adCount;
    } else {
        Require(count >= 1 && count <= terms.OpenNum);
        Pay(turn, {{kind.ItemId, count}});
    }

    Goods goods;
    for (int i = 0; i < count; ++i) {
        RollBox(turn, turn.tables.TbReward().Get(terms.Reward), goods);
    }
    Grant(turn, ArrangeForReveal(turn, goods), Reason::OpenBattleBox);
    // Added in 64 bits first, so the sum cannot overflow an int before it is saturated.
    box.opened = Saturated(int64_t{box.opened} + count);
    GainExperience(turn, kind.Exp * count);
    CountBehavior(turn, Behavior::OpenBox, count, kind.ItemId);

    ::OpenBattleBoxResponse reply;
    Describe(*reply.mutable_mapbox(), kind.Id, box);
    DescribeLevel(reply, turn.player);
    return reply;
}

void RenewBoxes(Turn& turn)
{
    for (auto& [id, box] : turn.player.boxes) {
        box.adCount = 0;
    }
    PushBoxList(turn);
}

void PushBoxList(Turn& turn)
{
    ::BattleBoxListResponse push;
    for (const auto& kind : turn.tables.TbBattlebox_Type().DataList()) {
        // Kinds that the player never opened are listed too, without creating an entry for them.
        Describe(*push.add_mapbox(), kind.Id, ValueOr(turn.player.boxes, kind.Id));
    }
    DescribeLevel(push, turn.player);
    turn.Push(MID::BattleBoxListRes, push);
}

} // namespace Vantor::Server
