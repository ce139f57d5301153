/*
 * Runs the chest furnace: a tap or an automatic cycle sends a request, and the pieces that come
 * out are kept or sold by the stored rules, with a form opened where the player must decide.
 * Control returns through events, whose handlers take the next step. FurnaceModule holds the
 * shared state: the pending pieces, the slot to highlight, and the EuqipNullZiDong flag, which the
 * waits of the automatic cycle read again before they go on. OnInit must come before OnOpen,
 * because it collects the slots that OnOpen fills.
 */
#include "HotfixBusiness/UI/Furnace/FurnaceBox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Furnace/FurnaceAnieff.h"
#include "HotfixBusiness/UI/Furnace/FurnaceRules.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// The lengths of the furnace's clips, after which it rests.
constexpr Seconds kOpening = 0.567s;
constexpr Seconds kClosing = 0.333s;
// From a tap to the request, while the furnace opens.
constexpr Milliseconds kOpenDelay = 600ms;
// In the automatic furnace, from a sale to the next opening.
constexpr Milliseconds kCloseAfterSale = 150ms;
// Counted from the sale, not from the closing: NextCycle waits 150 ms, starts the closing clip,
// then waits the other 350 ms, which is just enough for that clip's 333 ms.
constexpr Milliseconds kReopenAfterSale = 500ms;
constexpr Milliseconds kSaleEffectTime = 1800ms;

// A finger that only holds the way home lets the cards show: the automatic furnace would wait for its tap.
bool IsGuiding()
{
    const GuideManager& guides = GuideManager::Instance();
    return guides.IsGuiding() && !guides.IsHolding();
}

FurnaceModule& Furnace()
{
    return GetModule<FurnaceModule>();
}

int64_t Chests()
{
    return GetModule<ItemModule>().GetItemCount(GameEntry::Tables().TbConst_Type().S1011);
}

// A single piece is handed to its form; for two or more the form gets no data, and an empty list
// opens nothing.
void OpenDecision(const std::vector<EquipInfoPtr>& pending)
{
    if (pending.size() == 1) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, pending.front());
    } else if (!pending.empty()) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceEquipWareForm);
    }
}

} // namespace

VANTOR_CLASS(FurnaceBox);

void FurnaceBox::OnInit()
{
    // The order found here numbers the slots, and SetEquipItem reads slot i as equipment type i +
    // 1. Inactive slots are included so that a hidden one does not shift the others.
    equipmentItemsList = m_Rect_EquipPanel->GetAllInChildren<EquipmentItem>(Search::IncludeInactive);
    m_Btn_FurnaceClick->onClick.Add(this, &FurnaceBox::OnFurnaceClick);
    // The waiting piece's icon shares the furnace's handler, which decides from the pending list
    // whether to show a piece or open a chest.
    m_Btn_EquipIcon->onClick.Add(this, &FurnaceBox::OnFurnaceClick);
    m_Btn_UpFur->onClick.Add(this, &FurnaceBox::Btn_UpFurEvent);
    for (int i = 0; i < std::ssize(equipmentItemsList); ++i) {
        equipmentItemsList[i]->OnInit(i);
    }
    // The delays in this class are unscaled too, so clips and waits keep the same time when the
    // game's time scale changes.
    m_Skel_Ani->SetUnscaled(true);
}

void FurnaceBox::OnOpen()
{
    // Needed before RefreshView, since RefreshCount looks up the chest count by this id.
    costId = GameEntry::Tables().TbConst_Type().S1011;
    RefreshView();
    RefreshRed();
    auto& events = GameEntry::Event();
    events.Subscribe<FurnaceOpenSuccessEventArgs>(this, [this] {
        SetEquipIcon();
        FurnaceOpenReplaceEquip();
    });
    events.Subscribe<ItemChangeEventArgs>(this, &FurnaceBox::RefreshCount);
    events.Subscribe<EquipWearSuccessEventArgs>(this, &FurnaceBox::OnEquipWearSuccess);
    events.Subscribe<EquipSellSuccessEventArgs>(this, &FurnaceBox::OnEquipSellSuccess);
    events.Subscribe(this, &FurnaceBox::OnStartSuccess);
    events.Subscribe<FurnaceUpLevelSuccessEventArgs>(this, &FurnaceBox::RefreshLevel);
    events.Subscribe<EquipListRefreshSuccessEventArgs>(this, &FurnaceBox::OnEquipListRefresh);
    events.Subscribe<FurnaceBuyORUpLevelEventArgs>(this, &FurnaceBox::RefreshRed);
    events.Subscribe(this, &FurnaceBox::OnSellEquipInfoList);
    events.Subscribe<LoginFinishEventArgs>(this, &FurnaceBox::ResumeAutoFurnace);
    // If the icon is still loading at this point, SetEquipIcon switches to idle1 itself once it
    // has shown the button.
    if (m_Btn_EquipIcon->GetNode().IsActive()) {
        PlayAni("idle1", true);
    } else {
        PlayAni("idle", true);
    }
    // Comes last because it may send a sale or open a form at once: the slots must be filled and
    // the events subscribed by then.
    ResumeAutoFurnace();
}

void FurnaceBox::OnClose()
{
    GameEntry::Event().UnsubscribeAll(this);
    HideSaleEffects();
}

void FurnaceBox::GetRect_EquipPanelActive(bool flag)
{
    // Below an open page the furnace sinks into the rail, so that it covers nothing of the page.
    constexpr float kSunkScale = 0.6f;
    m_Rect_EquipPanel->SetActive(flag);
    m_Btn_FurnaceClick->GetRect().SetLocalScale(Vec3(flag ? 1 : kSunkScale));
    for (const Ref<EquipmentItem>& slot : equipmentItemsList) {
        slot->EffAnim(false);
    }
}

// ---- What it shows

void FurnaceBox::RefreshView()
{
    RefreshCount();
    RefreshLevel();
    SetEquipItem();
    SetEquipIcon();
}

void FurnaceBox::RefreshCount()
{
    m_TxtM_Output->SetText(UIHelper::ToUnitString(GetModule<ItemModule>().GetItemCount(costId)));
}

void FurnaceBox::RefreshLevel()
{
    m_TxtM_Lv->SetText(ToText(GetModule<UserInfoModule>().FurnaceLevel()));
}

void FurnaceBox::RefreshRed()
{
    m_Img_Red->SetActive(Furnace().FurnaceBuyRedUpdate() || Furnace().FurnaceUpLevelRedUpdate());
}

void FurnaceBox::SetEquipItem()
{
    for (int i = 0; i < std::ssize(equipmentItemsList); ++i) {
        const Ref<EquipmentItem>& slot = equipmentItemsList[i];
        const int type = i + 1;
        slot->SetEquipBianJi(false);
        // Without a worn piece the slot gets its bare type instead.
        if (const EquipInfoPtr piece = Furnace().GetCurrentMapEquipInfo(type)) {
            slot->SetEquipInfo(piece);
        } else {
            slot->SetEquipInfo(type);
        }
        // effIndex counts slots from 0, unlike the type, which starts at 1. The value -1, set
        // after a sale or a wear, matches no slot.
        if (i == Furnace().effIndex) {
            slot->EffAnim(true);
        }
    }
}

void FurnaceBox::OnEquipListRefresh()
{
    SetEquipItem();
    SetEquipIcon();
}

// Shows the first pending piece on the button, or hides the button when none is pending. Callers
// do not wait for it. A hidden button appears only after its icon has loaded, so it does not come
// up with an earlier piece's picture.
Task<> FurnaceBox::SetEquipIcon()
{
    if (Furnace().equipInfoList.empty()) {
        m_Btn_EquipIcon->SetActive(false);
        co_return;
    }
    const EquipInfoPtr first = Furnace().equipInfoList.front();
    const cfg::Item_Equip& row = GameEntry::Tables().TbItem_Equip().Get(first->cfgid());
    SetSpriteExtensions::SetSpriteByName(m_Btn_EquipIcon->Get<Image>(), "CommonFrame",
                                         UITools::GetEquipItemBg(first->quality()));
    co_await SetSpriteExtensions::SetSpriteByNameAsync(m_Img_Icon, "EquipIcon", row.Icon);
    m_Btn_EquipIcon->SetActive(true);
    PlayAni("idle1", true);
}

void FurnaceBox::PlayAni(std::string_view aniName, bool loop)
{
    m_Skel_Ani->SetAnimation(aniName, loop);
    if (aniName == "guanbi") {
        m_Skel_Ani->QueueAnimation("idle", true, kClosing);
    } else if (aniName == "kaiqi") {
        m_Skel_Ani->QueueAnimation("idle1", true, kOpening);
    }
}

// Reached after the opening clip has been started, so the furnace is first put back into its
// closed rest.
void FurnaceBox::ShowNoChests()
{
    PlayAni("idle", true);
    UIHelper::Toast(Localize(LanguageKey::Show_Text_10107));
}

// ---- Opening chests

void FurnaceBox::OnFurnaceClick()
{
    if (!GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::Furnace, true)) {
        return;
    }
    // A tap stops the automatic furnace before anything else. The flag makes its pending waits
    // give up, and the event brings false to OnStartSuccess, which clears m_IsFurnaceStart, so
    // that the next single piece counts as opened by hand.
    Furnace().EuqipNullZiDong = false;
    GameEntry::Event().Fire(FurnaceStartZiDongEventArgs::Create(false, 0));

    equipInfoList = Furnace().equipInfoList;
    // Pieces still waiting for a decision come first; no further chest is spent while there are
    // any.
    if (!equipInfoList.empty()) {
        OpenDecision(equipInfoList);
        return;
    }
    if (Chests() <= 0) {
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10107));
        return;
    }
    // Testing IsClick also clears it, so more taps during the opening send nothing.
    // OpenRequestEquip sets it again after its 600 ms, as does a successful wear.
    if (std::exchange(IsClick, false)) {
        PlayAni("kaiqi", false);
        OpenRequestEquip(false);
    }
}

// Waits out the opening clip, then asks for the chests: one for a tap, or the player's stored
// batch when flag marks an automatic cycle. The chests are counted after the wait, because their
// number may have changed meanwhile.
Task<> FurnaceBox::OpenRequestEquip(bool flag)
{
    std::optional<FurnaceModule::UnderWay> due;
    if (flag) {
        // Only automatic waits are counted. The optional lives until the coroutine ends, early
        // returns included, so ResumeAutoFurnace sees m_CyclesDue above zero and does not start a
        // second cycle.
        due.emplace(m_CyclesDue);
    }
    co_await DelayUnscaled(kOpenDelay);
    IsClick = true;
    if (flag) {
        // The player may have stopped the automatic furnace while it opened.
        if (!Furnace().EuqipNullZiDong) {
            co_return;
        }
        const int batch = FurnacePrefs::Get(FurnacePrefs::kNum);
        // The batch is opened whole or not at all: with a batch of 10 and 7 chests left, no
        // request is sent.
        if (Chests() >= batch) {
            Furnace().OpenChestRequest(batch);
        } else {
            ShowNoChests();
        }
    } else if (Chests() <= 0) {
        ShowNoChests();
    } else {
        Furnace().OpenChestRequest(1);
    }
}

std::pair<std::vector<EquipInfoPtr>, std::vector<EquipInfoPtr>>
FurnaceBox::SplitByRules(const std::vector<EquipInfoPtr>& pieces)
{
    // Read once, so the whole batch is judged by the same settings.
    const FurnaceRules rules = FurnaceRules::Stored();
    std::pair<std::vector<EquipInfoPtr>, std::vector<EquipInfoPtr>> split;
    for (const EquipInfoPtr& piece : pieces) {
        (rules.Keeps(*piece) ? split.first : split.second).push_back(piece);
    }
    return split;
}

// Decides over the pending pieces after an opening, or when the automatic furnace resumes. The
// rules apply to a single piece only in the automatic furnace, but to two or more in either case.
void FurnaceBox::FurnaceOpenReplaceEquip()
{
    equipInfoList = Furnace().equipInfoList;
    if (equipInfoList.empty()) {
        return;
    }
    if (equipInfoList.size() == 1) {
        const EquipInfoPtr piece = equipInfoList.front();
        if (!IsAutomatic()) {
            // A piece opened by hand is always shown.
            UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, piece);
        } else if (!FurnaceRules::Stored().Keeps(*piece)) {
            Furnace().EquipSellRequest(piece->uid());
        } else if (!IsGuiding()) {
            // During a guide no form opens. The piece stays in the module's list behind its icon,
            // and a tap on it opens the form through OnFurnaceClick.
            UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, piece);
        }
        return;
    }

    // If the rules keep two of five pieces, three ids go out in one sale request, two pieces stay
    // pending and the form for several opens.
    auto [kept, sold] = SplitByRules(equipInfoList);
    TempequipInfoList = std::move(kept);
    SellEquip(sold);
    // The module's list must be narrowed before the icon is set below, since SetEquipIcon takes
    // its first piece from there; otherwise a piece just sent for sale could be shown.
    Furnace().equipInfoList = TempequipInfoList;
    if (TempequipInfoList.size() >= 2) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceEquipWareForm);
    } else if (TempequipInfoList.size() == 1 && !IsGuiding()) {
        UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, TempequipInfoList.front());
    }
    SetEquipIcon();
}

void FurnaceBox::SellEquip(const std::vector<EquipInfoPtr>& list)
{
    if (list.empty()) {
        return;
    }
    std::vector<int> ids;
    for (const EquipInfoPtr& piece : list) {
        ids.push_back(piece->uid());
    }
    Furnace().EquipSellRequest(ids);
}

// ---- The automatic furnace

void FurnaceBox::OnStartSuccess(const FurnaceStartZiDongEventArgs& e)
{
    m_IsFurnaceStart = e._isFurnaceStart;
    m_Count = e._Count;
    if (!m_IsFurnaceStart) {
        return;
    }
    // Any count but 0 opens at once. With 0 the sale effect and the closing clip of the cycle
    // before come first.
    if (m_Count != 0) {
        PlayAni("kaiqi", false);
        OpenRequestEquip(true);
    } else {
        NextCycle();
    }
}

// Leads from one automatic cycle to the next. The request follows 1100 ms after the call: 150 ms
// until the furnace closes, 350 ms until it opens again, and 600 ms in OpenRequestEquip. The sale
// effect is not awaited and plays on beside these steps.
Task<> FurnaceBox::NextCycle()
{
    const FurnaceModule::UnderWay due(m_CyclesDue);
    ShowSaleEffect();
    co_await DelayUnscaled(kCloseAfterSale);
    if (!Furnace().EuqipNullZiDong) {
        co_return;
    }
    PlayAni("guanbi", false);
    co_await DelayUnscaled(kReopenAfterSale - kCloseAfterSale);
    if (!Furnace().EuqipNullZiDong) {
        co_return;
    }
    PlayAni("kaiqi", false);
    // This call takes its own count of m_CyclesDue before due gives up the one held here, so the
    // count does not touch zero between the two waits.
    OpenRequestEquip(true);
}

void FurnaceBox::OnEquipSellSuccess()
{
    // Has to come before effIndex is cleared: SetEquipItem still reads it to play the effect on
    // the marked slot.
    RefreshView();
    Furnace().effIndex = -1;
    // In the automatic furnace NextCycle plays the effect and the closing clip at its own times,
    // so playing them here as well would double them.
    if (!Furnace().EuqipNullZiDong) {
        ShowSaleEffect();
        PlayAni("guanbi", false);
    }
}

// A piece of a kind that is worn already goes for sale.
void FurnaceBox::OnSellEquipInfoList(const FurnaceSellEquipInfoListEventArgs& e)
{
    if (EquipInfoModule::GetOldEquip(std::make_shared<EquipInfo>(e.EquipInfos))) {
        Furnace().EquipSellRequest(e.EquipInfos.uid());
    }
}

// The automatic furnace stays on while the main screen is closed, as between scenes, but a reply or a sale that came
// meanwhile found no one to carry it on. Nor does a reply that a drop has lost: after the next login the furnace goes
// on from the pieces that the server says are waiting.
void FurnaceBox::ResumeAutoFurnace()
{
    // Start and stop events fired while this was closed were not heard, so the copy is renewed
    // from the module before FurnaceOpenReplaceEquip relies on IsAutomatic.
    m_IsFurnaceStart = Furnace().EuqipNullZiDong;
    // A counted wait, a request without its reply, or a decision form that is open or loading
    // means that a cycle is still in progress. Starting another would run two side by side.
    if (!Furnace().EuqipNullZiDong || m_CyclesDue > 0 || Furnace().IsAwaitingReply() ||
        UIExtension::HasOrLoadingUIForm(UIFormId::UIFurnaceReplaceForm) ||
        UIExtension::HasOrLoadingUIForm(UIFormId::UIFurnaceEquipWareForm)) {
        return;
    }
    if (Furnace().equipInfoList.empty()) {
        PlayAni("kaiqi", false);
        OpenRequestEquip(true);
    } else {
        FurnaceOpenReplaceEquip();
    }
}

void FurnaceBox::OnEquipWearSuccess()
{
    // As after a sale, the slots are refreshed while effIndex still names the one to highlight.
    RefreshView();
    if (!Furnace().EuqipNullZiDong && !Furnace().Old) {
        Furnace().effIndex = -1;
        PlayAni("guanbi", false);
    }
    IsClick = true;
}

void FurnaceBox::Btn_UpFurEvent()
{
    if (GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::Furnace, true)) {
        UIExtension::OpenUIForm(UIFormId::UIFurnace_UpgradeForm);
    }
}

// ---- The sale effect

Task<> FurnaceBox::ShowSaleEffect()
{
    // Clears the effects recorded so far, so that finished ones do not pile up under
    // m_Rect_Entity.
    HideSaleEffects();
    const int id = EntityComponentExtension::GenEntityId();
    const Ref<UICommonEntity> effect = co_await AwaitableExtensions::ShowEntityAsync<UICommonEntity>(
        id, AssetUtility::UI::GetUIViewAsset("UIFurnace", "FurnaceAnieff"), kUIEntityGroup);
    if (!effect) {
        co_return;
    }
    const Ref<RectNode> rect = effect->Get<RectNode>();
    rect->SetParent(m_Rect_Entity, false);
    TransformExtension::ResetRectTransform(*rect);
    const Ref<FurnaceAnieff> rewards = effect->Get<FurnaceAnieff>();
    // The amounts go in before the clip starts, so the rows rise with this sale's numbers.
    rewards->Init();
    effect->Get<Animator>()->Play("rl_jb");
    co_await DelayUnscaled(kSaleEffectTime);
    list_Eitity.push_back(id);
}

void FurnaceBox::HideSaleEffects()
{
    // The list is emptied before the ids are walked, so no id is hidden a second time by a later
    // call.
    for (const int id : std::exchange(list_Eitity, {})) {
        EntityExtension::SafeHideEntity(id);
    }
}

} // namespace Vantor
