/*
 * Runs the skill bar and the speed-up button of the battle screen. SkillBox collects the SkillBtn
 * nodes beneath it and passes its own init, open, update and close on to them. A SkillBtn takes
 * its state from the line-up, looks its skill up through the player's ship, redraws the cool-downs
 * on each update and sends a click on a hero out as an event instead of casting by itself. SpeedUp
 * stands apart and shows either a rate or a countdown that re-arms its own timer. Both kinds of
 * button need OnInit before OnOpen, and OnClose to drop their subscriptions.
 */
#include "HotfixBusiness/UI/Fight/SkillBar.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

namespace Vantor {
namespace {

constexpr Milliseconds kFlashTime = 800ms;
// Countdown takes one off m_RemainingTime at each step, so the step has to stay at one second for
// as long as that counter holds seconds.
constexpr Milliseconds kCountdownStep = 1000ms;
constexpr float kBoxNormalY = 417;
constexpr float kBoxDungeonY = 119;
// Added to LineUpIndex to form the unlock id of a slot: slot 3 asks for 1203.
constexpr int kSlotUnlockBase = 1200;
// Fills in the label only; changing it here does not change how fast a battle runs.
constexpr int kSpeedRate = 2;

EBattleMode EnterMode()
{
    return GameEntryBusiness::Battle2().EnterMode();
}

} // namespace

// ---- SkillBtn

VANTOR_CLASS(SkillBtn);

void SkillBtn::Load(const Fields& fields)
{
    SkillBtnBindings::Load(fields);
    fields.Read("isMain", IsMain);
    fields.Read("lineUpIndex", LineUpIndex);
}

void SkillBtn::OnInit()
{
    // exchange returns the old value, so the first call goes on and a repeated one leaves here.
    // Without this guard a second handler would join onClick and one click would act twice.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    m_btn = Get<UIButtonSuper>();
    m_btn->onClick.Add(this, &SkillBtn::OnClick);
}

void SkillBtn::OnOpen()
{
    // Draws what is known now. If the ship does not exist yet, GetSkillInfo finds no skill, and
    // the player-created event subscribed below has ResetState try again.
    SetState();
    GameEntry::Event().Subscribe<BattlePlayerCreatedEventArgs>(this, &SkillBtn::ResetState);
    GameEntry::Event().Subscribe(this, &SkillBtn::OnHeroRefresh);
    GameEntry::Event().Subscribe(this, &SkillBtn::OnHeroAction);
}

void SkillBtn::OnClose()
{
    // GetSkillInfo keeps a skill it already holds, so it is dropped here to make the next opening
    // look it up afresh.
    Forget();
    GameEntry::Event().UnsubscribeAll(this);
    GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
}

void SkillBtn::Forget()
{
    m_Skill = nullptr;
    m_SkillMgr = nullptr;
    m_HeroCfg = {};
}

// Both effects go dark whatever the arguments are, because the slots drawn this way, locked or
// empty, have no skill to be ready and no hero to act.
void SkillBtn::ShowLooks(bool icon, bool cooldowns, bool plus, bool padlock)
{
    m_Img_Icon->SetActive(icon);
    m_Img_SkillCD->SetActive(cooldowns);
    m_Img_PublicCD->SetActive(cooldowns);
    m_Rect_Effect1->SetActive(false);
    m_Rect_Effect2->SetActive(false);
    m_Img_Add->SetActive(plus);
    m_Img_Lock->SetActive(padlock);
}

// The ship's button counts as a hero button at once and never asks the line-up. A slot button asks
// for its state first and then dresses itself for it.
void SkillBtn::SetState()
{
    if (IsMain) {
        m_State = kStateHero;
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "HeroIcon", ToText(kShipHeroId));
        m_Img_Icon->SetActive(true);
        GetSkillInfo();
        return;
    }
    m_State = GetModule<BattleModule>().GetHeroLineUpState(LineUpIndex);
    // Cleared before the state is looked at, so that a slot which has lost its hero no longer
    // answers to the old hero's id in OnHeroAction.
    m_HeroCfg = {};
    // Locked and empty slots are hidden in a dungeon. A slot hidden this way comes back through
    // GetSkillInfo, once it holds a hero whose skill is found.
    const bool inMainLine = EnterMode() != EBattleMode::Dungeon;
    switch (m_State) {
    case kStateLocked:
        SetActive(inMainLine);
        ShowLooks(false, false, false, true);
        break;
    case kStateEmpty:
        SetActive(inMainLine);
        ShowLooks(false, false, true, false);
        break;
    case kStateHero: {
        const int heroId = GetModule<PartnerModule>().DicGetHeroInfo(LineUpIndex);
        m_HeroCfg = GameEntry::Tables().TbHero().GetOrDefault(heroId);
        // Without a row there is neither a head to draw nor an ID to search by, so the button
        // keeps the looks it had.
        if (!m_HeroCfg) {
            return;
        }
        SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "HeroIcon", m_HeroCfg->Head);
        m_Img_Icon->SetActive(true);
        GetSkillInfo();
        m_Rect_Effect2->SetActive(false);
        m_Img_Add->SetActive(false);
        m_Img_Lock->SetActive(false);
        break;
    }
    default: break;
    }
}

// Goes from the entered battle to its role controller, on to the ship and to the ship's skill
// manager. Any of these may be missing while a battle is being set up, and then nothing is stored,
// so a later call can try again. The heroes' skills are found in the ship's manager too, by hero
// id.
void SkillBtn::GetSkillInfo()
{
    if (m_Skill) {
        return;
    }
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().GetEnterMgr();
    const Ref<RoleCtrl> roles = battle ? battle->GetModule<RoleCtrl>() : nullptr;
    const Ref<PlayerShipEntity> ship = roles ? roles->GetPlayerShipEntity() : nullptr;
    if (!ship || !ship->GetSkillMgr()) {
        return;
    }
    m_Img_SkillCD->SetActive(true);
    m_Img_PublicCD->SetActive(true);
    m_SkillMgr = ship->GetSkillMgr();
    // For a slot button m_HeroCfg is set by now, because SetState leaves before this call when the
    // row is missing.
    m_Skill = m_SkillMgr->GetSkillByHeroId(IsMain ? kShipHeroId : m_HeroCfg->ID);
    if (m_Skill) {
        SetActive(true);
    }
}

void SkillBtn::OnUpdate()
{
    // Whatever released the skill released it for this button too.
    if (!m_Skill || !m_SkillMgr) {
        return;
    }
    const int cd = m_Skill->SkillCfg().Cd;
    // The share of the cool-down still to go: 1250 left of 5000 fills a quarter. A skill without a
    // cool-down would divide by zero, so it counts as ready.
    const float own = cd > 0 ? static_cast<float>(m_Skill->NowCdTime()) / static_cast<float>(cd) : 0;
    m_Img_SkillCD->SetFillAmount(own);
    const int publicCd = SkillMgr::ConstantPublicCd();
    m_Img_PublicCD->SetFillAmount(publicCd > 0 ? m_SkillMgr->PublicCd() / static_cast<float>(publicCd) : 0);
    // Only the skill's own cool-down decides the ready effect, not the public one. The effect is
    // switched only when the answer differs from what is shown, so it is not set again on every
    // update.
    if (const bool isReady = m_Img_SkillCD->FillAmount() == 0; isReady != m_Rect_Effect1->IsActive()) {
        m_Rect_Effect1->SetActive(isReady);
    }
}

// Forget has to come first. With the old skill still held, GetSkillInfo would return at once and
// the button would go on showing it.
void SkillBtn::ResetState()
{
    Forget();
    SetState();
}

void SkillBtn::OnHeroRefresh(const HeroBattleRefreshSkillEventArgs& e)
{
    if (e.LineUpPos == LineUpIndex) {
        ResetState();
    }
}

// Acts on the state that SetState last stored, not on a fresh look at the line-up. The hero case
// only announces the attempt; cool-downs are not looked at here.
void SkillBtn::OnClick()
{
    switch (m_State) {
    case kStateLocked: GetModule<UnlockModule>().GetFuncIsUnlock(LineUpIndex + kSlotUnlockBase, true); break;
    case kStateEmpty: UIExtension::OpenUIForm(UIFormId::UIPartner_OverviewForm, true); break;
    case kStateHero: {
        const int heroId = IsMain ? kShipHeroId : (m_HeroCfg ? m_HeroCfg->ID : 0);
        GameEntry::Event().Fire(BattleTryUseHeroSkillEventArgs::Create(heroId));
        break;
    }
    default: break;
    }
}

void SkillBtn::OnHeroAction(const BattlePlayUIHeroActionEventArgs& e)
{
    // The ship's button answers to the fixed ship id. A slot button needs its row, so a locked or
    // empty slot matches no hero.
    const bool isMine = IsMain ? e.HeroId == kShipHeroId : (m_HeroCfg && e.HeroId == m_HeroCfg->ID);
    if (!isMine) {
        return;
    }
    m_Rect_Effect2->SetActive(true);
    m_Timer = GameEntry::Timer().AddOnceTimer(this, kFlashTime, [this] { m_Rect_Effect2->SetActive(false); });
    ShowHeroAction(e.HeroId == kShipHeroId ? ToText(kShipHeroId) : m_HeroCfg->Model, e.Action, e.ActionType);
}

// Model and action are taken by value because the coroutine goes on after OnHeroAction has
// returned, when the event's arguments may be gone.
Task<> SkillBtn::ShowHeroAction(std::string model, std::vector<std::string> action, int actionType)
{
    if (action.empty()) {
        co_return;
    }
    const Task<Ref<HeroUIActionEntity>> showing = AwaitableExtensions::ShowEntityAsync<HeroUIActionEntity>(
        EntityComponentExtension::GenEntityId(), AssetUtility::Entity::GetBattleUIHeroEntityAsset(model),
        kUIEntityGroup, 0, UIActionData{std::move(action), actionType});
    // A load that did not succeed ends here, before its result is read.
    if (co_await Settled(showing) != TaskStatus::Succeeded) {
        co_return;
    }
    const Ref<HeroUIActionEntity> figure = showing.Result();
    // The button may have gone away during the load. The figure would then have no place to hang,
    // so it is hidden instead of being left in the scene.
    if (!figure || !m_Rect_Action) {
        EntityExtension::SafeHideEntity(figure);
        co_return;
    }
    figure->GetNode().SetParent(m_Rect_Action, false);
    TransformExtension::ResetLocalTransform(figure->GetNode());
}

// ---- SkillBox

VANTOR_CLASS(SkillBox);

void SkillBox::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_SkillBtnList = GetNode().GetAllInChildren<SkillBtn>();
    for (const Ref<SkillBtn>& button : m_SkillBtnList) {
        button->OnInit();
    }
    m_Btn_Auto->onClick.Add(this, &SkillBox::OnAuto);
}

void SkillBox::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<BattleAutoUseSkillChangeEventArgs>(this, &SkillBox::SetAutoState);
}

void SkillBox::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // The change event tells only of later switches, so the current setting is read once at each
    // opening.
    SetAutoState();
    // Only the height depends on the mode; x stays as laid out, and other modes leave the whole
    // position alone.
    switch (EnterMode()) {
    case EBattleMode::Normal: GetRect().SetAnchoredPosition({GetRect().AnchoredPosition().x, kBoxNormalY}); break;
    case EBattleMode::Dungeon: GetRect().SetAnchoredPosition({GetRect().AnchoredPosition().x, kBoxDungeonY}); break;
    default: break;
    }
    for (const Ref<SkillBtn>& button : m_SkillBtnList) {
        button->OnOpen();
    }
}

void SkillBox::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UISubView::OnUpdate(elapseSeconds, realElapseSeconds);
    for (const Ref<SkillBtn>& button : m_SkillBtnList) {
        button->OnUpdate();
    }
}

void SkillBox::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    for (const Ref<SkillBtn>& button : m_SkillBtnList) {
        button->OnClose();
    }
}

void SkillBox::SetAutoState()
{
    const bool isAuto = GetModule<BattleModule>().IsAutoUseSkill;
    m_TxtM_Auto->SetTextKey(isAuto ? LanguageKey::AutoSkillOn : LanguageKey::AutoSkillOff);
    m_Rect_AutoEff->SetActive(isAuto);
}

// Flips the setting and leaves the label alone; SetAutoState redraws it on the change event.
void SkillBox::OnAuto()
{
    BattleModule& battle = GetModule<BattleModule>();
    battle.SetAutoUseSkill(!battle.IsAutoUseSkill);
}

// ---- SpeedUp

VANTOR_CLASS(SpeedUp);

void SpeedUp::OnInit()
{
    if (std::exchange(hasInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    m_Btn = Get<UIButtonSuper>();
    m_Btn->onClick.Add(this, &SpeedUp::OnClick);
}

void SpeedUp::OnOpen()
{
    SetState();
    GameEntry::Event().Subscribe<BattleMainSpeedUpChangeEventArgs>(this, &SpeedUp::SetState);
}

void SpeedUp::OnClose()
{
    GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
    GameEntry::Event().UnsubscribeAll(this);
}

void SpeedUp::SetState()
{
    // An event can lead here while a tick is pending. Without the cancel two chains of ticks would
    // both lower m_RemainingTime and the clock would run twice as fast.
    GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
    if (GetModule<BattleModule>().GetBattleSpeedState() == EBattleSpeedState::Speeding) {
        // The server's time is read once per start; from then on the ticks alone count down.
        m_RemainingTime = GetModule<BattleModule>().GetBattleSpeedEndTime() - GetModule<UserInfoModule>().ServerTime();
        Countdown();
    } else {
        m_TxtM_Speed->SetText(Localize(LanguageKey::UIFight_SpeedRate, kSpeedRate));
    }
}

// Draws the time left, then arms a single tick. Starting from 2 it shows 2, then 1, and at 0
// SetState asks the module again instead of drawing a zero.
void SpeedUp::Countdown()
{
    m_TxtM_Speed->SetText(TimeUtils::ToTimeString(static_cast<double>(m_RemainingTime), TimeUtils::kMinutesToSeconds));
    m_Timer = GameEntry::Timer().AddOnceTimer(this, kCountdownStep, [this] {
        // This timer has fired, so its id is forgotten before SetState or a close could try to
        // cancel it.
        m_Timer = -1;
        if (--m_RemainingTime > 0) {
            Countdown();
        } else {
            SetState();
        }
    });
}

void SpeedUp::OnClick()
{
    if (!GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::FightSpeed, true)) {
        return;
    }
    switch (GetModule<BattleModule>().GetBattleSpeedState()) {
    case EBattleSpeedState::Allow: UIExtension::OpenUIForm(UIFormId::UIFight_SpeedUpForm); break;
    case EBattleSpeedState::Speeding: UIHelper::Toast(LanguageKey::UIFight_Speeding, true); break;
    case EBattleSpeedState::TimeLimit: UIHelper::Toast(LanguageKey::UIFight_SpeedTimeOut, true); break;
    }
}

} // namespace Vantor
