/*
 * Keeps the player's equipment in step with the server's replies. Pieces that belong to no scheme
 * wait in equipInfoList, worn ones are listed by scheme in dic_equipSchemeInfo, and
 * currentEquipInfo indexes those of the current scheme by type. Requests move nothing; the replies
 * shift pieces between these containers. The automatic furnace is a chain of such replies: once a
 * sale or a wearing leaves no piece waiting, an event starts the next round, until EuqipNullZiDong
 * is cleared by the player or by a refusal.
 */
#include "HotfixBusiness/Module/FurnaceModule.h"

#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

using namespace ModuleTools;

int TypeOf(const EquipInfoPtr& piece)
{
    // The piece needs a row in the table; there is no fallback type.
    return GameEntry::Tables().TbItem_Equip().Get(piece->cfgid()).Type;
}

// Puts a piece among those of a scheme, and gives the one of its kind that it replaces.
EquipInfoPtr PutOn(std::vector<EquipInfoPtr>& worn, const EquipInfoPtr& piece)
{
    // Replacing in the same position keeps a scheme at one piece of each type. A null result tells
    // the caller that the place was free.
    if (const auto rival = std::ranges::find(worn, TypeOf(piece), TypeOf); rival != worn.end()) {
        return std::exchange(*rival, piece);
    }
    worn.push_back(piece);
    return nullptr;
}

bool RemoveByUid(std::vector<EquipInfoPtr>& pieces, int uid)
{
    return std::erase_if(pieces, [uid](const EquipInfoPtr& piece) { return piece->uid() == uid; }) > 0;
}

cfg::RowPtr<cfg::Furnace_Lev> LevelRow()
{
    return GameEntry::Tables().TbFurnace_Lev().GetOrDefault(User().FurnaceLevel());
}

} // namespace

void FurnaceModule::OnInit()
{
    GameEntry::Event().Subscribe<FurnaceBuyORUpLevelEventArgs>(this, &FurnaceModule::FurnaceBuyORUpLevel);
}

// ---- Schemes

void FurnaceModule::EquipListRes(const EquipListResponse& response)
{
    mapEquipInfo.clear();
    dic_equipSchemeInfo.clear();
    equipInfoList.clear();
    for (const EquipInfo& info : response.mapequip()) {
        EquipInfoPtr& piece = mapEquipInfo[info.uid()];
        // A piece that the list names twice is kept once, as it was named last.
        if (piece) {
            // The scheme of the earlier copy, not of the new one, tells which list holds it. A
            // piece named first under scheme 2 and then under 0 is taken out of scheme 2 before it
            // joins equipInfoList.
            std::erase(piece->schemeid() == 0 ? equipInfoList : dic_equipSchemeInfo[piece->schemeid()], piece);
        }
        piece = std::make_shared<EquipInfo>(info);
        (info.schemeid() == 0 ? equipInfoList : dic_equipSchemeInfo[info.schemeid()]).push_back(piece);
    }
    EquipInfoModule::SortEquipList(equipInfoList);

    dic_mapEquipScheme.clear();
    for (const EquipSchemeData& scheme : response.mapequipscheme()) {
        dic_mapEquipScheme[scheme.index()] = scheme.name();
    }
}

void FurnaceModule::SchemeListRes(const SchemeListResponse& response)
{
    // A reply without schemes leaves the known ones in place; any other reply replaces them all.
    if (!response.mapschemedata().empty()) {
        m_schemeDataDict.clear();
    }
    for (const SchemeData& scheme : response.mapschemedata()) {
        m_schemeDataDict[scheme.index()] = scheme;
    }
    if (const SchemeData* saved = GetSavedScheme()) {
        SchemeModule& schemes = GetModule<SchemeModule>();
        schemes.temp_SchemeIndex = schemes.tempSava_SchemeIndex = saved->index();
        schemes.ChangeEquipScheme(saved->equipscheme());
    }
}

const SchemeData* FurnaceModule::GetSavedScheme() const
{
    // The pointer leads into m_schemeDataDict, so it must not be kept across the next
    // SchemeListRes, which may clear the map.
    const auto found = m_schemeDataDict.find(SchemeModule::SavedSchemeIndex());
    return found == m_schemeDataDict.end() ? nullptr : &found->second;
}

void FurnaceModule::GetEquipSchemeListItem(int schemeID)
{
    // The index by type is rebuilt from the scheme's list, and the event fires only once index and
    // pieces match. A scheme without pieces leaves it empty.
    currentEquipInfo.clear();
    currentScheme.index = schemeID;
    for (const EquipInfoPtr& piece : ValueOrEmpty(dic_equipSchemeInfo, schemeID)) {
        currentEquipInfo[TypeOf(piece)] = piece;
    }
    Fire<EquipListRefreshSuccessEventArgs>();
}

EquipInfoPtr FurnaceModule::GetCurrentMapEquipInfo(int type) const
{
    return ValueOrEmpty(currentEquipInfo, type);
}

// ---- Drawing and selling

void FurnaceModule::OpenChestRequest(int num)
{
    // OpenChestRes replaces the whole list, so drawing while pieces still wait for a decision
    // would drop them from it. The leading :: below names the message, which this method's own
    // name would otherwise hide.
    if (equipInfoList.empty()) {
        ::OpenChestRequest request;
        request.set_count(num);
        StopAutoFurnaceIfRefused(Send(MID::OpenChestReq, request));
    }
}

void FurnaceModule::OpenChestRes(const OpenChestResponse& response)
{
    equipInfoList.clear();
    for (const EquipInfo& info : response.mapequip()) {
        equipInfoList.push_back(std::make_shared<EquipInfo>(info));
    }
    EquipInfoModule::SortEquipList(equipInfoList);
    Fire<FurnaceOpenSuccessEventArgs>();
}

void FurnaceModule::EquipSellRequest(const std::vector<int>& ids)
{
    ::EquipSellRequest request;
    request.mutable_vecid()->Add(ids.begin(), ids.end());
    StopAutoFurnaceIfRefused(Send(MID::EquipSellReq, request));
}

void FurnaceModule::EquipSellRes(const EquipSellResponse& response, const ::EquipSellRequest& request)
{
    getMoney = response.money();
    getExp = response.exp();
    // The flag may be that of an earlier sale, which was refused: only the request says what is gone.
    SellFlag = false;
    // Old may be one of the waiting pieces, so it is let go when a sale removes any of them. A uid
    // that is not waiting changes nothing.
    for (const int uid : request.vecid()) {
        if (RemovePending(uid)) {
            Old = nullptr;
        }
    }
    Fire<EquipSellSuccessEventArgs>();
    // Selling only some of the waiting pieces does not restart the furnace, since the list has to
    // be empty for that.
    ContinueAutoFurnace();
}

bool FurnaceModule::RemovePending(int uid)
{
    return RemoveByUid(equipInfoList, uid);
}

// ---- Wearing

void FurnaceModule::WearEquipRequest(int id, int schemeId)
{
    ::WearEquipRequest request;
    request.set_uid(id);
    request.set_schemeid(schemeId);
    Send(MID::WearEquipReq, request);
}

void FurnaceModule::WearEquipRes(const WearEquipResponse& response, const ::WearEquipRequest& request)
{
    const auto piece = std::make_shared<EquipInfo>(response.equip());
    const int type = TypeOf(piece);
    effIndex = type - 1;
    RemovePending(piece->uid());

    // Another scheme may have become the current one since the request left.
    const bool isCurrent = request.schemeid() == currentScheme.index;
    // For the current scheme the old piece is only looked up, and AddEquiptScheme makes the
    // replacement below. For another scheme that method returns at once, so PutOn has to do it
    // here: with scheme 1 current and a request for scheme 2, the piece goes straight into the
    // list of 2.
    Old = isCurrent ? GetCurrentMapEquipInfo(type) : PutOn(dic_equipSchemeInfo[request.schemeid()], piece);
    if (Old) {
        // Scheme 0 marks a piece as worn nowhere, in line with equipInfoList, which it joins next.
        // While it waits there the automatic furnace does not go on.
        Old->set_schemeid(0);
        equipInfoList.push_back(Old);
        current = piece;
        Fire<FurnaceEquipWearEventArgs>();
        Fire<EquipListRefreshSuccessEventArgs>();
    }
    // Has to come after Old was read, because it overwrites the entry of that type in
    // currentEquipInfo.
    AddEquiptScheme(piece, request.schemeid());
    Fire<EquipWearSuccessEventArgs>();
}

void FurnaceModule::AddEquiptScheme(EquipInfoPtr equipInfo, int schemeId)
{
    if (schemeId != currentScheme.index) {
        return;
    }
    currentEquipInfo[TypeOf(equipInfo)] = equipInfo;
    // Only a free place lets the furnace continue from here. A replaced piece has just joined the
    // waiting ones, and the sale that clears them restarts it instead.
    if (!PutOn(dic_equipSchemeInfo[schemeId], equipInfo)) {
        ContinueAutoFurnace();
    }
}

void FurnaceModule::TakeOffEquipRequest(int uid)
{
    ::TakeOffEquipRequest request;
    request.set_uid(uid);
    Send(MID::TakeOffEquipReq, request);
}

void FurnaceModule::TakeOffEquipRes(const TakeOffEquipResponse& response)
{
    // The reply is matched by uid against each scheme until one holds the piece. If none does,
    // nothing is added, so the same reply handled twice does not list the piece twice.
    for (auto& [schemeId, worn] : dic_equipSchemeInfo) {
        if (RemoveByUid(worn, response.equip().uid())) {
            equipInfoList.push_back(std::make_shared<EquipInfo>(response.equip()));
            GetEquipSchemeListItem(currentScheme.index);
            return;
        }
    }
}

// ---- The automatic furnace

void FurnaceModule::LockAutoFurnace()
{
    // Works as a switch. With the automatic furnace off, it opens the form and ends; with it on,
    // the flag is cleared first and the rest of the method winds the run down.
    if (!std::exchange(EuqipNullZiDong, false)) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceAutoForm, Ref(this));
        return;
    }
    Fire<FurnaceStartZiDongEventArgs>(false, 0);
    // Tested after the stop event, so a run ends even when the function turns out to be locked.
    // What follows offers the waiting pieces: one opens the replace form, several open the list,
    // none opens nothing.
    if (!GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::FurnaceAuto, true)) {
        return;
    }
    if (equipInfoList.size() == 1) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, equipInfoList.front());
    } else if (!equipInfoList.empty()) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceEquipWareForm, Ref(this));
    }
}

// A reply that a drop has lost cancels this wait, which then no longer counts: the login that follows brings what the
// server holds, and the furnace goes on from there.
Task<> FurnaceModule::StopAutoFurnaceIfRefused(Task<PacketNetBase> reply)
{
    // Remembered before the wait, because the player may switch the furnace on while the reply is
    // under way. A refused manual request must not stop a run that began later.
    const bool isAutomatic = EuqipNullZiDong;
    const UnderWay due(m_RepliesDue);
    try {
        co_await std::move(reply);
    } catch (const RequestRefusedError&) {
        // The connection has told the player why. Without the reply the chain would wait for ever.
        if (isAutomatic && std::exchange(EuqipNullZiDong, false)) {
            // The exchange in the condition lets this fire once per run: if two requests are
            // refused, the second finds the flag already cleared.
            Fire<FurnaceStartZiDongEventArgs>(false, 0);
        }
    }
}

void FurnaceModule::ContinueAutoFurnace() const
{
    if (EuqipNullZiDong && equipInfoList.empty()) {
        Fire<FurnaceStartZiDongEventArgs>(true, 0);
    }
}

// ---- The furnace's level

void FurnaceModule::OpenFurnaceUpRequest()
{
    Send(MID::FurnaceUpLevelReq, FurnaceUpLevelRequest());
}

void FurnaceModule::FurnaceTimerSpeedRequest(int type, int count)
{
    FurnaceUpLevelSpeedRequest request;
    request.set_type(type);
    request.set_itemcount(count);
    Send(MID::FurnaceUpLevelSpeedReq, request);
}

void FurnaceModule::FurnaceUpLevelSpeedRes()
{
    Fire<FurnaceUpLevelSuccessEventArgs>();
}

bool FurnaceModule::FurnaceBuyRedUpdate() const
{
    const auto level = LevelRow();
    // A furnace level without a row has no price, so the badge stays dark.
    return level && GetModule<ItemModule>().GetItemCount(ItemIds::kCoin) >= level->UplevExp;
}

bool FurnaceModule::FurnaceUpLevelRedUpdate() const
{
    const auto level = LevelRow();
    // Enough progress alone does not light the badge. With UplevTimes at 5, a progress of 5 counts
    // only while NIT_FurnaceLevelTime is 0.
    return level && User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelTime) == 0 &&
           User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelProgress) >= level->UplevTimes;
}

void FurnaceModule::FurnaceBuyORUpLevel()
{
    // Both badges are worked out afresh from the current numbers, so the order or repetition of
    // the events that lead here does not matter.
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::FurnaceBuy, FurnaceBuyRedUpdate());
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::FurnaceUpLevel, FurnaceUpLevelRedUpdate());
}

} // namespace Vantor
