/*
 * Raises the furnace in two phases: coin payments fill a progress count, then a timer runs until
 * the level goes up. The level, the progress and the end time are kept among the player's numbers,
 * and an end time of 0 means that no timer runs. Both starting the timer and shortening it go
 * through SetUpgradeEnd.
 */
#include "server/Rules/Furnace.h"

#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

constexpr int64_t kSecondsSavedByAdvert = 15 * 60;

void SetUpgradeEnd(Turn& turn, int64_t end)
{
    // An end that is not in the future finishes the upgrade at once instead of being stored.
    if (end > turn.now) {
        turn.SetNumbers({{Key::NIT_FurnaceLevelTime, end}});
    } else {
        FinishFurnaceUpgrade(turn);
    }
}

} // namespace

void UpgradeFurnace(Turn& turn, const ::FurnaceUpLevelRequest&)
{
    Require(turn.Number(Key::NIT_FurnaceLevel) < turn.constants.S1035, Status::AtMaximum);
    Require(turn.Number(Key::NIT_FurnaceLevelTime) == 0, Status::AlreadyDone);
    const auto& level = turn.tables.TbFurnace_Lev().Get(turn.SmallNumber(Key::NIT_FurnaceLevel));
    const int64_t steps = turn.Number(Key::NIT_FurnaceLevelProgress);
    // With UplevTimes at 3, three requests pay a step and the fourth starts the timer at no cost.
    if (steps < level.UplevTimes) {
        Pay(turn, {{kCoins, level.UplevExp}});
        turn.SetNumbers({{Key::NIT_FurnaceLevelProgress, steps + 1}});
        CountBehavior(turn, Behavior::PayFurnaceStep);
    } else {
        SetUpgradeEnd(turn, turn.now + level.UplevTime);
    }
}

void SpeedUpFurnace(Turn& turn, const ::FurnaceUpLevelSpeedRequest& request)
{
    const int64_t end = turn.Number(Key::NIT_FurnaceLevelTime);
    Require(end != 0, Status::NotReady);
    if (request.type() == FULST_AD) {
        const int64_t used = turn.Number(Key::NIT_FurnaceAdSpeedCount);
        Require(used < turn.constants.S2004, Status::NoneLeftToday);
        turn.SetNumbers({{Key::NIT_FurnaceAdSpeedCount, used + 1}});
        SetUpgradeEnd(turn, end - kSecondsSavedByAdvert);
    } else {
        Require(request.type() == FULST_Item && request.itemcount() >= 1);
        Pay(turn, {{kSpeedUpItem, request.itemcount()}});
        // Effect is in milliseconds: 300000 makes 300 seconds, so three items take off 900.
        const int64_t secondsEach = turn.tables.TbItem().Get(kSpeedUpItem).Effect / kMillisecondsPerSecond;
        SetUpgradeEnd(turn, end - secondsEach * request.itemcount());
    }
}

bool IsFurnaceUpgradeOver(const Player& player, int64_t now)
{
    const int64_t end = ValueOr(player.numbers, Key::NIT_FurnaceLevelTime);
    // Without the test for 0, an idle furnace would count as finished and gain a level.
    return end != 0 && end <= now;
}

// The level goes first: it is the other two numbers that make the client redraw.
void FinishFurnaceUpgrade(Turn& turn)
{
    turn.SetNumbers({{Key::NIT_FurnaceLevel, turn.Number(Key::NIT_FurnaceLevel) + 1},
                     {Key::NIT_FurnaceLevelProgress, 0},
                     {Key::NIT_FurnaceLevelTime, 0}});
}

} // namespace Vantor::Server
