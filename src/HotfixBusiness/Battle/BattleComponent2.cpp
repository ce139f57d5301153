/*
 * Creates, enters, leaves and destroys the main line and dungeon battles, and passes each frame on
 * to both. Which battle is entered is kept apart from which exist, so a battle is updated whether
 * entered or not. Entering and leaving also fire an event with the mode.
 */
#include "HotfixBusiness/Battle/BattleComponent2.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Battle/Flow/DungeonBattleMgr.h"
#include "HotfixBusiness/Battle/Flow/NormalBattleMgr.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

VANTOR_CLASS(BattleComponent2);

Ref<IBattleMgr> BattleComponent2::GetBattle(EBattleMode battleMode) const
{
    switch (battleMode) {
    case EBattleMode::Normal: return NormalBattle();
    case EBattleMode::Dungeon: return DungeonBattle();
    // EBattleMode::None ends here, so GetEnterMgr is empty when nothing is entered.
    default: return nullptr;
    }
}

void BattleComponent2::CreateBattle(EBattleMode battleMode)
{
    // A second call for the main line falls through both branches and does nothing.
    if (battleMode == EBattleMode::Normal && !m_NormalBattle) {
        CreateNormalBattle();
    } else if (battleMode == EBattleMode::Dungeon) {
        CreateDungeonBattle();
    }
}

void BattleComponent2::CreateNormalBattle()
{
    m_NormalBattle = std::make_shared<NormalBattleMgr>();
    m_NormalBattle->CreateBattle(EBattleMode::Normal);
    GetModule<BattleModule>().BattleMainBeginRequest();
}

void BattleComponent2::CreateDungeonBattle()
{
    // A run that was never entered has not been destroyed, and still holds its entities and its machine's name.
    DestroyBattle(EBattleMode::Dungeon);
    // The old run is handed over for release at the end of the frame, so code still working with
    // it in this frame keeps a live object. The new one is in place before its CreateBattle runs
    // and can be found through DungeonBattle().
    App().ReleaseAtEndOfFrame(std::exchange(m_DungeonBattle, std::make_shared<DungeonBattleMgr>()));
    m_DungeonBattle->CreateBattle(EBattleMode::Dungeon);
    if (m_NormalBattle) {
        // This steps the main line's manager out directly; m_EnterMode is left unchanged and no
        // event is fired.
        m_NormalBattle->LeaveBattle();
    }
}

void BattleComponent2::EnterBattle(EBattleMode battleMode)
{
    // The mode is stored before the battle is entered, so EnterMode() already gives the new one
    // inside EnterBattle. Entering the current mode again ends here. A mode without a battle is
    // still stored and reported.
    if (std::exchange(m_EnterMode, battleMode) == battleMode) {
        return;
    }
    if (const Ref<IBattleMgr> battle = GetBattle(battleMode)) {
        battle->EnterBattle();
    }
    GameEntry::Event().Fire(BattleEnterModeChangeEventArgs::Create(true, battleMode));
}

void BattleComponent2::LeaveBattle(EBattleMode battleMode)
{
    if (battleMode != m_EnterMode) {
        return;
    }
    if (const Ref<IBattleMgr> battle = GetBattle(battleMode)) {
        battle->LeaveBattle();
    }
    GameEntry::Event().Fire(BattleEnterModeChangeEventArgs::Create(false, battleMode));
    // Cleared last, so EnterMode() still names this battle while its LeaveBattle runs.
    m_EnterMode = EBattleMode::None;
}

void BattleComponent2::DestroyBattle(EBattleMode battleMode)
{
    if (const Ref<IBattleMgr> battle = GetBattle(battleMode)) {
        battle->DestroyBattle();
    }
}

void BattleComponent2::OnFrame()
{
    // Both references are taken before the first update. A dungeon created during the main line's
    // update therefore gets its first UpdateBattle in the next frame.
    for (const Ref<IBattleMgr>& battle : {NormalBattle(), DungeonBattle()}) {
        if (battle) {
            battle->UpdateBattle();
        }
    }
}

void BattleComponent2::OnLateFrame()
{
    for (const Ref<IBattleMgr>& battle : {NormalBattle(), DungeonBattle()}) {
        if (battle) {
            battle->LateUpdateBattle();
        }
    }
}

} // namespace Vantor
