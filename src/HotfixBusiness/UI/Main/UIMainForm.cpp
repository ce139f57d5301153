/*
 * Runs the main screen: currency and furnace widgets, shortcuts to other forms, the switch between
 * home and battle, and the bottom tabs. A chosen tab goes through OnSelectBottom, which closes the
 * current page and lets OpenSubView load the new one. The selected index, the loaded page and the
 * cancellation source describe one page together, and OnCloseBottom resets them. Opening the form
 * also decides whether a guide starts or the offline rewards are queued.
 */
#include "HotfixBusiness/UI/Main/UIMainForm.h"

#include "Engine/Animation/Animator.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Module/ActivityModule.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Furnace/FurnaceBox.h"
#include "HotfixBusiness/UI/Main/SequenceOpenUIFormInMain.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

constexpr int kFirstSupplyBox = 30001;
constexpr int kLastSupplyBox = 30003;

// ResetAdapterPos compares with this exact value to tell the resting layout from the one above a
// page, so a tab must not use it as its own height.
constexpr float kAdaptiveDefaultY = 261;
constexpr float kAdaptiveDefaultShipY = 826;
constexpr float kAdaptiveDefaultHeroY = 808;
constexpr Milliseconds kAdaptiveSlides = 200ms;
// Above a page the offline rewards stand beside the automatic furnace, clear of the battle's speed button, and both
// come down to the task bar's height, their names just above the page, to leave the battle in the strip its height.
constexpr Vec2 kOfflineInColumn{0, -46};
constexpr Vec2 kOfflineInRow{-104, -200};
constexpr Vec2 kAutoInColumn{0, 46};
constexpr Vec2 kAutoInRow{0, 8};
constexpr float kFadeInSeconds = 0.5f;

bool IsUnlocked(EFunctionUnlockID function, bool showPrompt)
{
    return GetModule<UnlockModule>().GetFuncIsUnlock(function, showPrompt);
}

// Guides that lead to the supply boxes of the ship's page.
constexpr std::array kGuidesToTheBoxes{1007, 1013, 1014};
constexpr int kFirstGuide = 1001;
constexpr int kFirstBattleTask = 20004;

// While one of the listed guides is running, the ship's page opens on the supply boxes, where the
// guide points; otherwise it opens on tab 0.
int FirstShipTab()
{
    const bool toBoxes = std::ranges::any_of(kGuidesToTheBoxes, &GuideModule::IsInGuiding);
    return toBoxes ? UIMainForm::kSupplyBoxes : 0;
}

} // namespace

VANTOR_CLASS(UIMainForm);

Ref<UIMainForm> UIMainForm::Find()
{
    return UIExtension::GetUIForm<UIMainForm>(UIFormId::UIMainForm);
}

void UIMainForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // The order must match kShipTab, kHeroTab and kDungeonTab, which index this list. The dungeon
    // tab has no height, so its page leaves the adaptive panel where it is and does without the
    // empty-area close button.
    m_Tabs = {{m_Btn_Ship, EFunctionUnlockID::Ship, "UISideCannon_UnfoldForm", kAdaptiveDefaultShipY},
              {m_Btn_Hero, EFunctionUnlockID::Hero, "UIPartner_UnfoldForm", kAdaptiveDefaultHeroY},
              {m_Btn_Dungeon, EFunctionUnlockID::Dungeon, "UIDungeonForm", std::nullopt}};
    for (const int index : {kShipTab, kHeroTab, kDungeonTab}) {
        m_Tabs[index].button->onClick.Add(this, [this, index] { OnSelectBottom(index, m_Tabs[index].function); });
    }
    m_Btn_Select->onClick.Add(this, &UIMainForm::OnCloseBottom);
    m_Btn_EmptyClose->onClick.Add(this, &UIMainForm::OnEmptyClose);
    m_Btn_SetUp->onClick.Add(this, &UIMainForm::Btn_InfoEvent);
    m_Btn_More->onClick.Add(this, &UIMainForm::OnMore);
    m_Btn_SevenDays->onClick.Add(this, &UIMainForm::OnBtnSevenDaysEvent);
    m_Btn_BattleHome->onClick.Add(this, &UIMainForm::OnBattleHome);
    // Added once and kept while the form is closed, which is why the handler checks IsRunning
    // before it reports anything.
    App().pauseChanged.Add(this, &UIMainForm::OnApplicationPause);

    m_PropItem_Coin->OnInit(ItemIds::kCoin);
    m_PropItem_Diamond->OnInit(ItemIds::kDiamond);
    m_FurnaceBox_Item->OnInit();
}

void UIMainForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    UIHelper::DoFadeForm(this, 0, 1, kFadeInSeconds);
    m_Btn_EmptyClose->SetActive(false);
    m_Btn_Select->SetActive(false);
    m_Btn_SevenDays->SetActive(GetModule<ActivityModule>().IsSevenDays);
    m_PropItem_Coin->OnOpen();
    m_PropItem_Diamond->OnOpen();
    m_FurnaceBox_Item->OnOpen();
    OpenLoginPopForm();
    if (m_UIFormData) {
        // The button names where it leads, not where the player is: opened at home, it offers the
        // fight.
        RefreshBattleHomeBtn(m_UIFormData->userData.Get<int>() == kAtHome);
    }

    const Ref<Animator> autoFurnace = m_Btn_SetUp->Get<Animator>();
    // Play chooses the clip and speed 0 freezes it. OnZiDongAnimSuccess then only switches the
    // speed between 1 and 0, so a stopped furnace holds the frame it had reached.
    autoFurnace->Play("anim_auto");
    autoFurnace->SetSpeed(0);
    GameEntry::Event().Subscribe(this, &UIMainForm::OnZiDongAnimSuccess);

    GameEntry::Event().Fire(EventTriggerArgs::Watched(EventKey::WatchEnterMainForm));
    // Reading the flag also clears it, so the dungeon page opens by itself once and not at every
    // later opening.
    if (std::exchange(GetModule<BattleDungeonModule>().IsEnterBattleDungeon, false)) {
        OnSelectBottom(kDungeonTab, EFunctionUnlockID::Dungeon);
    }
}

void UIMainForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_PropItem_Coin->OnClose();
    m_PropItem_Diamond->OnClose();
    m_FurnaceBox_Item->OnClose();
    // Besides putting an open page away, this cancels one that is still loading, so it is not
    // taken over by a closed form.
    OnEmptyClose();
}

void UIMainForm::OnApplicationPause(bool isPaused) const
{
    if (isPaused || !IsRunning()) {
        return;
    }
    const UserInfoModule& user = GetModule<UserInfoModule>();
    TraceEventMgr::Instance().OnLoginSuccessDot(
        ToText(GetModule<LoginModule>().UID), ToText(ServerModule::Instance().CellId()),
        ToText(user.BattleMainPassLevel()), ToText(user.UserLevel()), ToText(user.CombatPower()), user.LoginCount);
    TraceEventMgr::Instance().OnBeginGame();
}

void UIMainForm::OpenLoginPopForm()
{
    const GuideModule& guides = GetModule<GuideModule>();
    if (!guides.GetGuideIsComplete(kFirstGuide)) {
        GuideManager::Instance().CheckStartGuide(kFirstGuide);
        return;
    }
    // The battle guide starts only while its task is in progress; before or after that the pop-ups
    // below get their turn.
    if (!guides.GetGuideIsComplete(GuideModule::kFirstBattleGuide) &&
        GetModule<MainTaskModule>().IsProgress(kFirstBattleTask)) {
        GuideManager::Instance().CheckStartGuide(GuideModule::kFirstBattleGuide);
        return;
    }
    // The exchange sets the flag and returns its former value, so the pop-ups are considered once
    // until the flag is reset. The guide branches above return earlier and leave the flag
    // untouched, which keeps the pop-ups for a later opening.
    if (std::exchange(GetModule<UserInfoModule>().IsOpenLoginPop, true)) {
        return;
    }
    // No prompt for a locked function here, since the player has not tapped anything.
    if (IsUnlocked(EFunctionUnlockID::OfflineReward, false) && GetModule<BattleModule>().OfflineRed) {
        SequenceOpenUIFormInMain::Instance().SequenceOpenUIForm(UIFormId::UIOfflineForm, {}, 0);
    }
}

void UIMainForm::RefreshBattleHomeBtn(bool isFight)
{
    SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIMain", isFight ? "icon_zyrk_05" : "icon_zyrk_04");
    m_TxtM_Batttle->SetTextKey(isFight ? LanguageKey::UIMain_GoFight : LanguageKey::UIMain_GoHome);
    // The lock belongs to the fight alone; the way home needs no unlock, as in OnBattleHome.
    m_Lock_Battle->SetFunctionId(isFight ? EFunctionUnlockID::Fight : EFunctionUnlockID::None);
}

void UIMainForm::OnZiDongAnimSuccess(const FurnaceStartZiDongEventArgs& e)
{
    m_Btn_SetUp->Get<Animator>()->SetSpeed(e._isFurnaceStart ? 1 : 0);
}

// ---- Places for what flies

Vec3 UIMainForm::GetMainTaskRect() const
{
    return m_MainTaskItem_T->GetNode().Position();
}

bool UIMainForm::HasPlaceFor(int itemId)
{
    // Both ends count, so 30001, 30002 and 30003 have a place and 30004 has none. Ask this before
    // GetItemWorldPos, whose zero vector for other items looks like any position.
    return itemId == ItemIds::kDiamond || (itemId >= kFirstSupplyBox && itemId <= kLastSupplyBox);
}

Vec3 UIMainForm::GetItemWorldPos(int itemId) const
{
    if (!HasPlaceFor(itemId)) {
        return Vec3(0);
    }
    return itemId == ItemIds::kDiamond ? m_PropItem_Diamond->IconTrans->Position() : m_Btn_Ship->GetNode().Position();
}

// ---- Buttons

void UIMainForm::Btn_InfoEvent()
{
    if (IsUnlocked(EFunctionUnlockID::FurnaceAuto, true)) {
        GetModule<FurnaceModule>().LockAutoFurnace();
    }
}

void UIMainForm::OnMore()
{
    UIExtension::OpenUIForm(UIFormId::UIMain_MoreForm, Ref(this));
}

void UIMainForm::OnBtnSevenDaysEvent()
{
    UIExtension::OpenUIForm(UIFormId::UIActivity_SevenDaysForm, Ref(this));
}

void UIMainForm::OnBattleHome()
{
    if (!IsInProcedure(ProcedureEnum::ProcedureHome)) {
        GameEntry::Event().Fire(EnterHomeEventArgs::Create());
    } else if (IsUnlocked(EFunctionUnlockID::Fight, true)) {
        GameEntry::Event().Fire(EnterBattleNormalEventArgs::Create());
    }
}

void UIMainForm::OnEmptyClose()
{
    OnCloseBottom();
    // Needed here as well, because OnCloseBottom returns early when no tab is chosen.
    m_Btn_EmptyClose->SetActive(false);
}

// ---- The bottom tabs

const UIMainForm::Tab* UIMainForm::FindTab(int index) const
{
    // An index outside the list gives null, and callers then skip what belongs to a tab.
    return index >= 0 && index < std::ssize(m_Tabs) ? &m_Tabs[index] : nullptr;
}

void UIMainForm::OnSelectBottom(int index, EFunctionUnlockID unlockID, UserData userData)
{
    // The index is compared first, so a second tap on the chosen tab neither reloads its page nor
    // shows a prompt.
    if (index != m_BottomSelectIndex && IsUnlocked(unlockID, true)) {
        OnCloseBottom();
        // The guides choose the ship's first tab only when the caller passes none of its own.
        OpenSubView(index, index == kShipTab && !userData.As<int>() ? FirstShipTab() : userData);
    }
}

Task<> UIMainForm::OpenSubView(int index, UserData userData)
{
    // Set before the load is awaited, so that repeated taps are ignored meanwhile and
    // OnCloseBottom can undo a tab whose page has not arrived.
    m_BottomSelectIndex = index;
    m_OpenSubViewCTS.Renew();
    // This call keeps its own token. A later call renews the source, after which the member could
    // no longer tell whether this load is still wanted.
    const CancellationToken wanted = m_OpenSubViewCTS.Token();

    if (const Tab* tab = FindTab(index)) {
        SetSelectSize(tab->button->GetRect());
        m_Btn_EmptyClose->SetActive(tab->height.has_value());
        m_FurnaceBox_Item->GetRect_EquipPanelActive(false);
        const auto load = EntityExtension::ShowUIItem(tab->page, m_Rect_Content, wanted, userData, kUIEntityGroup);
        // The status is looked at before the result, since a load that failed or was cancelled has
        // no page to give.
        const TaskStatus status = co_await Settled(load);
        // The tab was closed or changed during the load. The members may already describe another
        // page, so nothing below may touch them.
        if (wanted.IsCancelled()) {
            co_return;
        }
        form = status == TaskStatus::Succeeded ? load.Result() : nullptr;
        if (!form) {
            // The entity manager has logged why. The tab must not stay chosen without a page to close.
            OnCloseBottom();
            co_return;
        }
        if (tab->height) {
            ResetAdapterPos(*tab->height);
        }
        // The tab's button gives way to m_Btn_Select, which SetSelectSize has put in its place at
        // its size and which closes the page when tapped.
        tab->button->SetActive(false);
    }
    m_Btn_Select->SetActive(true);
}

void UIMainForm::SetSelectSize(const RectNode& tab)
{
    m_Btn_Select->GetRect().SetAnchoredPosition(tab.AnchoredPosition());
    m_Btn_Select->GetRect().SetSize(tab.Size());
}

void UIMainForm::OnCloseBottom()
{
    // Cancelled first, so a pending OpenSubView stops at its check instead of showing a page for a
    // tab no longer chosen.
    m_OpenSubViewCTS.Cancel();
    if (m_BottomSelectIndex < 0) {
        return;
    }
    // The index is read and reset in one step, so a second close returns early and the same tab
    // can be chosen again.
    if (const Tab* tab = FindTab(std::exchange(m_BottomSelectIndex, kNoTab))) {
        if (tab->height) {
            ResetAdapterPos(kAdaptiveDefaultY);
            m_Btn_EmptyClose->SetActive(false);
        }
        tab->button->SetActive(true);
    }
    m_FurnaceBox_Item->GetRect_EquipPanelActive(true);
    // The page is null here if its load had not finished. Clearing the member as it is handed over
    // keeps a later close from hiding the same page again.
    EntityExtension::HideUIItem(std::exchange(form, nullptr));
    m_Btn_Select->SetActive(false);
}

void UIMainForm::ResetAdapterPos(float posy)
{
    // A slide still running is ended first, or two tweens would pull the panel to different
    // heights. Going from ship to hero starts a slide to 261 on closing, and one to 808 once the
    // new page has loaded, possibly within the first one's 200 ms. The two buttons below are
    // treated alike.
    Tweens::Kill(m_Rect_Adaptive);
    Tweens::AnchorMove(m_Rect_Adaptive, Coordinate::Y, posy, kAdaptiveSlides);
    const Ref<RectNode> offline = OfflineBtn();
    Tweens::Kill(offline);
    Tweens::AnchorMove(offline, posy == kAdaptiveDefaultY ? kOfflineInColumn : kOfflineInRow, kAdaptiveSlides);
    const Ref<RectNode> autoFurnace = FurnaceAutoBtn();
    Tweens::Kill(autoFurnace);
    Tweens::AnchorMove(autoFurnace, posy == kAdaptiveDefaultY ? kAutoInColumn : kAutoInRow, kAdaptiveSlides);
}

} // namespace Vantor
