/*
 * Turns the world's clock into a local date and a server age and resets what is limited by the
 * day. HasTimePassed tells whether PassTime is due; PassTime stores the new values on the player,
 * changes the day and closes a finished furnace upgrade. The sign-in rests on two counts: days
 * opened, which ChangeDay raises, and days claimed, which SignIn raises until it meets the first.
 */
#include "server/Rules/Calendar.h"

#include "server/Rules/Boxes.h"
#include "server/Rules/Dungeons.h"
#include "server/Rules/Furnace.h"
#include "server/Rules/Items.h"

namespace Vantor::Server {
namespace {

constexpr int kSignInActivity = 10011001;
constexpr int kSignInDays = 7;

// Counts full 24-hour spans since the opening, not calendar dates, and starts at 1: 90000 seconds
// after the opening give day 2.
int ServerDay(const World& world)
{
    return static_cast<int>((world.now - world.openTime) / kSecondsPerDay) + 1;
}

} // namespace

int64_t Date(const World& world)
{
    // The zone is added before the division, so at zone 8 the date changes at 16:00 UTC.
    return (world.now + world.zone * kSecondsPerHour) / kSecondsPerDay;
}

bool HasTimePassed(const World& world, const Player& player)
{
    return Date(world) > player.date || ServerDay(world) != player.serverDay || IsFurnaceUpgradeOver(player, world.now);
}

void PassTime(Turn& turn)
{
    turn.player.serverDay = ServerDay(turn.world);
    // Several missed days count as one change, because the stored date jumps straight to today.
    if (Date(turn.world) > turn.player.date) {
        turn.player.date = Date(turn.world);
        ChangeDay(turn);
    }
    if (IsFurnaceUpgradeOver(turn.player, turn.now)) {
        FinishFurnaceUpgrade(turn);
    }
}

// Neither the activity nor the dungeon list is sent: the client changes both itself at midnight.
void ChangeDay(Turn& turn)
{
    turn.player.signInDays = std::min(turn.player.signInDays + 1, kSignInDays);
    // The unchanged time is what makes the client read the count before it.
    turn.SetNumbers({{Key::NIT_FurnaceAdSpeedCount, 0},
                     {Key::NIT_BattleMainAdSpeedCount, 0},
                     {Key::NIT_BattleMainAdRewardCount, 0},
                     {Key::NIT_BattleMainAdRewardTime, turn.Number(Key::NIT_BattleMainAdRewardTime)}});
    RenewBoxes(turn);
    RenewDungeons(turn);
}

::ActivitySignResponse SignIn(Turn& turn, const ::ActivitySignRequest& request)
{
    Player& player = turn.player;
    Require(request.id() == kSignInActivity && request.day() == 0);
    Require(player.claimedDays < player.signInDays, Status::AlreadyDone);

    ::ActivitySignResponse reply;
    Goods reward;
    // Pays the days opened but not yet claimed: with 2 claimed and 4 opened, days 3 and 4 come in
    // one reply.
    while (player.claimedDays < player.signInDays) {
        reply.add_rewardday(++player.claimedDays);
        for (const auto& row : turn.tables.TbActivity_Signln().DataList()) {
            if (row.ActivityId == kSignInActivity && row.Day == player.claimedDays) {
                std::ranges::copy(ToGoods(row.Reward), std::back_inserter(reward));
            }
        }
    }
    Grant(turn, Merged(reward), Reason::Activity);
    return reply;
}

void PushActivityList(Turn& turn)
{
    ::ActivityRListResponse push;
    push.set_isall(true);
    auto& activity = *push.add_mapactivity();
    activity.set_id(kSignInActivity);
    activity.set_point(turn.player.signInDays);
    for (int day = 1; day <= turn.player.claimedDays; ++day) {
        activity.add_rewardpoint(day);
    }
    turn.Push(MID::ActivityRListRes, push);
}

} // namespace Vantor::Server
