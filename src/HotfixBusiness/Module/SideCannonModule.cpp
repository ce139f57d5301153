/*
 * Holds the cannons owned, the cannon in each slot and the compendium levels, and derives the
 * sorted lists and the badge from them. The request methods only send; the state changes when the
 * matching reply method runs, which then fires events for the battle and the forms.
 * SideCannonUpgradeEventArgs also comes back to this module, where it rebuilds the lists, so it
 * has to be fired after the state is in place. Slot changes are shared with SchemeModule, which
 * keeps the slots of the scheme on view.
 */
#include "HotfixBusiness/Module/SideCannonModule.h"

#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

#include <algorithm>

namespace Vantor {
namespace {

using namespace ModuleTools;

// The ship's own turret, which no list shows.
constexpr int kMainTurretType = 3;

// The row depends on both id and level. Callers test the result for null before they use it.
cfg::RowPtr<cfg::Side_Cannon_Level> LevelRowOf(const SideCannon& cannon)
{
    return GameEntry::Tables().TbSide_Cannon_Level().Get(cannon.id(), cannon.level());
}

} // namespace

void SideCannonModule::OnInit()
{
    // Through this event a change made elsewhere reaches the lists too, as when SchemeModule puts
    // a scheme into use.
    GameEntry::Event().Subscribe<SideCannonUpgradeEventArgs>(this, &SideCannonModule::SideCannonRedUpdate);
}

// ---- The cannons owned

void SideCannonModule::SideCannonRes(const SideCannonResponse& response)
{
    GetModule<ItemModule>().OnCannonListReplaced();
    // The records of cannons still owned stay the same objects, so that a screen holding one shows the new values; a
    // running battle raises the turrets of those whose level changed.
    std::map<int, SideCannonPtr> previous = std::exchange(dic_SideCannon, {});
    // Collected here and announced only after the slots are settled, so that a handler does not
    // meet half-replaced data.
    std::vector<int> raised;
    for (const SideCannon& cannon : response.mapsidecannon()) {
        // Indexing creates a null record for an id not met before in this reply. A repeated id
        // finds the record already set and overwrites its values.
        SideCannonPtr& record = dic_SideCannon[cannon.id()];
        if (!record) {
            if (const auto kept = previous.find(cannon.id()); kept != previous.end()) {
                record = kept->second;
            }
        }
        if (record) {
            // Compared before the assignment below, after which the two levels would be equal. The
            // search keeps an id from being announced twice.
            if (record->level() != cannon.level() && std::ranges::find(raised, cannon.id()) == raised.end()) {
                raised.push_back(cannon.id());
            }
            *record = cannon;
        } else {
            record = std::make_shared<SideCannon>(cannon);
        }
    }
    CompendiumDict = LevelsByGroup(response.mapcompendium());

    // A slot that the scheme does not name keeps its cannon.
    const std::map<int, int> slotsBefore = m_sideCannonDict;
    // Merging adds only the slots that are missing, each with 0. If slot 1 holds cannon 7 and slot
    // 2 is unknown, 7 stays and slot 2 becomes empty. UpdateSideCannon and GetSlotCannon throw for
    // a slot without an entry.
    m_sideCannonDict.merge(SchemeModule::CannonSlots(nullptr));
    if (const SchemeData* scheme = GetModule<FurnaceModule>().GetSavedScheme()) {
        for (const SchemeSideCannon& entry : scheme->mapcannon()) {
            m_sideCannonDict[entry.slotid()] = entry.cannonid();
        }
    }
    // Insertion does not overwrite either, so a scheme on view keeps its own slots and gains only
    // those it lacked.
    GetModule<SchemeModule>().dic_SideCannonUseDict.insert(m_sideCannonDict.begin(), m_sideCannonDict.end());
    // A running battle mounts what the slots now hold.
    for (const auto& [slot, cannon] : m_sideCannonDict) {
        // A slot unknown before counts as 0, so the first load announces only the occupied slots.
        if (ValueOrEmpty(slotsBefore, slot) != cannon) {
            Fire<SideCannonUseEventArgs>(slot, cannon);
        }
    }
    for (const int id : raised) {
        Fire<SideCannonUpLevelEventArgs>(id);
    }
    Fire<SideCannonUpgradeEventArgs>();
}

// The empty record is made anew for each call and is not stored, so what is written to it reaches
// no list. Look in dic_SideCannon to tell whether a cannon is owned.
SideCannonPtr SideCannonModule::GetSideCannonIds(int id) const
{
    const SideCannonPtr cannon = ValueOrEmpty(dic_SideCannon, id);
    return cannon ? cannon : std::make_shared<SideCannon>();
}

int SideCannonModule::GetCompendiumLevel(int group) const
{
    return ValueOrEmpty(CompendiumDict, group);
}

std::string SideCannonModule::GetSideCannonDictAttribute() const
{
    double percent = 0;
    for (const auto& [id, cannon] : dic_SideCannon) {
        if (const auto level = LevelRowOf(*cannon); level && !level->Attri.empty()) {
            // Only the first attribute of a level row counts. Two cannons with 1000 and 500 there
            // add up to 15 percent.
            percent += level->Attri.front().AttributeVal / 100; // from ten-thousandths
        }
    }
    return ToText(percent) + "%";
}

// ---- The lists

bool SideCannonModule::SideCannonOneRedUpdate(int id) const
{
    const SideCannonPtr cannon = ValueOrEmpty(dic_SideCannon, id);
    const auto level = cannon ? LevelRowOf(*cannon) : nullptr;
    // A LevelNum of 0 means that no number of copies is enough. With 5 needed, 5 copies suffice
    // and 4 do not.
    return level && level->LevelNum != 0 && cannon->num() >= level->LevelNum;
}

void SideCannonModule::SideCannonRedUpdate()
{
    int upgradable = 0;
    list_SideCannonItemDatas.clear();
    for (const cfg::Side_Cannon& row : GameEntry::Tables().TbSide_Cannon().DataList()) {
        // Adds 1 for a cannon that can be raised. The main turret counts towards the badge too,
        // although the list leaves it out.
        upgradable += SideCannonOneRedUpdate(row.ID);
        if (row.Type != kMainTurretType) {
            list_SideCannonItemDatas.push_back({.SideCannonId = row.ID,
                                                .SideCannonCfg = &row,
                                                .IsUnlock = dic_SideCannon.contains(row.ID),
                                                .SideLevel = GetSideCannonIds(row.ID)->level()});
        }
    }
    // Comes after the list is filled, because it marks the rows in place and then sorts them.
    SideCannonBattleVal();
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::SideCannonTotalCell, upgradable);
}

// Also runs alone after a slot reply, when neither ownership nor levels have changed and the rows
// can stay.
void SideCannonModule::SideCannonBattleVal()
{
    for (SideCannonItemDatas& row : list_SideCannonItemDatas) {
        row.IsBattle = row.IsUnlock && GetCannonSlot(row.SideCannonId) != 0;
    }
    // Has to follow the marking, since the lists by type are copies of these rows.
    SideCannonSortVal();
}

// Packs the sort criteria into one number: ownership weighs most, then quality, where a lower
// number ranks higher, then level and id. An owned cannon of quality 2, type 1, level 3 and id 12
// gets 8,000,000 + 5,899,980 + 1,000,000 + 30 - 12 = 14,899,998. The order of the criteria holds
// only while levels and ids stay small against these steps; ten ids already weigh as much as one
// level.
int SideCannonModule::SortValue(const SideCannonItemDatas& row)
{
    constexpr int kOwned = 8'000'000;
    constexpr int kFirstQuality = 5'999'990;
    constexpr int kQualityStep = 100'010;
    constexpr int kQualities = 10;
    constexpr int kFirstType = 1'000'000;
    constexpr int kPerLevel = 10;

    const cfg::Side_Cannon& cannon = *row.SideCannonCfg;
    const bool hasQuality = cannon.Quality >= 1 && cannon.Quality <= kQualities;
    // Quality 1 gives 5,999,990 and quality 10 gives 5,099,900. A quality outside the range gives
    // 0 and so ranks below them.
    const int quality = hasQuality ? kFirstQuality - kQualityStep * (cannon.Quality - 1) : 0;
    // Types 1 and 2 differ by a single point, so this mainly lifts both above other types.
    const int type = cannon.Type == 1 || cannon.Type == 2 ? kFirstType - (cannon.Type - 1) : 0;
    // The level is multiplied in 64 bits, so the product cannot overflow before the sum is
    // narrowed to int.
    return static_cast<int>(kOwned * row.IsUnlock + quality + type + int64_t{kPerLevel} * row.SideLevel - cannon.ID);
}

void SideCannonModule::SideCannonSortVal()
{
    // Rows with equal values keep their previous order. The value ignores IsBattle, so a slot
    // change alone moves no row.
    std::ranges::stable_sort(list_SideCannonItemDatas, std::greater(), SortValue);
    sideCannonTypeOnes.clear();
    sideCannonTypeTwos.clear();
    for (const SideCannonItemDatas& row : list_SideCannonItemDatas) {
        if (row.SideCannonCfg->Type == 1) {
            sideCannonTypeOnes.push_back(row);
        } else if (row.SideCannonCfg->Type == 2) {
            sideCannonTypeTwos.push_back(row);
        }
    }
}

// ---- The slots

int SideCannonModule::GetCannonSlot(int id) const
{
    return KeyOf(m_sideCannonDict, id);
}

void SideCannonModule::UpdateSideCannon(int slotId, int cannonId)
{
    // Throws for an unknown slot before the scheme's view changes or the event goes out. The lists
    // are not refreshed here; that is left to the caller.
    m_sideCannonDict.at(slotId) = cannonId;
    GetModule<SchemeModule>().dic_SideCannonUseDict[slotId] = cannonId;
    Fire<SideCannonUseEventArgs>(slotId, cannonId);
}

void SideCannonModule::SideCannonBattleRequest(int index, const std::optional<SideCannonSlot>& list)
{
    ::SideCannonBattleRequest request;
    request.set_schemeindex(index);
    if (list) {
        *request.add_mapsidecannon() = *list;
    }
    Send(MID::SideCannonBattleReq, request);
}

// Takes the cannon before the slot, the reverse of UpdateSideCannon; both are int, so the compiler
// does not catch a swap.
void SideCannonModule::SideCannonBattleRequest(int index, int cannonId, int slotId)
{
    SideCannonSlot pair;
    pair.set_cannonid(cannonId);
    pair.set_slotid(slotId);
    SideCannonBattleRequest(index, pair);
}

// A reply may come after another scheme was put into use or queried, so each view takes only the changes of its own
// scheme.
void SideCannonModule::UpdateSchemeSlot(int scheme, int slotId, int cannonId)
{
    SchemeModule& schemes = GetModule<SchemeModule>();
    // Until a scheme has been put into use in this session, the index is 0 and the remembered one
    // stands in, which is 1 when none is stored.
    const int inUse =
        schemes.tempSava_SchemeIndex != 0 ? schemes.tempSava_SchemeIndex : SchemeModule::SavedSchemeIndex();
    if (scheme == inUse) {
        UpdateSideCannon(slotId, cannonId);
    } else if (scheme == schemes.temp_SchemeIndex) {
        // Changes only the view, without telling the battle. A reply for a scheme neither in use
        // nor on view changes no slot.
        schemes.dic_SideCannonUseDict[slotId] = cannonId;
    }
}

void SideCannonModule::SideCannonBattleRes(const SideCannonBattleResponse& response,
                                           const ::SideCannonBattleRequest& request)
{
    for (const SideCannonSlot& pair : response.mapsidecannon()) {
        UpdateSchemeSlot(request.schemeindex(), pair.slotid(), pair.cannonid());
    }
    // Once after the loop, so that the lists are sorted a single time with all the new slots in
    // place.
    SideCannonBattleVal();
    Fire<SideCannonBattleSuccessEventArgs>();
}

void SideCannonModule::SideCannonUnBattleRequest(int id, int index, int slotId)
{
    ::SideCannonUnBattleRequest request;
    request.set_id(id);
    request.set_schemeindex(index);
    // The slot is not part of the message; it travels as context and is read back when the reply
    // comes.
    Send(MID::SideCannonUnBattleReq, request, slotId);
}

void SideCannonModule::SideCannonUnBattleRes(const PacketNetBase& packet)
{
    if (const auto* request = packet.GetSendMsg<::SideCannonUnBattleRequest>()) {
        // The server goes by the cannon, which an earlier request may have moved since this one left.
        const SchemeModule& schemes = GetModule<SchemeModule>();
        // A scheme that is only on view is searched in its own slots, any other in the slots in
        // use. If cannon 7 left slot 2 for slot 3 in the meantime, slot 3 is the one emptied.
        const int slot =
            request->schemeindex() == schemes.temp_SchemeIndex && request->schemeindex() != schemes.tempSava_SchemeIndex
                ? KeyOf(schemes.dic_SideCannonUseDict, request->id())
                : GetCannonSlot(request->id());
        // Falls back to the slot given with the request when the search finds none.
        UpdateSchemeSlot(request->schemeindex(), slot != 0 ? slot : packet.Context.Get<int>(), 0);
        SideCannonBattleVal();
        Fire<SideCannonBattleSuccessEventArgs>();
    }
}

// ---- Raising cannons

void SideCannonModule::SideCannonUpLevelRequest(int id)
{
    ::SideCannonUpLevelRequest request;
    request.set_id(id);
    Send(MID::SideCannonUpLevelReq, request);
}

void SideCannonModule::SideCannonUpLevelRes(const SideCannonUpLevelResponse& response)
{
    std::vector<SideCannonGoodsData> raised;
    // The item module is asked first in the condition, so it hears of each cannon in the reply,
    // owned or not.
    for (const SideCannon& cannon : response.mapcannon()) {
        // A cannon from a box that the reveal has not shown yet is the player's already.
        if (GetModule<ItemModule>().OnCannonListed(cannon.id()) && !dic_SideCannon.contains(cannon.id())) {
            dic_SideCannon[cannon.id()] = std::make_shared<SideCannon>(cannon);
            Fire<SideCannonUpLevelEventArgs>(cannon.id());
            // A cannon that is new here has no earlier level to show, so it stays out of the list
            // for the form.
            continue;
        }
        if (const SideCannonPtr held = ValueOrEmpty(dic_SideCannon, cannon.id())) {
            // Reads the old level before the assignment overwrites it: from level 3 to 4, LvCurr
            // is 3 and LvNext 4. Assigning into the record keeps the object that screens may hold.
            raised.push_back({.ItemId = cannon.id(), .LvCurr = held->level(), .LvNext = cannon.level(), .Count = 1});
            *held = cannon;
            Fire<SideCannonUpLevelEventArgs>(cannon.id());
        }
    }
    UIExtension::OpenUIForm(UIFormId::UISideCannon_UpSetForm, raised);
    Fire<SideCannonUpLevelSuccessEventArgs>();
    Fire<SideCannonUpgradeEventArgs>();
}

void SideCannonModule::SideCannonMergeRequest(int id, int num)
{
    ::SideCannonMergeRequest request;
    request.set_id(id);
    request.set_num(num);
    Send(MID::SideCannonMergeReq, request);
}

void SideCannonModule::SideCannonMergeRes(const ::SideCannonMergeRequest& request)
{
    const SideCannonPtr cannon = GetSideCannonIds(request.id());
    // The number of copies comes from the request. The sum is formed in 64 bits and then narrowed.
    cannon->set_num(static_cast<int>(int64_t{cannon->num()} + request.num()));

    const GoodsData copies{GameEntry::Tables().TbSide_Cannon().Get(request.id()).Item, request.num()};
    UIExtension::OpenUIForm(UIFormId::UICommon_RewardForm, std::vector{copies});
    Fire<SideCannonMergeSuccessEventArgs>();
    // More copies can make the cannon upgradable, so the badge has to be counted again.
    Fire<SideCannonUpgradeEventArgs>();
}

void SideCannonModule::SideCannonCompendiumUpLevelRequest(int group)
{
    ::SideCannonCompendiumUpLevelRequest request;
    request.set_group(group);
    Send(MID::SideCannonCompendiumUpLevelReq, request);
}

void SideCannonModule::SideCannonCompendiumUpLevelRes(const ::SideCannonCompendiumUpLevelRequest& request)
{
    // A group without an entry starts at 0, so its first raise gives 1. The next full cannon list
    // replaces these counts with the server's.
    ++CompendiumDict[request.group()];
    Fire<HeroCompendiumUpLevelSuccessEventArgs>();
}

} // namespace Vantor
