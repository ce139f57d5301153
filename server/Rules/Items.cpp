/*
 * Moves items into and out of the player's bag and pushes the changes to the client. Both Pay and
 * Grant run the bag's changes through Merged, so that an item is named once. Grant also turns hero
 * cards into heroes or shards and cannon cards into copies, while RaiseLevel spends held
 * experience through Pay.
 */
#include "server/Rules/Items.h"

#include "server/Rules/Cannons.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

void Fill(google::protobuf::RepeatedPtrField<::ItemData>& list, const Goods& goods)
{
    for (const Stack& stack : goods) {
        auto& item = *list.Add();
        item.set_id(stack.id);
        item.set_num(stack.count);
    }
}

// The first card makes the hero; every further one falls into shards, which are returned.
Stack TakeHeroCards(Turn& turn, int heroId, int64_t cards)
{
    const auto& row = turn.tables.TbHero().Get(heroId);
    const bool isNew = turn.player.heroes.try_emplace(heroId).second;
    // Three cards of a new hero with a DismantleAmount of 10 leave 20 shards. A single first card
    // leaves a count of 0, which Merged later drops.
    return {row.FragmentId, (cards - (isNew ? 1 : 0)) * row.DismantleAmount};
}

void TakeCannonCards(Turn& turn, int cannonId, int64_t cards)
{
    const auto [cannon, isNew] = turn.player.cannons.try_emplace(cannonId);
    // `copies` leaves out the card that unlocked the cannon: three cards of a new one add two.
    cannon->second.copies = Saturated(cannon->second.copies + cards - (isNew ? 1 : 0));
}

bool OpensForm(Reason reason)
{
    return reason == Reason::BattleMainFirst || reason == Reason::BattleDungeon || reason == Reason::OpenBattleBox;
}

} // namespace

Goods ToGoods(const std::vector<cfg::ItemNeed>& needs)
{
    Goods goods;
    for (const auto& need : needs) {
        goods.push_back({need.ItemId, need.Num});
    }
    return goods;
}

Goods Merged(const Goods& goods)
{
    Goods merged;
    for (const Stack& stack : goods) {
        if (const auto same = std::ranges::find(merged, stack.id, &Stack::id); same != merged.end()) {
            same->count += stack.count;
        } else if (stack.count > 0) {
            merged.push_back(stack);
        }
    }
    return merged;
}

void RollDrops(Dice& dice, const std::vector<cfg::DropReward>& drops, Goods& goods)
{
    for (const auto& drop : drops) {
        // Each drop is rolled by itself, so one call can add several stacks or none.
        if (dice.Range(0, kTenThousand) < drop.DropRate) {
            goods.push_back({drop.ItemId, dice.Range(drop.NumMin, drop.NumMax)});
        }
    }
}

int64_t Held(const Turn& turn, int item)
{
    return ValueOr(turn.player.items, item);
}

void Pay(Turn& turn, const Goods& cost)
{
    // A cost that is empty after merging takes nothing and sends nothing.
    const Goods total = Merged(cost);
    for (const Stack& stack : total) {
        Require(Held(turn, stack.id) >= stack.count, Status::NotEnoughItems);
        turn.player.items[stack.id] -= stack.count;
    }
    if (!total.empty()) {
        ::RemoveItemResponse push;
        Fill(*push.mutable_mapitem(), total);
        turn.Push(MID::RemoveItemRes, push);
    }
}

void TakeUpTo(Turn& turn, Stack stack)
{
    Pay(turn, {{stack.id, std::min(stack.count, Held(turn, stack.id))}});
}

void Grant(Turn& turn, const Goods& goods, Reason reason)
{
    // `counted` is what enters the bag, `shown` what the client is told was given: a hero card is
    // shown as a card but counted as shards, and a cannon card is only shown.
    Goods shown, counted;
    bool hasCannons = false;
    for (Stack stack : goods) {
        if (stack.count <= 0) {
            continue;
        }
        const auto& item = turn.tables.TbItem().Get(stack.id);
        if (item.Type == cfg::ItemType::CompanionFullCard) {
            const Stack shards = counted.emplace_back(TakeHeroCards(turn, item.Param, stack.count));
            // The recruit form prints a repeated card's amount as its shards.
            if (reason == Reason::HeroRecruit && shards.count > 0) {
                stack.count = shards.count;
            }
        } else if (item.Type == cfg::ItemType::SideCannon) {
            TakeCannonCards(turn, item.Param, stack.count);
            hasCannons = true;
        } else {
            counted.push_back(stack);
        }
        shown.push_back(stack);
    }
    if (shown.empty() && !OpensForm(reason)) {
        return;
    }

    counted = Merged(counted);
    for (Stack& stack : counted) {
        // The stack is cut to the room left below kMaxHeld, and the task count and the push carry
        // the cut amount. With room for 3, a gift of 10 counts as 3.
        stack.count = std::min(stack.count, kMaxHeld - Held(turn, stack.id));
        turn.player.items[stack.id] += stack.count;
        CountBehavior(turn, Behavior::GainItem, stack.count, stack.id);
    }

    ::AddItemResponse push;
    push.set_reason(reason);
    Fill(*push.mutable_mapitem(), counted);
    Fill(*push.mutable_maprwaitem(), shown);
    turn.Push(MID::AddItemRes, push);

    // Only for a supply box does the client count cannon copies itself, and there a list would count them twice.
    if (hasCannons && reason != Reason::OpenBattleBox) {
        RefreshCannons(turn);
    }
}

void RaiseLevel(Turn& turn)
{
    const auto& levels = turn.tables.TbPlay_Level();
    int level = turn.SmallNumber(Key::NIT_Level);
    int64_t cost = 0;
    // With 300 experience at level 1, and Exp of 100, 150 and 200 for the first three levels, the
    // cost grows to 100, then 250, and the remaining 50 end the climb at level 3. The table's last
    // level costs nothing, so experience piles up there.
    while (levels.GetOrDefault(level + 1) && Held(turn, kExperience) - cost >= levels.Get(level).Exp) {
        cost += levels.Get(level++).Exp;
    }
    if (level != turn.Number(Key::NIT_Level)) {
        Pay(turn, {{kExperience, cost}});
        turn.SetNumbers({{Key::NIT_Level, level}});
    }
}

void PushItemList(Turn& turn)
{
    Goods goods;
    for (const auto& [id, count] : turn.player.items) {
        goods.push_back({id, count});
    }
    ::ItemListResponse push;
    // Pay leaves a fully spent item in the map with a count of 0; merging keeps it out of the
    // list.
    Fill(*push.mutable_mapitem(), Merged(goods));
    turn.Push(MID::ItemListRes, push);
}

} // namespace Vantor::Server
