#include "HotfixBusiness/Procedure/ProcedureLogin.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

VANTOR_GAME_PROCEDURE(ProcedureLogin);

void ProcedureLogin::OnEnter(ProcedureFsm& fsm)
{
    ProcedureBase::OnEnter(fsm);
    GameEntryBusiness::Module().InitModule();
    RedPointSystem::Instance().InitRedPointTreeNode();
    GameEntry::Camera().LoadConfig();
    // The login form covers the screen: the home that the modules build behind it is drawn, and its pictures
    // decoded, only once it is entered.
    GameEntry::Camera().ActiveBattleCamera(false);
    GameEntry::Camera().ActiveHomeCamera(false);
    GuideManager::Instance().Init();
    UIExtension::OpenUIForm(UIFormId::UILoginForm, Ref(this));
    UIExtension::OpenUIForm(UIFormId::UIFlyForm, Ref(this));
    GameEntry::Event().Subscribe<LoginAllCompleteEventArgs>(this, &ProcedureLogin::OnLoginAllCompleteEventArgs);
}

void ProcedureLogin::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    if (!isShutdown) {
        UIExtension::CloseUIForm(UIFormId::UILoginForm);
        GameEntry::Event().UnsubscribeAll(this);
    }
}

void ProcedureLogin::OnLoginAllCompleteEventArgs()
{
    ChangeStateToHomeOrBattle();
    if (GetModule<BattleModule>().GetCanCreateNormalBattle()) {
        GameEntryBusiness::Battle2().CreateBattle(EBattleMode::Normal);
    }
}

void ProcedureLogin::ChangeStateToHomeOrBattle()
{
    // The last scene is stored on the device, and may be one that the server's state no longer allows.
    const bool toBattle = GetModule<MainModule>().GetLastScene() == ProcedureEnum::ProcedureBattle &&
                          GetModule<BattleModule>().GetCanCreateNormalBattle();
    ChangeScene(GetFsm(), LoadingType::LoadingView, ProcedureEnum::ProcedureLogin,
                toBattle ? ProcedureEnum::ProcedureBattle : ProcedureEnum::ProcedureHome);
}

} // namespace Vantor
