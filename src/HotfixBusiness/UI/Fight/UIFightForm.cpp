/*
 * Lays out the battle screen for the entered mode and turns the player's input into events. OnOpen
 * calls both the normal and the dungeon layout; each checks the mode and its battle and leaves if
 * it is not meant, so at most one takes effect. Later changes come in through the boss and failure
 * events or through the public methods. The form also passes init, open and close on to the boss
 * panel and the speed-up button, and reports the stick on every update.
 */
#include "HotfixBusiness/UI/Fight/UIFightForm.h"

#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/SkillBar.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr Seconds kMainFade = 0.5s;
constexpr float kSkillHeroNormalY = 298;
constexpr float kSkillHeroDungeonY = 0;
constexpr int kDeveloperKills = 10;
constexpr int kCommonSort = 2;

} // namespace

VANTOR_CLASS(UIFightForm);

Ref<UIFightForm> UIFightForm::Find()
{
    return UIExtension::GetUIForm<UIFightForm>(UIFormId::UIFightForm);
}

void UIFightForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // The node may be absent, which is why the users of m_MainCanvasGroup test it first.
    if (const Ref<Node> main = GetNode().Find("Main")) {
        m_MainCanvasGroup = main->Get<CanvasGroup>();
    }
    m_Btn_Return->onClick.Add(this, &UIFightForm::OnReturn);
    m_BossInfo_Item->OnInit();
    m_SpeedUp_Btn->OnInit();
    // The developer buttons get their handlers only when this holds; otherwise their panel is
    // hidden and they stay unconnected.
    const bool isGM = VantorSettingsUtils::IsGM();
    m_Rect_GM->SetActive(isGM);
    if (isGM) {
        m_Btn_PlayerDead->onClick.Add(this, &UIFightForm::OnPlayerDead);
        m_Btn_AddProgress->onClick.Add(this, &UIFightForm::OnAddProgress);
    }
}

void UIFightForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<BattleMainBossCreatedEventArgs>(this, &UIFightForm::SetNormalBattleUI);
    GameEntry::Event().Subscribe<BattleMainFailEventArgs>(this, &UIFightForm::OnBattleMainFail);
}

void UIFightForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    UIHelper::DoFadeForm(this, 0, 1, kFadeSeconds);
    // A close during a level change's fade leaves the controls hidden for the next opening.
    if (m_MainCanvasGroup) {
        // A fade still running would write over the alpha set below, so it is stopped first.
        Tweens::Kill(m_MainCanvasGroup);
        m_MainCanvasGroup->SetActive(true);
        m_MainCanvasGroup->SetAlpha(1);
    }
    m_BossInfo_Item->OnOpen();
    m_SpeedUp_Btn->OnOpen();
    SetPos();
    SetNormalBattleUI();
    SetDungeonBattleUI();
}

void UIFightForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    const Vec2 direction = m_Joystick_Main->GetDirect();
    // The stick's y becomes z, as movement lies in the x-z plane: a push of (0, 1) turns into (0,
    // 0, 1).
    movement = {direction.x, 0, direction.y};
    // Fired on every update, whether or not the direction has changed.
    GameEntry::Event().Fire(PlayerMoveEventArgs::Create(movement));
}

void UIFightForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_BossInfo_Item->OnClose();
    m_SpeedUp_Btn->OnClose();
}

void UIFightForm::SetPos()
{
    switch (GameEntryBusiness::Battle2().EnterMode()) {
    case EBattleMode::Normal: m_Rect_SkillHero->SetAnchoredPosition({0, kSkillHeroNormalY}); break;
    case EBattleMode::Dungeon: m_Rect_SkillHero->SetAnchoredPosition({0, kSkillHeroDungeonY}); break;
    default: break;
    }
}

// Can be called at any time, since it changes nothing unless a normal battle is entered and
// exists. It runs at opening and again when the level's boss is created, and IsFightBoss then
// picks between the clock with the boss panel and the progress bar.
void UIFightForm::SetNormalBattleUI()
{
    BattleComponent2& battles = GameEntryBusiness::Battle2();
    const Ref<IBattleMgr> battle = battles.NormalBattle();
    if (battles.EnterMode() != EBattleMode::Normal || !battle) {
        return;
    }
    m_SpeedUp_Btn->SetActive(true);
    m_SkillBox_Item->SetActive(true);
    m_Btn_Return->SetActive(false);
    m_Btn_Jump->SetActive(false);
    m_Rect_Bg->SetActive(false);
    if (battle->IsFightBoss()) {
        m_BattleProgress_Item->SetActive(false);
        m_FightTime_Item->SetActive(true);
        m_BossInfo_Item->SetActive(true);
        m_FightTime_Item->UpdateHpAndTime();
        m_BossInfo_Item->SetBattleBossState();
    } else {
        m_BossInfo_Item->SetActive(false);
        m_FightTime_Item->SetActive(false);
        m_BattleProgress_Item->SetActive(true);
        m_BattleProgress_Item->SetNormalBattleState();
    }
}

void UIFightForm::SetDungeonBattleUI()
{
    BattleComponent2& battles = GameEntryBusiness::Battle2();
    const Ref<IBattleMgr> battle = battles.DungeonBattle();
    if (battles.EnterMode() != EBattleMode::Dungeon || !battle) {
        return;
    }
    m_SpeedUp_Btn->SetActive(false);
    m_Btn_Jump->SetActive(false);
    m_ChatInfo_Item->SetActive(false);
    m_FightTime_Item->SetActive(true);
    m_Btn_Return->SetActive(true);
    m_Rect_Bg->SetActive(true);
    m_SkillBox_Item->SetActive(true);
    m_FightTime_Item->UpdateHpAndTime();
    m_BattleProgress_Item->SetDungeonBattleState();
    // The run is drawn as standing at its first wave. A dungeon with a single monster group
    // therefore starts with the boss panel.
    if (battle->BattleDungeonCfg) {
        SetDungeonProgress(1, static_cast<int>(battle->BattleDungeonCfg->MonsterGroup.size()));
    }
}

// Waves count from 1, and the last one shows the boss panel in place of the progress. Before that
// the bar shows the waves already finished: wave 3 of 5 fills (3 - 1) / 5 = 0.4. With no waves at
// all the fill is 0, which avoids a division by zero.
void UIFightForm::SetDungeonProgress(int curWave, int maxWave)
{
    if (curWave == maxWave) {
        m_BossInfo_Item->SetActive(true);
        m_BattleProgress_Item->SetActive(false);
        m_BossInfo_Item->SetDungeonDefaultInfo();
    } else {
        m_BossInfo_Item->SetActive(false);
        m_BattleProgress_Item->SetActive(true);
        m_BattleProgress_Item->SetDungeonFill(
            maxWave > 0 ? static_cast<float>(curWave - 1) / static_cast<float>(maxWave) : 0);
    }
}

void UIFightForm::OnBattleBoss()
{
    m_BattleProgress_Item->SetActive(false);
    m_BossInfo_Item->SetActive(true);
    // The defaults go in before the event is fired, so that whatever the event sets off can
    // replace them and is not overwritten by them.
    m_BossInfo_Item->SetDefaultInfo();
    GameEntry::Event().Fire(BattleMainChallengeBossEventArgs::Create());
}

void UIFightForm::DoFade(float val)
{
    if (!m_MainCanvasGroup) {
        return;
    }
    // The newest call wins: an earlier fade is stopped so that two do not pull the alpha in
    // different directions.
    Tweens::Kill(m_MainCanvasGroup);
    // The node may have been switched off by an earlier fade to 0, and a fade-in on it would not
    // be seen.
    if (val != 0) {
        m_MainCanvasGroup->SetActive(true);
    }
    Tweens::Fade(m_MainCanvasGroup, val, kMainFade).OnComplete(this, [this, val] {
        // Compares the requested target, not the animated alpha, so the exact test against 0
        // holds.
        if (val == 0) {
            m_MainCanvasGroup->SetActive(false);
        }
    });
}

// Sets the panels directly instead of calling SetNormalBattleUI, so the way back to the progress
// bar does not depend on what IsFightBoss says at the moment of failure. A dungeon run is left
// alone.
void UIFightForm::OnBattleMainFail()
{
    if (GameEntryBusiness::Battle2().EnterMode() != EBattleMode::Normal) {
        return;
    }
    m_BossInfo_Item->ClearBossMonster();
    m_BossInfo_Item->SetActive(false);
    m_FightTime_Item->SetActive(false);
    m_BattleProgress_Item->SetActive(true);
    m_BattleProgress_Item->SetNormalBattleState();
}

// Nothing is left on the click itself; the exit event is fired only from the prompt's sure button.
void UIFightForm::OnReturn()
{
    UIHelper::ShowPrompt({
        .Message = Localize(LanguageKey::UIDungeon_Text09),
        .Mode = PromptArgs::kSureAndCancel,
        .OnSureAction = [] { GameEntry::Event().Fire(BattleDungeonExitEventArgs::Create()); },
    });
}

void UIFightForm::OnPlayerDead()
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().GetEnterMgr();
    if (!battle || !battle->IsFight()) {
        return;
    }
    // The blow equals the ship's final maximum health, whatever it has left.
    if (const Ref<PlayerShipEntity> ship = battle->GetModule<RoleCtrl>()->GetPlayerShipEntity()) {
        ship->Damage(ship->BattleAttributeData()->FinalMaxHp());
    }
}

void UIFightForm::OnAddProgress()
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().GetEnterMgr();
    // Progress by kills belongs to the main line, so a dungeon run is refused even while it is
    // being fought.
    if (!battle || battle->BattleMode != EBattleMode::Normal || !battle->IsFight()) {
        return;
    }
    // Reports the kills straight to the drop controller, one call each, without touching a monster
    // entity here.
    for (int i = 0; i < kDeveloperKills; ++i) {
        battle->GetModule<DropCtrl>()->KillMonster(0, Vec3(0), kCommonSort);
    }
}

} // namespace Vantor
