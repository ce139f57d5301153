#pragma once

#include "Engine/Core/Math.h"
#include "Framework/Fsm/Fsm.h"
#include "HotfixBusiness/Battle/BattleCtrl.h"
#include "HotfixBusiness/Battle/BattleEnums.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class UIFight_HUDUIForm;

// One battle, the main line or a dungeon run: its rows, entity groups, controllers and state machine.
// Once created it goes on whether or not it is entered.
class IBattleMgr : public Object {
public:
    // Each does nothing where it has been done already.
    void CreateBattle(EBattleMode battleMode);
    void EnterBattle();
    void LeaveBattle();
    void DestroyBattle();

    void UpdateBattle();
    void LateUpdateBattle();
    // Reads the rows of the level or step anew.
    virtual void SetBattleCfgData() = 0;

    virtual bool BattleMainIsMaxProgress() const = 0;
    // The only states in which targets are sought, monsters spawn and the clock runs.
    bool IsFight() const { return BattleState == EBattleState::Fight || BattleState == EBattleState::BossFight; }
    bool IsFightBoss() const
    {
        return BattleState == EBattleState::BossTransition || BattleState == EBattleState::BossFight;
    }

    // Empty when the battle has no such controller.
    template <std::derived_from<BattleCtrl> T>
    Ref<T> GetModule() const
    {
        return Controllers.GetModule<T>();
    }

    bool AllCtrlComplete() const { return std::ranges::all_of(Controllers.AllModule(), &BattleCtrl::CreateComplte); }

    EBattleMode BattleMode = EBattleMode::None;
    EBattleState BattleState = EBattleState::None;
    Ref<Fsm<IBattleMgr>> BattleFsm;
    Vec3 BattlePosOffset{0};
    cfg::RowPtr<cfg::Battle_Main> BattleMainCfg;       // none in a dungeon
    cfg::RowPtr<cfg::Battle_Dungeon> BattleDungeonCfg; // none in the main line
    cfg::RowPtr<cfg::Map_Type> MapTypeCfg;
    Ref<UIFight_HUDUIForm> HuduiForm;
    int BossEntityId = 0; // reserved for the boss of the running boss group
    bool IsCreate = false;
    bool IsEnter = false; // it is the battle on the screen
    BattleCtrlMgr Controllers{*this};

    std::string EntityGroupRole;   // ships, turrets, monsters and the camera's focus
    std::string EntityGroupBullet; // bullets and warning areas
    std::string EntityGroupEffect; // effects and the figures of heroes
    std::string EntityGroupMap;

protected:
    // `prefix` begins the names of the entity groups, whose roots stand at `origin`.
    IBattleMgr(const std::string& prefix, Vec3 origin, int mapGroupPriority);

private:
    // Makes BattleFsm and enters its first state.
    virtual void StartFsm() = 0;

    void AddEntityGroups() const;
    void AddControllers();

    Vec3 m_Origin;
    int m_MapGroupPriority;
};

} // namespace Vantor
