/*
 * Routes a request by its message id to its rule and sends back what the rule returns. Rule wraps
 * a typed function as a Handler that parses the body, runs the function, settles the consequences
 * and replies, all on one Turn. Settle turns changed numbers into levels, attributes, unlocks,
 * buildings and task progress. A Refusal thrown on the way is not caught here but passes on to the
 * caller of HandleRequest.
 */
#include "server/Rules/Requests.h"

#include "server/Rules/Attributes.h"
#include "server/Rules/Boxes.h"
#include "server/Rules/Buildings.h"
#include "server/Rules/Calendar.h"
#include "server/Rules/Cannons.h"
#include "server/Rules/Dungeons.h"
#include "server/Rules/Equipment.h"
#include "server/Rules/Furnace.h"
#include "server/Rules/GameMaster.h"
#include "server/Rules/Heroes.h"
#include "server/Rules/HomeLife.h"
#include "server/Rules/Items.h"
#include "server/Rules/MainLine.h"
#include "server/Rules/Schemes.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

using Handler = std::function<void(Turn&, const Request&)>;

// A reply goes out last, since the client's views redraw on it. A rule returns its reply, or nothing for an empty one;
// one that needs another order replies by itself.
template <class Reply, class Message>
Handler Rule(Reply (*rule)(Turn&, const Message&))
{
    return [rule](Turn& turn, const Request& request) {
        Message message;
        // A body that does not parse is refused as BadRequest before the rule has touched the
        // player.
        Require(message.ParseFromString(request.body));
        if constexpr (std::is_void_v<Reply>) {
            rule(turn, message);
            Settle(turn);
            // ClaimTask and FinishGuide have replied by now, and a second Reply would throw a
            // logic_error.
            if (HasReply(request) && !turn.hasReplied) {
                turn.Reply();
            }
        } else {
            // Built before Settle but sent after it, so the pushes that Settle adds stand ahead of
            // the reply in turn.packets. A rule of this form must not call turn.Reply itself, or
            // the call below would throw.
            const Reply reply = rule(turn, message);
            Settle(turn);
            turn.Reply(reply);
        }
    };
}

// For messages that change nothing by themselves; the handler still parses them, settles and sends
// the empty reply.
template <class Message>
void Acknowledge(Turn&, const Message&)
{}

const std::map<int, Handler>& Handlers()
{
    // Built once, on first use. Of two rows with the same id only one would be kept, without an
    // error.
    static const std::map<int, Handler> handlers = {
        {MID::GMCommandReq, Rule(RunGameMasterCommand)},
        {MID::WearEquipReq, Rule(WearPiece)},
        {MID::EquipSellReq, Rule(SellPieces)},
        {MID::OpenChestReq, Rule(OpenFurnace)},
        {MID::FurnaceUpLevelReq, Rule(UpgradeFurnace)},
        {MID::FurnaceUpLevelSpeedReq, Rule(SpeedUpFurnace)},
        {MID::TakeOffEquipReq, Rule(TakeOffPiece)},
        {MID::ChangeSchemeNameReq, Rule(RenameScheme)},
        {MID::ChangeGameSchemeReq, Rule(UseScheme)},
        {MID::ChangeEquipSchemeReq, Rule(AttachEquipScheme)},
        {MID::QuerySchemeReq, Rule(QueryScheme)},
        {MID::HeroBattleReq, Rule(PlaceHero)},
        {MID::HeroUnBattleReq, Rule(TakeOutHero)},
        {MID::HeroUpLevelReq, Rule(RaiseHeroLevel)},
        {MID::HeroUpStarReq, Rule(RaiseHeroStar)},
        {MID::HeroBreakthroughReq, Rule(BreakThrough)},
        {MID::HeroFragmentMergeReq, Rule(MergeHero)},
        {MID::HeroRecruitReq, Rule(Recruit)},
        {MID::HeroCompendiumUpLevelReq, Rule(RaiseHeroSet)},
        {MID::BattleMainBeginReq, Rule(Acknowledge<talvenor::BattleMainBeginRequest>)},
        {MID::BattleMainKillMonsterReq, Rule(ReportKills)},
        {MID::BattleMainKillBossReq, Rule(ReportBoss)},
        {MID::BattleMainSpeedReq, Rule(SpeedUpBattle)},
        {MID::BattleMainRewardReq, Rule(ClaimOfflineReward)},
        {MID::BattleMainRewardListReq, Rule(ListOfflineReward)},
        {MID::BattleDungeonBeginReq, Rule(BeginDungeon)},
        {MID::BattleDungeonFinishReq, Rule(FinishDungeon)},
        {MID::BattleDungeonSweepReq, Rule(SweepDungeon)},
        {MID::BattleDungeonAdReq, Rule(EarnDungeonTicket)},
        {MID::MainTaskRewardReq, Rule(ClaimTask)},
        {MID::TriggerBehaviorReq, Rule(ReportBehavior)},
        {MID::SideCannonBattleReq, Rule(PlaceCannons)},
        {MID::SideCannonUnBattleReq, Rule(TakeOutCannon)},
        {MID::SideCannonUpLevelReq, Rule(RaiseCannons)},
        {MID::SideCannonMergeReq, Rule(MergeCannon)},
        {MID::SideCannonCompendiumUpLevelReq, Rule(RaiseCannonSet)},
        {MID::OpenBattleBoxReq, Rule(OpenBoxes)},
        {MID::HomeEnterReq, Rule(EnterHome)},
        {MID::HomeLeaveReq, Rule(Acknowledge<::HomeLeaveRequest>)},
        {MID::HomeSyncReq, Rule(ReportStocks)},
        {MID::HomeOnWorkReq, Rule(AssignWork)},
        {MID::HomeOffWorkReq, Rule(ReleaseWork)},
        {MID::HomeWoodPutStorageReq, Rule(ReportWood)},
        {MID::HomePlayerMoveReq, Rule(MoveAtHome)},
        {MID::HomeBuildRewardReq, Rule(CollectGoods)},
        {MID::HomeBuildUpLevelReq, Rule(PayForBuilding)},
        {MID::GuideFinishReq, Rule(FinishGuide)},
        {MID::ActivitySignReq, Rule(SignIn)},
    };
    return handlers;
}

} // namespace

bool HasReply(const Request& request)
{
    return request.id != MID::HomePlayerMoveReq;
}

void HandleRequest(Turn& turn, const Request& request)
{
    // An id without a rule is refused as BadRequest; at() alone would throw out_of_range instead
    // of a Refusal.
    Require(Handlers().contains(request.id));
    Handlers().at(request.id)(turn, request);
}

void Settle(Turn& turn)
{
    // An unlock's reward may be the experience for the next level.
    do {
        // Level comes before unlocks because their conditions read it. The loop ends since
        // UpdateUnlocks is true only when it adds a function that the player lacked, and the table
        // has a finite number of them.
        RaiseLevel(turn);
        UpdateAttributes(turn);
    } while (UpdateUnlocks(turn));
    UpdateBuildings(turn);
    // Last, because MeasureState reads levels, combat power and buildings, which the steps above
    // may change.
    UpdateTask(turn);
}

} // namespace Vantor::Server
