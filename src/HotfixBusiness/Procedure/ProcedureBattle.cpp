/*
 * Runs a visit to the main battle. Entering it opens the fight and main forms and subscribes to
 * the two events that end the visit. A request for home covers the scene and starts a camera move,
 * and the scene changes only when that move ends; a request for a dungeon is handled by the base
 * class. Leaving closes the forms and leaves the battle without destroying it.
 */
#include "HotfixBusiness/Procedure/ProcedureBattle.h"

#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kBattleMusic = 1003;

constexpr float kArrivalSeconds = 0.5f;
constexpr float kDepartureSeconds = 1;

} // namespace

VANTOR_GAME_PROCEDURE(ProcedureBattle);

void ProcedureBattle::OnEnter(ProcedureFsm& fsm)
{
    SceneProcedure::OnEnter(fsm);
    GameEntryBusiness::Battle2().EnterBattle(EBattleMode::Normal);
    UIExtension::OpenUIForm(UIFormId::UIFightForm);
    OpenMainForm();
    GameEntry::Event().Subscribe<EnterHomeEventArgs>(this, &ProcedureBattle::OnEnterHomeEventArgs);
    GameEntry::Event().Subscribe<EnterBattleDungeonEventArgs>(this, &ProcedureBattle::OnEnterBattleDungeonEventArgs);
    GetModule<MainModule>().ChangeFollowOffset(true, 0);
    GetModule<MainModule>().SetLastScene(ProcedureEnum::ProcedureBattle);
    // After a loading view there is no curtain movement to continue, so the camera stays as it is.
    if (CameThroughCurtain()) {
        GameEntry::Camera().BackToBattle(kArrivalSeconds);
    }
    Announce(kBattleMusic);
}

void ProcedureBattle::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    SceneProcedure::OnLeave(fsm, isShutdown);
    if (!isShutdown) {
        GuideManager::Instance().OnBattleLeft();
    }
    UIExtension::CloseUIForm(UIFormId::UIFightForm);
    UIExtension::CloseUIForm(UIFormId::UIMainForm);
    GameEntryBusiness::Battle2().LeaveBattle(EBattleMode::Normal);
}

void ProcedureBattle::OnEnterHomeEventArgs()
{
    // The departure lasts a second, and a second request within it finds the switch taken and is
    // dropped.
    if (BeginSwitch()) {
        CoverScene(LoadingType::DownCurtain);
        // The callback captures this, so WhileAlive ties it to the life of the procedure.
        GameEntry::Camera().BattleToHome(kDepartureSeconds, WhileAlive(this, [this] { ChangeStateToHome(); }));
    }
}

void ProcedureBattle::ChangeStateToHome()
{
    ChangeSceneTo(ProcedureEnum::ProcedureHome, LoadingType::DownCurtain);
}

} // namespace Vantor
