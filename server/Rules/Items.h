#pragma once

#include "Messages/game/HallItemMessage.pb.h"
#include "server/Rules/Turn.h"

namespace Vantor::Server {

constexpr int kDiamonds = 10001;
constexpr int kCoins = 10002;
constexpr int kExperience = 10003;
constexpr int kBread = 20009;
constexpr int kWood = 20010;
constexpr int kPlanks = 20011;
constexpr int kSpeedUpItem = 60001;

// Far beyond any play, and far enough from the end of 64 bits that no sum overflows.
constexpr int64_t kMaxHeld = 1'000'000'000'000'000;

using Reason = ::ChangeItemReason;

// An amount of one item.
struct Stack {
    int id = 0;
    int64_t count = 0;
};
using Goods = std::vector<Stack>;

Goods ToGoods(const std::vector<cfg::ItemNeed>& needs);

// One stack an item, in the order of their first mention, and none that is empty.
Goods Merged(const Goods& goods);

// Adds to `goods` what one roll of every drop yields.
void RollDrops(Dice& dice, const std::vector<cfg::DropReward>& drops, Goods& goods);

int64_t Held(const Turn& turn, int item);

// Takes all of the goods, or refuses.
void Pay(Turn& turn, const Goods& cost);

// Takes as much of the stack as is held.
void TakeUpTo(Turn& turn, Stack stack);

// Gives items, and for cards their heroes and cannons, in one push. Without goods, nothing is sent unless the client
// waits for the reason to open a form.
void Grant(Turn& turn, const Goods& goods, Reason reason);

// Turns experience into player levels.
void RaiseLevel(Turn& turn);

void PushItemList(Turn& turn);

} // namespace Vantor::Server
