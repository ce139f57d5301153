#include "server/Rules/Login.h"

#include "Messages/game/HallLoginMessage.pb.h"
#include "server/Rules/Attributes.h"
#include "server/Rules/Boxes.h"
#include "server/Rules/Calendar.h"
#include "server/Rules/Cannons.h"
#include "server/Rules/Dungeons.h"
#include "server/Rules/Equipment.h"
#include "server/Rules/Heroes.h"
#include "server/Rules/HomeLife.h"
#include "server/Rules/Items.h"
#include "server/Rules/Schemes.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

// Zeros are sent too, because the first value of a key fires no event on the client. The number of peasants is left
// to the home's push: known beforehand, it would make the client create them twice.
constexpr Key kLoginKeys[] = {
    Key::NIT_Level,
    Key::NIT_ServerTime,
    Key::NIT_OpenServerTime,
    Key::NIT_CombatPower,
    Key::NIT_AirshipLevel,
    Key::NIT_ServerZone,
    Key::NIT_FurnaceLevel,
    Key::NIT_FurnaceLevelProgress,
    Key::NIT_FurnaceLevelTime,
    Key::NIT_FurnaceAdSpeedCount,
    Key::NIT_BattleMainLevel,
    Key::NIT_BattleMainProgress,
    Key::NIT_BattleMainAdSpeedCount,
    Key::NIT_BattleMainSpeedTime,
    Key::NIT_BattleMainRewardTime,
    Key::NIT_BattleMainAdRewardCount,
    Key::NIT_BattleMainAdRewardTime,
    Key::NIT_HeroRecruitRound,
};

void ReplyLoggedIn(Turn& turn)
{
    talvenor::LoginResponse reply;
    reply.set_loginerror(talvenor::Success);
    reply.set_uid(turn.player.uid);
    reply.set_accountid(turn.player.uid);
    reply.set_account(turn.player.account);
    reply.set_iscreate(turn.player.loginCount == 1);
    turn.Reply(reply);
}

void PushUserInfo(Turn& turn)
{
    auto& stored = turn.player.numbers;
    stored[Key::NIT_ServerTime] = turn.now;
    stored[Key::NIT_OpenServerTime] = turn.world.openTime;
    stored[Key::NIT_ServerZone] = turn.world.zone;
    if (const auto& rounds = turn.tables.TbCompanion_Event().DataList(); !rounds.empty()) {
        stored[Key::NIT_HeroRecruitRound] = rounds.front().Id;
    }
    std::vector<std::pair<Key, int64_t>> numbers;
    for (const Key key : kLoginKeys) {
        numbers.emplace_back(key, turn.Number(key));
    }
    turn.SetNumbers(numbers);
}

} // namespace

void Welcome(Turn& turn)
{
    turn.player.createTime = turn.now;
    turn.player.date = Date(turn.world);
    turn.SetNumbers({{Key::NIT_Level, 1},
                     {Key::NIT_AirshipLevel, 1},
                     {Key::NIT_FurnaceLevel, 1},
                     {Key::NIT_BattleMainRewardTime, turn.now}});
    Grant(turn, ToGoods(turn.constants.S1017), Reason::Initial);
    UpdateAttributes(turn);
    RenewDungeons(turn);
}

void LogIn(Turn& turn)
{
    ++turn.player.loginCount;
    turn.player.home.enteredSinceLogin = false;
    turn.packets.clear();

    // The client's later handlers read preferences under the reply's ids.
    ReplyLoggedIn(turn);
    PushUserInfo(turn);
    PushUnlockList(turn);
    PushGuideList(turn);
    PushAttributeList(turn);
    // The schemes pick from the equipment, and heroes and cannons take their slots from the schemes.
    PushEquipmentList(turn);
    PushSchemeList(turn);
    PushHeroList(turn);
    PushCannonList(turn);
    PushBoxList(turn);
    PushDungeonList(turn);
    PushActivityList(turn);
    PushTaskList(turn);
    // The items make the client count its badges, and buildings read the attributes.
    PushItemList(turn);
    PushHomeInfo(turn);

    talvenor::LoginFinishResponse finish;
    finish.set_finishtime(turn.now);
    turn.Push(MID::LoginFinishRes, finish);
}

} // namespace Vantor::Server
