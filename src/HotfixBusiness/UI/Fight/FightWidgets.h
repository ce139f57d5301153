#pragma once

#include "Bindings/BattleProgress.h"
#include "Bindings/BossInfo.h"
#include "Bindings/FightTime.h"
#include "HotfixBusiness/Battle/Attributes/BattleAttributes.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

class MonsterEntity;
struct BattleMainProgressChangeEventArgs;

// The level's title and progress bar, or the button that calls its boss; in a dungeon the title and the waves.
class BattleProgress final : public BattleProgressBindings<UISubView> {
public:
    // The width over which the marks of the waves are spread.
    static constexpr int PROGRESS_WIDTH = 255;

    void OnInit(const UserData& userData) override;
    void SetNormalBattleState();
    void SetDungeonBattleState();
    void SetDungeonFill(float fill) { m_Img_DungeonProgress->SetFillAmount(fill); }

private:
    void OnRegisterEvent() override;
    void OnProgressChange(const BattleMainProgressChangeEventArgs& e);
    void SetNormalFill(Seconds duration);
    void OnBattleBoss();
};

// The boss's name and health, with a trailing bar that shows what the last blow took.
class BossInfo final : public BossInfoBindings<UIBehaviour> {
public:
    void OnInit();
    void OnOpen();
    void OnClose();

    void SetDefaultInfo();
    void SetBattleBossState();
    void SetDungeonDefaultInfo();
    void SetDungeonBossEntity();
    void ClearBossMonster();

    // The health that it shows, as new, old and maximum hit points.
    void OnHpChange(double hp, double previous, double maxHp);

private:
    void Bind(MonsterEntity& monster);
    void ResetFills();

    Ref<MonsterEntity> m_MonsterEntity;
    Ref<BattleAttributes> m_BoundAttributes;
    bool m_IsInit = false;
};

// What is left of the boss fight's or the dungeon run's time, redrawn once a second.
class FightTime final : public FightTimeBindings<UISubView> {
public:
    void OnClose(bool isShutdown, const UserData& userData) override;
    // Starts the refresh anew; it ends by itself while no battle is entered.
    void UpdateHpAndTime();

private:
    int m_Timer = -1;
};

// The place of a chat that the game does not have.
class ChatInfo final : public UISubView {};

// Titles of a dungeon's step, as its rule names it; empty without the rule.
std::string DungeonTitle(const cfg::Battle_Dungeon& level);

} // namespace Vantor
