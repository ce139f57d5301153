/*
 * Runs one dungeon visit: entering remembers the scene it was started from, and the event that the
 * dungeon is destroyed leads back there behind the loading view.
 */
#include "HotfixBusiness/Procedure/ProcedureDungeon.h"

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kDungeonMusic = 1004;

} // namespace

VANTOR_GAME_PROCEDURE(ProcedureDungeon);

void ProcedureDungeon::OnEnter(ProcedureFsm& fsm)
{
    SceneProcedure::OnEnter(fsm);
    // Kept in a member, so that the way back does not depend on what the state machine's data
    // holds by the end of the run.
    m_BeforeProcedure = ProcedureInData(fsm, Constant::Scene::BeforeProcedure);
    GameEntryBusiness::Battle2().EnterBattle(EBattleMode::Dungeon);
    UIExtension::OpenUIForm(UIFormId::UIFightForm);
    GameEntry::Event().Subscribe<BattleDungeonDestroyEventArgs>(this,
                                                                &ProcedureDungeon::OnBattleDungeonDestroyEventArgs);
    Announce(kDungeonMusic);
}

void ProcedureDungeon::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    SceneProcedure::OnLeave(fsm, isShutdown);
    UIExtension::CloseUIForm(UIFormId::UIFightForm);
    GameEntryBusiness::Battle2().LeaveBattle(EBattleMode::Dungeon);
    // The main battle is only left, but a dungeon is also destroyed, after it has been left, so
    // the next run starts with a new one.
    GameEntryBusiness::Battle2().DestroyBattle(EBattleMode::Dungeon);
}

void ProcedureDungeon::OnBattleDungeonDestroyEventArgs()
{
    ChangeSceneTo(m_BeforeProcedure, LoadingType::LoadingView);
}

} // namespace Vantor
