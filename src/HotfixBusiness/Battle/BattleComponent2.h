#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"

namespace Vantor {

// Owns the two battles, the main line and the latest dungeon run, and drives them every frame.
class BattleComponent2 final : public FrameworkComponent {
public:
    void Init() { m_IsInit = true; }

    // Empty until created. The main line lasts for the run; a dungeon is kept, destroyed, until the next replaces it.
    Ref<IBattleMgr> NormalBattle() const { return m_NormalBattle.get(); }
    Ref<IBattleMgr> DungeonBattle() const { return m_DungeonBattle.get(); }
    Ref<IBattleMgr> GetBattle(EBattleMode battleMode) const;

    // The battle on the screen.
    EBattleMode EnterMode() const { return m_EnterMode; }
    Ref<IBattleMgr> GetEnterMgr() const { return GetBattle(m_EnterMode); }

    // The main line is created once, a dungeon anew at every call.
    void CreateBattle(EBattleMode battleMode);
    // Does not leave the battle entered before.
    void EnterBattle(EBattleMode battleMode);
    // Does nothing unless that is the entered one.
    void LeaveBattle(EBattleMode battleMode);
    void DestroyBattle(EBattleMode battleMode);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void CreateNormalBattle();
    void CreateDungeonBattle();

    std::shared_ptr<IBattleMgr> m_NormalBattle;
    std::shared_ptr<IBattleMgr> m_DungeonBattle;
    EBattleMode m_EnterMode = EBattleMode::None;
    bool m_IsInit = false;
};

} // namespace Vantor
