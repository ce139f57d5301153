/*
 * Mirrors the server's supply boxes with their shared level and experience, and sends the requests
 * to open them. Both replies overwrite the stored values, so nothing is counted locally. The
 * badges follow the player's items instead: each item change recomputes them from the unlocks and
 * the item counts.
 */
#include "HotfixBusiness/Module/BattleBoxModule.h"

#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {

using namespace ModuleTools;

void BattleBoxModule::OnInit()
{
    GameEntry::Event().Subscribe<ItemChangeEventArgs>(this, &BattleBoxModule::UpdateBadges);
}

BattleBox BattleBoxModule::GetIDBattleBox(int id) const
{
    return ValueOrEmpty(Dic_battleBoxs, id);
}

void BattleBoxModule::BattleBoxListResponse(const ::BattleBoxListResponse& response)
{
    // Merges by id: a box that the list leaves out keeps its old record.
    for (const BattleBox& box : response.mapbox()) {
        Dic_battleBoxs[box.id()] = box;
    }
    battleBoxLevel = response.level();
    battleBoxExp = response.exp();
}

void BattleBoxModule::OpenBattleBoxRequest(int id, int count, bool isAd)
{
    ::OpenBattleBoxRequest request;
    request.set_id(id);
    request.set_count(count);
    request.set_isad(isAd);
    Send(MID::OpenBattleBoxReq, request);
    // Kept for the trace, which needs the number asked for; a second request before the reply
    // overwrites it.
    OpenCount = count;
}

void BattleBoxModule::OpenBattleBoxResponse(const ::OpenBattleBoxResponse& response)
{
    const BattleBox& box = response.mapbox();
    // Takes the count and resets it in one step, so that a reply without a pending count is not
    // traced.
    if (const int opened = std::exchange(OpenCount, 0); opened != 0) {
        TraceEventMgr::Instance().OnOpenChest(ServerId(), PlayerId(), box.id(), opened, box.count());
    }
    Dic_battleBoxs[box.id()] = box;
    battleBoxLevel = response.level();
    battleBoxExp = response.exp();
    Fire<OpenBattleBoxResEventArgs>();
}

void BattleBoxModule::UpdateBadges()
{
    // Those of the table's first rows.
    constexpr std::array kBadges = {RedPointConst::SideCannonBattleBoxHero, RedPointConst::SideCannonBattleBoxHome,
                                    RedPointConst::SideCannonBattleBoxSide};

    for (size_t i = 0; i < kBadges.size(); ++i) {
        // Row i belongs to badge i, so the order of the table's first three rows matters. With
        // fewer rows, at() throws.
        const cfg::Battlebox_Type& kind = GameEntry::Tables().TbBattlebox_Type().DataList().at(i);
        const bool canOpen = GetModule<UnlockModule>().GetFuncIsUnlock(kind.Unlock) &&
                             GetModule<ItemModule>().GetItemCount(kind.ItemId) > 0;
        RedPointSystem::Instance().SetRedPointCount(kBadges[i], canOpen);
    }
}

} // namespace Vantor
