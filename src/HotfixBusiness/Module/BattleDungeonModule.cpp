/*
 * Keeps a record of each dungeon's passed step and watched adverts, and runs the requests to
 * enter, finish and sweep a dungeon or to watch an advert. The replies to finishing and to an
 * advert are applied by working out the new record from the stored one and the request. Records
 * are replaced through UpdateDungeonInfo, which announces the change. The daily badge rests on
 * unlocks and ticket counts, so it is refreshed by item and unlock events as well.
 */
#include "HotfixBusiness/Module/BattleDungeonModule.h"

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

using namespace ModuleTools;
using Rule = cfg::Battle_DungeonRule;

constexpr int kDailyPage = 1;

const auto& Rules()
{
    return GameEntry::Tables().TbBattle_DungeonRule().DataList();
}

bool IsOpen(const Rule& rule)
{
    return GetModule<UnlockModule>().GetFuncIsUnlock(rule.UnlockId);
}

// Builds the requests that carry just a dungeon and a step. The task is returned for a caller that
// must know the outcome; finishing and sweeping let it go.
template <typename Request>
Task<PacketNetBase> SendForStep(MID code, int id, int level)
{
    Request request;
    request.set_id(id);
    request.set_level(level);
    return Send(code, request);
}

} // namespace

void BattleDungeonModule::OnInit()
{
    EventComponent& events = GameEntry::Event();
    events.Subscribe<ReallyDayPassEventArgs>(this, &BattleDungeonModule::OnDayPass);
    events.Subscribe(this, &BattleDungeonModule::OnUnlockFunction);
    events.Subscribe(this, &BattleDungeonModule::OnItemCountChange);
}

void BattleDungeonModule::LoginFinish()
{
    SetDungeonRed();
    SetFocusItem();
}

// ---- Records

const DungeonInfo& BattleDungeonModule::GetDungeonInfo(int dungeonId)
{
    // An unknown id gets a blank record here, with step 0 and no adverts, so callers need no
    // check. This is why the method is not const.
    DungeonInfo& info = m_DungeonInfoList[dungeonId];
    info.set_id(dungeonId);
    return info;
}

// A dungeon without steps is at its last from the start.
bool BattleDungeonModule::GetDungeonLevelIsMax(int dungeonId, int level) const
{
    // Steps are compared by number, not by row order. With steps 1 to 5, level 5 is the last and
    // level 4 is not.
    int lastStep = 0;
    for (const cfg::Battle_Dungeon& step : GameEntry::Tables().TbBattle_Dungeon().DataList()) {
        if (step.DungeonRule == dungeonId) {
            lastStep = std::max(lastStep, step.Step);
        }
    }
    return level >= lastStep;
}

int BattleDungeonModule::NextLevel(int dungeonId)
{
    const int passed = GetDungeonInfo(dungeonId).level();
    // With 3 of 5 steps passed the next is 4; with all 5 passed it stays 5, so the last step can
    // be played again.
    return GetDungeonLevelIsMax(dungeonId, passed) ? passed : passed + 1;
}

cfg::RowPtr<cfg::Battle_Dungeon> BattleDungeonModule::GetDungeonBattleLevelCfg(int dungeonId)
{
    const cfg::Tables& tables = GameEntry::Tables();
    // Checked before NextLevel, which would otherwise leave a blank record for an id that has no
    // rule.
    if (!tables.TbBattle_DungeonRule().GetOrDefault(dungeonId)) {
        return nullptr;
    }
    return tables.TbBattle_Dungeon().Get(dungeonId, NextLevel(dungeonId));
}

int BattleDungeonModule::GetDungeonMaxTicketCount(int dungeonId) const
{
    const auto rule = GameEntry::Tables().TbBattle_DungeonRule().GetOrDefault(dungeonId);
    if (!rule) {
        return 0;
    }
    const auto bonus = static_cast<cfg::EAttributeType>(rule->TicketLimitAttri);
    // The bonus loses its fraction before it is added: a limit of 3 with a bonus of 1.8 gives 4.
    return ToInt<int>(rule->TicketLimit + std::trunc(GetModule<AttributeModule>().GetTotalAttribute(bonus)));
}

void BattleDungeonModule::UpdateDungeonInfo(const DungeonInfo& info, bool isAll)
{
    // The event goes out for a replaced record, not for the first one under an id. A blank record
    // made by GetDungeonInfo counts as present.
    if (const bool isNew = m_DungeonInfoList.insert_or_assign(info.id(), info).second; !isNew) {
        Fire<BattleDungeonInfoUpdateEventArgs>(info.id());
    }
    // Within a list the badge is left alone, which spares a pass over the rules for each record.
    // LoginFinish sets it.
    if (!isAll) {
        SetDungeonRed();
    }
}

void BattleDungeonModule::UpdateDungeonInfo(int dungeonId, int level, int adCount)
{
    DungeonInfo info;
    info.set_id(dungeonId);
    info.set_level(level);
    info.set_adcount(adCount);
    UpdateDungeonInfo(info, false);
}

void BattleDungeonModule::BattleDungeonListRes(const talvenor::BattleDungeonListResponse& response)
{
    for (const DungeonInfo& info : response.mapdungeon()) {
        UpdateDungeonInfo(info, true);
    }
}

void BattleDungeonModule::OnDayPass()
{
    for (const auto& [id, info] : m_DungeonInfoList) {
        // Keeps the passed step and resets the adverts. The id is already a key, so the loop
        // assigns to entries and adds none.
        UpdateDungeonInfo(id, info.level(), 0);
    }
}

// ---- Runs, sweeps and adverts

// The run's dungeon and step are taken from the reply, since a later request may be refused while the scene changes.
Task<> BattleDungeonModule::BattleDungeonBeginRequest(int id, int level)
{
    // The loading screen is closed on one of two paths: here if the request fails, or in
    // BattleDungeonBeginResponse once the run is accepted.
    UIHelper::ShowELoading(true);
    const auto reply = SendForStep<talvenor::BattleDungeonBeginRequest>(MID::BattleDungeonBeginReq, id, level);
    if (co_await Settled(reply) != TaskStatus::Succeeded) {
        UIHelper::HideELoading();
    }
}

// The run is the one that the server has accepted, which need not be the one asked for last.
void BattleDungeonModule::BattleDungeonBeginResponse(const talvenor::BattleDungeonBeginRequest& request)
{
    BattleDungeonId = request.id();
    BattleDungeonLevel = request.level();
    UIHelper::HideELoading();
    Fire<EnterBattleDungeonEventArgs>();
    IsEnterBattleDungeon = true;
    TraceEventMgr::Instance().OnStartBattle(PlayerId(), ServerId(), BattleDungeonId, BattleDungeonLevel,
                                            User().UserLevel(), User().CombatPower());
}

void BattleDungeonModule::BattleDungeonFinishRequest()
{
    SendForStep<talvenor::BattleDungeonFinishRequest>(MID::BattleDungeonFinishReq, BattleDungeonId, BattleDungeonLevel);
}

void BattleDungeonModule::BattleDungeonFinishResponse(const talvenor::BattleDungeonFinishRequest& request)
{
    constexpr int kWon = 1;
    // Must be read before the record is updated: with 3 passed it gives 4, but asked afterwards it
    // would give 5.
    const int level = NextLevel(request.id());
    // The whole record is replaced, so the advert count has to be carried over.
    UpdateDungeonInfo(request.id(), level, GetDungeonInfo(request.id()).adcount());
    TraceEventMgr::Instance().OnOverBattle(PlayerId(), ServerId(), BattleDungeonId, level, User().UserLevel(), kWon,
                                           level == 1 ? 1 : 0, User().CombatPower());
}

void BattleDungeonModule::BattleDungeonSweepRequest(int id, int level)
{
    SendForStep<talvenor::BattleDungeonSweepRequest>(MID::BattleDungeonSweepReq, id, level);
}

void BattleDungeonModule::BattleDungeonAdRequest(int id, int level)
{
    talvenor::BattleDungeonAdRequest request;
    request.set_id(id);
    Send(MID::BattleDungeonAdReq, request);
}

void BattleDungeonModule::BattleDungeonAdResponse(const talvenor::BattleDungeonAdRequest& request)
{
    const DungeonInfo& info = GetDungeonInfo(request.id());
    // Adds the watched advert to the stored count and leaves the passed step as it is.
    UpdateDungeonInfo(request.id(), info.level(), info.adcount() + 1);
}

// ---- Badges

bool BattleDungeonModule::IsDungeonFuncId(int funcId)
{
    return std::ranges::count(Rules(), funcId, &Rule::UnlockId) > 0;
}

int BattleDungeonModule::GetPageRed(int page) const
{
    // The answer is 1 or 0, not the number of dungeons with tickets. Nothing shows until the
    // dungeon feature itself is unlocked.
    return GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::Dungeon) &&
           std::ranges::any_of(Rules(), [page](const Rule& rule) {
               return rule.UiPage == page && IsOpen(rule) && GetModule<ItemModule>().GetItemCount(rule.TicketKey) > 0;
           });
}

int BattleDungeonModule::GetPageAdRed(int page)
{
    return std::ranges::any_of(Rules(), [this, page](const Rule& rule) {
        // One open dungeon on the page with adverts left is enough: 1 watched of 2 counts, 2 of 2
        // does not.
        return rule.UiPage == page && IsOpen(rule) && GetDungeonInfo(rule.Id).adcount() < rule.DailyAdCount;
    });
}

void BattleDungeonModule::SetDungeonRed()
{
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::MainDungeonDaily, GetPageRed(kDailyPage));
}

void BattleDungeonModule::SetFocusItem()
{
    for (const Rule& rule : Rules()) {
        // A rule with ticket key 0 has no item to watch. Locked dungeons are passed over and join
        // when their unlock event arrives.
        if (rule.TicketKey != 0 && IsOpen(rule)) {
            m_FocusItem.insert(rule.TicketKey);
        }
    }
}

void BattleDungeonModule::OnItemCountChange(const ItemCountChangeEventArgs& e)
{
    // Changes to other items cannot alter the badge through a ticket count, so they skip the pass
    // over the rules.
    if (m_FocusItem.contains(e.ItemId)) {
        SetDungeonRed();
    }
}

void BattleDungeonModule::OnUnlockFunction(const UnlockFunctionEventArgs& e)
{
    if (IsDungeonFuncId(e.FuncId)) {
        // The newly opened dungeon's ticket must join the watched items, or later changes in its
        // count would not reach the badge.
        SetFocusItem();
        SetDungeonRed();
    }
}

} // namespace Vantor
