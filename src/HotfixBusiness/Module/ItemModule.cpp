/*
 * Keeps the item counts that the server reports and turns each grant into events, screens and
 * recorded cards. A full list replaces the counts, while grants and removals change them item by
 * item through UpdateItemCount. AddItemRes books the counts first, then DispatchGrant picks a
 * screen by the grant's reason, and RecordCards follows unless that branch has taken over the
 * cards. Cannon copies from boxes pass through two maps, so that copies which a cannon list has
 * already counted are not added again when the reveal records them.
 */
#include "HotfixBusiness/Module/ItemModule.h"

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Partner/UIPartner_RecruitForm.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

using namespace ModuleTools;
using UIExtension::OpenUIForm;

// Their changes go to analytics.
constexpr std::array kCurrencies = {10001, 10002, 10004, 10006, 20002, 20008, 20009, 30001, 30002, 30003};
// Their arrival redraws the heroes' page.
constexpr std::array kHeroMaterials = {10008, 10009};

constexpr int kWithCard = 0;

// A count from the server may be anything, so the sum stops at the ends of the range.
int64_t ChangedCount(int64_t count, int64_t amount, bool isAdded)
{
    int64_t result = 0;
    if (isAdded ? __builtin_add_overflow(count, amount, &result) : __builtin_sub_overflow(count, amount, &result)) {
        // The sign of count tells which end was passed: an addition overflows only when both
        // numbers have the same sign, a subtraction only when they differ. INT64_MAX plus 1 stays
        // at INT64_MAX, and INT64_MIN minus 1 stays at INT64_MIN.
        return count < 0 ? INT64_MIN : INT64_MAX;
    }
    return result;
}

// The row of an item that is a card of this type, or none.
cfg::RowPtr<cfg::Item> CardOf(const ItemData& item, cfg::ItemType type)
{
    const auto row = GameEntry::Tables().TbItem().GetOrDefault(item.id());
    return row && row->Type == type ? row : nullptr;
}

// Gives the Param of each full hero card in the order drawn. Duplicates are kept, so a caller that
// wants each hero once has to check for itself.
std::vector<int> HeroesAmong(const google::protobuf::RepeatedPtrField<ItemData>& drawn)
{
    std::vector<int> heroes;
    for (const ItemData& item : drawn) {
        if (const auto card = CardOf(item, cfg::ItemType::CompanionFullCard)) {
            heroes.push_back(card->Param);
        }
    }
    return heroes;
}

bool OwnsCannon(int id)
{
    return GetModule<SideCannonModule>().dic_SideCannon.contains(id);
}

Ref<IBattleMgr> MainBattle()
{
    return GameEntryBusiness::Battle2().NormalBattle();
}

void ShowMainLevelPassed(const std::vector<GoodsData>& rewards)
{
    const Ref<IBattleMgr> battle = MainBattle();
    // The success form needs a battle that has been entered and has the screen to itself. In other
    // cases the player gets only a toast, and the event for flying rewards is not fired.
    if (battle && battle->IsEnter && UIHelper::OnlyBattle()) {
        OpenUIForm(UIFormId::UIFight_BattleSuccessForm,
                   BattleSuccessData{BattleSuccessData::kMainLine, battle->BattleMainCfg, rewards});
        Fire<ItemFlyRewardListEventArgs>(rewards);
    } else {
        UIHelper::Toast(Localize(LanguageKey::UIFight_MainBattlePass));
    }
}

} // namespace

// ---- Counts

int64_t ItemModule::GetItemCount(int id) const
{
    const int64_t count = ValueOrEmpty(m_ItemInfoMap, id);
    if (const Ref<IBattleMgr> battle = id == ItemIds::kCoin ? MainBattle() : nullptr) {
        // The sum is returned but not stored: with 500 coins from the server and 30 dropped, the
        // caller gets 530 while the map keeps 500.
        return ChangedCount(count, battle->GetModule<DropCtrl>()->AddCoin(), true);
    }
    return count;
}

int ItemModule::GetItemIds(int id) const
{
    return ValueOrEmpty(m_itemInfoUID, id);
}

void ItemModule::UpdateItemCount(int type, const ItemData& newItem)
{
    const auto [entry, isNew] = m_ItemInfoMap.try_emplace(newItem.id(), 0);
    const auto before = static_cast<double>(entry->second);
    // An unknown item has just been entered with 0, and a removal leaves it there instead of
    // taking it below zero. Each type other than kAdd counts as a removal.
    if (type == kAdd || !isNew) {
        entry->second = ChangedCount(entry->second, newItem.num(), type == kAdd);
    }
    const auto after = static_cast<double>(entry->second);

    Fire<ItemCountChangeEventArgs>(newItem.id(), before, after);
    Fire<FurnaceBuyORUpLevelEventArgs>();
    if (std::ranges::count(kCurrencies, newItem.id())) {
        // Reports 0 for a rise and 1 for anything else, with the size of the change as a number
        // without sign.
        TraceEventMgr::Instance().OnGoldReport(PlayerId(), ServerId(), newItem.id(), after > before ? 0 : 1,
                                               static_cast<float>(std::abs(after - before)));
    }
}

void ItemModule::ItemListRes(const ItemListResponse& response)
{
    // Cleared first, so that an item missing from the new list does not keep its old count. The
    // entries are written directly, without the events and analytics of UpdateItemCount, and a
    // later entry with the same id wins.
    m_ItemInfoMap.clear();
    m_itemInfoUID.clear();
    for (const ItemData& item : response.mapitem()) {
        m_ItemInfoMap[item.id()] = item.num();
        m_itemInfoUID[item.id()] = item.uid();
    }
    Fire<ItemChangeEventArgs>();
}

void ItemModule::RemoveItemRes(const RemoveItemResponse& response)
{
    for (const ItemData& item : response.mapitem()) {
        UpdateItemCount(kRemove, item);
    }
    Fire<ItemChangeEventArgs>();
}

void ItemModule::GMCommandReqAdd(GMCommandType type, int itemId, int num)
{
    talvenor::GMCommandRequest request;
    request.set_command(type);
    request.set_id(itemId);
    request.set_parameter(num);
    Send(MID::GMCommandReq, request);
}

// ---- Grants

void ItemModule::AddItemRes(const AddItemResponse& response)
{
    for (const ItemData& item : response.mapitem()) {
        UpdateItemCount(kAdd, item);
        if (item.id() == ItemIds::kExperience) {
            Fire<ItemHeroInfoExpEventArgs>(static_cast<int>(item.num()));
        } else if (std::ranges::count(kHeroMaterials, item.id())) {
            Fire<AddHeroInfoNewEventArgs>();
        }
    }
    // The flag is a member and keeps its value from the grant before. Without this reset, one
    // opened box would stop RecordCards for the grants after it.
    MapRawItemShow = false;
    Fire<ItemChangeEventArgs>();

    DispatchGrant(response);
    if (!MapRawItemShow) {
        RecordCards(response.maprwaitem());
    }
}

void ItemModule::DispatchGrant(const AddItemResponse& grant)
{
    const std::vector<GoodsData> rewards = GoodsData::ConvertList(grant.mapitem());
    const Items& drawn = grant.maprwaitem();

    switch (grant.reason()) {
    case ChangeItemReason::FurnaceOpenChest:
        Fire<FurnaceOpenChestEventArgs>(std::vector(grant.mapitem().begin(), grant.mapitem().end()));
        break;
    case ChangeItemReason::HeroFragmentMerge: Fire<HeroFragmentMergeEventArgs>(); break;
    case ChangeItemReason::HeroRecruit:
        // The form gets the result only if it is there, but the heroes are recorded in both cases.
        // That happens before RecordCards runs, which opens cards only for heroes that
        // PartnerModule does not know yet.
        if (const auto recruit = UIExtension::GetUIForm<UIPartner_RecruitForm>(UIFormId::UIPartner_RecruitForm)) {
            recruit->OnHeroChangeItem({drawn.begin(), drawn.end()});
        }
        AddRecruitHero(drawn);
        break;
    case ChangeItemReason::BattleMainFirst: ShowMainLevelPassed(rewards); break;
    case ChangeItemReason::BattleMainOffline:
    case ChangeItemReason::BattleDungeonAD: OpenUIForm(UIFormId::UICommon_RewardForm, rewards); break;
    case ChangeItemReason::BattleDungeon:
        OpenUIForm(UIFormId::UIFight_BattleSuccessForm, BattleSuccessData{BattleSuccessData::kDungeon, {}, rewards});
        break;
    case ChangeItemReason::MainTask: Fire<ItemFlyRewardListEventArgs>(rewards); break;
    case ChangeItemReason::SideCannonMerge: Fire<SideCannonUpgradeEventArgs>(); break;
    case ChangeItemReason::OpenBattleBox:
        MapRawItemShow = true;
        // Noted before RevealBox, because that may record the copies at once, and
        // MapRwaItemSideCannon then takes them off this map again.
        for (const ItemData& item : drawn) {
            if (const auto card = CardOf(item, cfg::ItemType::SideCannon)) {
                m_UnrecordedCopies[card->Param] += item.num();
            }
        }
        RevealBox(drawn);
        Fire<SideCannonUpgradeEventArgs>();
        break;
    case ChangeItemReason::Activity:
        MapRawItemShow = true;
        // The new task receives the earlier one and waits for it, so the cards of two such grants
        // form one queue.
        m_SignCards = ShowSignHeroList(HeroesAmong(drawn), m_SignCards);
        Fire<ItemFlyRewardListEventArgs>(rewards);
        break;
    default: break;
    }
}

// The reveal records the heroes and cannons as it shows them. While it is busy with another box they are recorded here.
void ItemModule::RevealBox(const Items& drawn)
{
    if (!UIExtension::HasOrLoadingUIForm(UIFormId::UISuppliesBox_LuckyForm)) {
        // Cleared only when a new reveal is about to start, since a running one still needs its
        // list.
        HeroGoodsItemID.clear();
        if (OpenUIForm(UIFormId::UISuppliesBox_LuckyForm, GoodsData::ConvertList(drawn))) {
            return;
        }
    }
    // Also reached when the form does not open, so the content of the box is recorded even if
    // nothing can show it.
    AddRecruitHero(drawn);
    for (const ItemData& item : drawn) {
        if (const auto card = CardOf(item, cfg::ItemType::SideCannon)) {
            // Ownership is asked for each item anew, because an earlier item of the same box may
            // have just added this cannon.
            MapRwaItemSideCannon(card->Param, item.num(), kWithoutCard, OwnsCannon(card->Param));
        }
    }
}

void ItemModule::AddRecruitHero(const Items& drawn)
{
    for (const int hero : HeroesAmong(drawn)) {
        GetModule<PartnerModule>().AddNewHero(hero);
    }
}

// Records only heroes and cannons that the player does not have yet. The row's HideGetShow is
// passed on as `show`, so a row with 1, the value of kWithoutCard, is recorded without opening a
// card.
void ItemModule::RecordCards(const Items& drawn)
{
    for (const ItemData& item : drawn) {
        if (const auto hero = CardOf(item, cfg::ItemType::CompanionFullCard)) {
            if (!GetModule<PartnerModule>().IsGetHeroInfo(hero->Param)) {
                MapRwaItemCompanionFullCard(hero->Param, hero->HideGetShow);
            }
        } else if (const auto cannon = CardOf(item, cfg::ItemType::SideCannon)) {
            if (!OwnsCannon(cannon->Param)) {
                MapRwaItemSideCannon(cannon->Param, item.num(), cannon->HideGetShow, false);
            }
            Fire<SideCannonUpgradeEventArgs>();
        }
    }
}

// ---- Cards

void ItemModule::MapRwaItemCompanionFullCard(int id, int show)
{
    if (show != kWithoutCard) {
        NewHeroFlag = false; // a card that nobody waited for has left it set
        OpenUIForm(UIFormId::UIPartner_NewTotalForm, id);
    }
    // Runs whether or not a card was opened, so the record does not depend on the screen.
    GetModule<PartnerModule>().AddNewHero(id);
}

void ItemModule::OnCannonListReplaced()
{
    // The exchange empties the map while its entries move over. From here on these copies count as
    // listed, and the reveal will subtract them instead of adding them a second time.
    for (const auto& [id, copies] : std::exchange(m_UnrecordedCopies, {})) {
        m_ListedCopies[id] += copies;
    }
}

bool ItemModule::OnCannonListed(int id)
{
    const auto pending = m_UnrecordedCopies.find(id);
    if (pending == m_UnrecordedCopies.end()) {
        return false;
    }
    // Added rather than assigned, since copies from an earlier box may still be waiting here for
    // their reveal.
    m_ListedCopies[id] += pending->second;
    m_UnrecordedCopies.erase(pending);
    return true;
}

void ItemModule::MapRwaItemSideCannon(int id, int64_t count, int show, bool have)
{
    // The card shows the full number, while count shrinks to what is still to be recorded. With 3
    // copies granted and 2 of them already in a list, the card says 3 and only 1 is added.
    const int64_t granted = count;
    if (const auto pending = m_UnrecordedCopies.find(id); pending != m_UnrecordedCopies.end()) {
        // The minimum keeps the rest from going below zero when more copies are recorded than are
        // pending. An entry at zero has to go, because OnCannonListed takes its mere presence as
        // copies still to record.
        if ((pending->second -= std::min(pending->second, count)) == 0) {
            m_UnrecordedCopies.erase(pending);
        }
    }
    // A list of the cannons that came during the reveal of a box holds its copies already.
    if (const auto listed = m_ListedCopies.find(id); listed != m_ListedCopies.end()) {
        const int64_t known = std::min(listed->second, count);
        count -= known;
        if ((listed->second -= known) == 0) {
            m_ListedCopies.erase(listed);
        }
    }
    if (show != kWithoutCard) {
        NewHeroFlag = false;
        OpenUIForm(UIFormId::UISideCannon_NewGetForm,
                   SideCannonGoodsData{.ItemId = id, .LvCurr = 1, .LvNext = 1, .Count = static_cast<int>(granted)});
    }
    auto& cannons = GetModule<SideCannonModule>().dic_SideCannon;
    // Nothing is left to add when a list has counted all the copies, so neither a cannon is
    // created nor a number changed. The card has been opened above all the same.
    if (count == 0) {
        return;
    }
    if (!have && !cannons.contains(id)) {
        // The first copy is the cannon itself.
        const SideCannonPtr& cannon = cannons[id] = std::make_shared<SideCannon>();
        cannon->set_id(id);
        cannon->set_level(1);
        // The number holds the copies beyond the cannon itself. Starting at -1 lets the whole
        // count be added below: 1 copy gives 0, and 3 copies give 2.
        cannon->set_num(-1);
    }
    // The lookup throws for an id that is not in the map, so `have` may be true only for a cannon
    // that is there.
    SideCannon& cannon = *cannons.at(id);
    cannon.set_num(static_cast<int>(ChangedCount(cannon.num(), count, true)));
}

// Shows the cards one after another. The list and the earlier task are taken by value, because the
// coroutine goes on after its caller has returned and references could dangle.
Task<> ItemModule::ShowSignHeroList(std::vector<int> HeroSignLists, Task<> earlier)
{
    co_await Delay(100ms);
    // Only one card can be open, and only one waiter sees it close.
    co_await Settled(earlier);
    for (const int hero : HeroSignLists) {
        // Asked when the hero's turn comes and not when the grant arrives, so a hero who was
        // recorded in the meantime gets no card.
        if (!GetModule<PartnerModule>().IsGetHeroInfo(hero)) {
            MapRwaItemCompanionFullCard(hero, kWithCard);
            // A card that could not be opened or loaded never closes, so its turn ends when it is gone.
            co_await WaitUntil([this] {
                return ShowNewHeroForm() || !UIExtension::HasOrLoadingUIForm(UIFormId::UIPartner_NewTotalForm);
            });
            NewHeroFlag = false;
        }
    }
}

} // namespace Vantor
