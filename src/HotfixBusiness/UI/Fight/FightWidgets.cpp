/*
 * Draws the state of a battle: level progress, the boss's health and the time left. The widgets
 * own none of that state; they read it from the battle managers, the user's counters and the
 * tables whenever they are told to redraw. Between redraws, progress follows a game event, health
 * follows a listener on the boss's attributes, and the clock follows a timer that renews itself.
 * Where the battle or a table row is missing, the methods return early or skip that part, so
 * callers need not check first. Listeners and timers must be dropped when a widget closes.
 */
#include "HotfixBusiness/UI/Fight/FightWidgets.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Fight/UIFightForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

namespace Vantor {
namespace {

constexpr Seconds kProgressTween = 0.1s;
constexpr Seconds kHpFadeTween = 0.2s;
constexpr Milliseconds kTimeRefresh = 1000ms;

Ref<IBattleMgr> EnteredBattle(EBattleMode mode)
{
    // Gives the manager only while the asked mode is the entered one, so a dungeon lookup made
    // during the main line yields null and not the main line's boss.
    BattleComponent2& battles = GameEntryBusiness::Battle2();
    return battles.EnterMode() == mode ? battles.GetEnterMgr() : nullptr;
}

cfg::RowPtr<cfg::Battle_DungeonRule> RuleOf(const cfg::Battle_Dungeon& level)
{
    return GameEntry::Tables().TbBattle_DungeonRule().GetOrDefault(level.DungeonRule);
}

// The name of the first monster of the level's boss group, if the rows give one.
std::optional<std::string> BossName(const cfg::Battle_Main& level)
{
    // Zero or less means that the level has no boss; SetNormalBattleState uses the same test. Each
    // later step may also come up empty, and then the caller gets no name.
    if (level.BossType <= 0) {
        return std::nullopt;
    }
    const auto group = GameEntry::Tables().TbMap_Monster().GetOrDefault(level.BossType);
    if (!group || group->MonsterList.empty()) {
        return std::nullopt;
    }
    const auto shape = GameEntry::Tables().TbMonster_Shape().GetOrDefault(group->MonsterList.front().MonsterType);
    return shape ? std::optional(Localize(shape->MonsterName)) : std::nullopt;
}

} // namespace

std::string DungeonTitle(const cfg::Battle_Dungeon& level)
{
    const auto rule = RuleOf(level);
    return rule ? Localize(rule->Name) + "-" + Localize(LanguageKey::UIDungeon_Text13, level.Step) : std::string();
}

// ---- BattleProgress

VANTOR_CLASS(BattleProgress);

void BattleProgress::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Btn_BattleBoss->onClick.Add(this, &BattleProgress::OnBattleBoss);
}

void BattleProgress::OnRegisterEvent()
{
    GameEntry::Event().Subscribe(this, &BattleProgress::OnProgressChange);
}

void BattleProgress::OnProgressChange(const BattleMainProgressChangeEventArgs&)
{
    // The event concerns the main line's counter, so it must not touch the bar while another mode
    // is entered.
    if (GameEntryBusiness::Battle2().EnterMode() == EBattleMode::Normal) {
        SetNormalFill(kProgressTween);
    }
}

void BattleProgress::OnBattleBoss()
{
    if (const Ref<UIFightForm> form = UIFightForm::Find()) {
        form->OnBattleBoss();
    }
}

void BattleProgress::SetNormalBattleState()
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
    if (!battle || !battle->BattleMainCfg) {
        return;
    }
    const cfg::Battle_Main& level = *battle->BattleMainCfg;
    m_Rect_DungeonProgress->SetActive(false);
    m_TxtM_Level->SetText(Format("{0}-{1}", level.Id, Localize(level.Name)));
    // The boss button replaces the bar only when progress is full and the level has a boss. A full
    // level without a boss keeps showing its bar.
    const bool bossReady = battle->BattleMainIsMaxProgress() && level.BossType > 0;
    m_Rect_NormalProgress->SetActive(!bossReady);
    m_Rect_BattleBoss->SetActive(bossReady);
    if (!bossReady) {
        // Entering the state sets the bar at once; only later progress events let it glide.
        SetNormalFill(0s);
    }
}

void BattleProgress::SetNormalFill(Seconds duration)
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
    // A level with no monster count would make the division below one by zero, so the bar is left
    // as it is.
    if (!battle || !battle->BattleMainCfg || battle->BattleMainCfg->MonsNumber <= 0) {
        return;
    }
    const auto progress =
        static_cast<float>(GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainProgress));
    // With 30 defeated out of a MonsNumber of 40 the fill is 0.75.
    const float fill = progress / static_cast<float>(battle->BattleMainCfg->MonsNumber);
    // An earlier tween may still be running and would go on writing its own fill over the new one,
    // so it is stopped in both cases.
    Tweens::Kill(m_Img_Progress);
    if (duration > 0s) {
        Tweens::Fill(m_Img_Progress, fill, duration);
    } else {
        m_Img_Progress->SetFillAmount(fill);
    }
}

void BattleProgress::SetDungeonBattleState()
{
    // The panels are switched before the battle is checked, so the main line's bar and boss button
    // disappear even when the dungeon has no row to show.
    m_Rect_NormalProgress->SetActive(false);
    m_Rect_BattleBoss->SetActive(false);
    m_Rect_DungeonProgress->SetActive(true);
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().DungeonBattle();
    if (!battle || !battle->BattleDungeonCfg || !RuleOf(*battle->BattleDungeonCfg)) {
        return;
    }
    const cfg::Battle_Dungeon& level = *battle->BattleDungeonCfg;
    m_TxtM_Level->SetText(DungeonTitle(level));
    // A run starts with an empty bar; SetDungeonFill moves it from here on.
    m_Img_DungeonProgress->SetFillAmount(0);
    const int groups = static_cast<int>(level.MonsterGroup.size());
    if (groups < 2) {
        return;
    }
    const RectNode& marks = *m_Rect_DungeonWave;
    for (int i = 0; i < marks.ChildCount(); ++i) {
        const Ref<RectNode> mark = marks.Child(i).As<RectNode>();
        // Marks stand on the borders between groups, so n groups need n - 1 of them, and the spare
        // nodes are hidden.
        const bool isShown = i < groups - 1;
        mark->SetActive(isShown);
        if (isShown) {
            // The step is a whole number, as both operands are integers: 4 groups give 255 / 4 =
            // 63, so the marks stand at 63, 126 and 189. The conversion to float comes after the
            // multiplication and does not bring the remainder back.
            mark->SetAnchoredPosition({static_cast<float>((i + 1) * (PROGRESS_WIDTH / groups)), 0});
        }
    }
}

// ---- BossInfo

VANTOR_CLASS(BossInfo);

void BossInfo::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
    }
}

void BossInfo::OnOpen()
{
    GameEntry::Event().Subscribe<BattleDungeonBossCreatedEventArgs>(this, &BossInfo::SetDungeonBossEntity);
    // The boss may have been created before this view subscribed, and that event will not come
    // again, so the current boss is looked up at once. Without one the call does nothing.
    SetDungeonBossEntity();
}

void BossInfo::OnClose()
{
    GameEntry::Event().UnsubscribeAll(this);
    // The attributes can outlive this view, so its listener is taken off them here.
    ClearBossMonster();
    Tweens::Kill(m_Img_HpFade);
}

void BossInfo::ResetFills()
{
    // A trailing tween left from the last blow would pull the bar down again after it is filled.
    Tweens::Kill(m_Img_HpFade);
    m_Img_HpFade->SetFillAmount(1);
    m_Img_HpProgress->SetFillAmount(1);
    m_TxtM_HpProgress->SetText("100%");
}

void BossInfo::SetDefaultInfo()
{
    // Used without a boss entity, so the name comes from the level's table rows and the health is
    // simply shown as full.
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
    if (battle && battle->BattleMainCfg) {
        if (const auto name = BossName(*battle->BattleMainCfg)) {
            m_TxtM_Name->SetText(*name);
        }
    }
    ResetFills();
}

void BossInfo::SetBattleBossState()
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
    if (!battle) {
        return;
    }
    // Entity numbers start at 1 here; anything lower means that there is no boss, so the bar is
    // hidden and the old boss let go.
    if (battle->BossEntityId < 1) {
        SetActive(false);
        ClearBossMonster();
        return;
    }
    const Ref<EntityLogic> entity = GameEntry::Entity().GetEntity<EntityLogic>(battle->BossEntityId);
    // A number without an entity behind it leaves the view as it stands, neither shown nor hidden.
    if (!entity) {
        return;
    }
    if (const Ref<MonsterEntity> monster = entity.As<MonsterEntity>()) {
        Bind(*monster);
        m_TxtM_Name->SetText(Localize(monster->Shape().MonsterName));
    }
    SetActive(true);
}

void BossInfo::SetDungeonDefaultInfo()
{
    ResetFills();
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().DungeonBattle();
    if (battle && battle->BattleDungeonCfg && RuleOf(*battle->BattleDungeonCfg)) {
        m_TxtM_Name->SetText(DungeonTitle(*battle->BattleDungeonCfg));
    }
}

void BossInfo::SetDungeonBossEntity()
{
    const Ref<IBattleMgr> battle = EnteredBattle(EBattleMode::Dungeon);
    if (!battle || battle->BossEntityId < 1) {
        return;
    }
    if (const Ref<MonsterEntity> monster = GameEntry::Entity().GetEntity<MonsterEntity>(battle->BossEntityId)) {
        // Binds the health alone. The name is not touched, so a title set by SetDungeonDefaultInfo
        // stays.
        Bind(*monster);
    }
}

void BossInfo::Bind(MonsterEntity& monster)
{
    // A second binding would draw two bosses' blows into one bar.
    ClearBossMonster();
    const Ref<BattleAttributes> attributes = monster.BattleAttributeData();
    if (!attributes) {
        return;
    }
    m_MonsterEntity = monster;
    // Kept beside the monster so that ClearBossMonster can remove the listener from the very
    // object it was added to, without asking the monster again.
    m_BoundAttributes = attributes;
    attributes->OnHpChange.Add(this, &BossInfo::OnHpChange);
    // The listener hears only later changes, so the current health is drawn once by hand. Old and
    // new are the same value, and the handler ignores the old one anyway.
    OnHpChange(attributes->Hp(), attributes->Hp(), attributes->FinalMaxHp());
}

void BossInfo::ClearBossMonster()
{
    // A boss that has been hidden has released its attributes, and with them this listener.
    if (m_BoundAttributes) {
        m_BoundAttributes->OnHpChange.Remove(this, &BossInfo::OnHpChange);
    }
    m_BoundAttributes = nullptr;
    m_MonsterEntity = nullptr;
}

void BossInfo::OnHpChange(double hp, double, double maxHp)
{
    // With 500 of 1000 hit points the ratio is 0.5 and the text reads 50%. A maximum of zero gives
    // an empty bar instead of a division by zero.
    const auto ratio = maxHp > 0 ? static_cast<float>(hp / maxHp) : 0.0f;
    // Compared before the front bar is moved; afterwards its fill would equal the ratio and no
    // loss would ever be seen. The comparison uses the bar shown, not the old hit points passed
    // in.
    const bool isLoss = m_Img_HpProgress->FillAmount() > ratio;
    m_Img_HpProgress->SetFillAmount(ratio);
    // The cast cuts off the fraction, so a ratio of 0.999 reads 99%, and a boss with very little
    // health left can read 0%.
    m_TxtM_HpProgress->SetText(Format("{0}%", static_cast<int>(ratio * 100)));
    // Only a loss moves the trailing bar. The front bar drops at once, while this one slides down
    // to the same ratio, and the gap between them is what the blow took.
    if (isLoss) {
        Tweens::Kill(m_Img_HpFade);
        Tweens::Fill(m_Img_HpFade, ratio, kHpFadeTween);
    }
}

// ---- FightTime

VANTOR_CLASS(FightTime);

void FightTime::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    // The pending refresh would otherwise go on redrawing and renewing itself after the view has
    // closed.
    GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
}

void FightTime::UpdateHpAndTime()
{
    // Dropping the pending timer first keeps a single chain of refreshes, however often this is
    // called from outside.
    GameEntry::Timer().CancelTimer(std::exchange(m_Timer, -1));
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().GetEnterMgr();
    const Ref<TimeCtrl> clock = battle ? battle->GetModule<TimeCtrl>() : nullptr;
    // Returning before a new timer is set is what ends the chain, so this has to be called again
    // once a battle with a clock is entered.
    if (!clock) {
        return;
    }
    // Counted in milliseconds. The text drops the started second, so 65400 is shown as 65 seconds'
    // worth, while the bar uses the full value.
    const int remaining = clock->BattleRemainingTime();
    m_TxtM_TimeProgress->SetText(TimeUtils::ToTimeString(remaining / 1000, TimeUtils::kMinutesToSeconds));
    m_Img_TimeProgress->SetFillAmount(
        clock->BattleMaxTine() > 0 ? static_cast<float>(remaining) / static_cast<float>(clock->BattleMaxTine()) : 0);
    // A one-time timer that calls this method again. Each round reads the battle's clock afresh,
    // so a late timer does not add up to a wrong time.
    m_Timer = GameEntry::Timer().AddOnceTimer(this, kTimeRefresh, [this] { UpdateHpAndTime(); });
}

VANTOR_CLASS(ChatInfo);

} // namespace Vantor
