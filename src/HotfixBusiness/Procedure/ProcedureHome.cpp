/*
 * Runs a visit to the home. Entering it sends the enter request, opens the forms, subscribes to
 * the events that lead to a battle or a dungeon, and starts loading the characters without waiting
 * for them. Setting out for the main battle covers the scene and zooms the camera, and the scene
 * changes when the zoom ends. Leaving takes down the forms, the map and the characters, and stops
 * the peasants.
 */
#include "HotfixBusiness/Procedure/ProcedureHome.h"

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/Map/HomeMapMgr.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr int kHomeMusic = 1002;

constexpr int kTutor = 3001;
const Vec3 kTutorPlace{-1.7f, -10.58f, 0};

constexpr float kArrivalDepth = -5;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kDepartureDepth = -30;
constexpr float kDepartureSeconds = 1;

} // namespace

VANTOR_GAME_PROCEDURE(ProcedureHome);

void ProcedureHome::OnEnter(ProcedureFsm& fsm)
{
    SceneProcedure::OnEnter(fsm);
    GetModule<HomeModule>().HomeEnterReq();
    UIExtension::OpenUIForm(UIFormId::UIHomeForm, Ref(this));
    OpenMainForm();
    GameEntry::Event().Subscribe<EnterBattleDungeonEventArgs>(this, &ProcedureHome::OnEnterBattleDungeonEventArgs);
    GameEntry::Event().Subscribe<EnterBattleNormalEventArgs>(this, &ProcedureHome::OnEnterBattleNormalEventArgs);
    // Not awaited: the rest of the entry runs while the characters load, and the player may leave
    // before they are in.
    OnLoadRoleObj();
    GetModule<MainModule>().SetLastScene(ProcedureEnum::ProcedureHome);
    Announce(kHomeMusic);
    std::ranges::for_each(HomeManager::Instance().peasantList, &PeasantEntity::SetRandomDestination);
}

void ProcedureHome::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    SceneProcedure::OnLeave(fsm, isShutdown);
    // At shutdown only the base class's part is done: no request is sent, and no forms or managers
    // are touched.
    if (isShutdown) {
        return;
    }
    GetModule<HomeModule>().HomeLeaveRequest();
    UIExtension::CloseUIForm(UIFormId::UIHomeForm, Ref(this));
    UIExtension::CloseUIForm(UIFormId::UIMainForm, Ref(this));
    GetModule<HomeMapMgr>().ClearAll();
    PlayerEntityManager::Instance().ClearAll();
    UIExtension::CloseUIForm(UIFormId::UIHome_BuildInfoForm);
    std::ranges::for_each(HomeManager::Instance().peasantList, &PeasantEntity::StopRandomMove);
}

Task<> ProcedureHome::OnLoadRoleObj()
{
    // Taken before the first wait. The next visit renews the source, so a token fetched after the
    // wait could belong to that visit and hide that this one has ended.
    const CancellationToken visit = WhileEntered();
    co_await PlayerEntityManager::Instance().LoadPreLoadPlayerObj();
    // The player left while the characters loaded, and the camera now belongs to another scene.
    if (visit.IsCancelled()) {
        co_return;
    }
    // A zoom would replace that of a departure under way, whose end changes the scene.
    if (CameThroughCurtain() && !IsSwitching()) {
        GameEntry::Camera().ZoomInToScene(kArrivalDepth, 0, kArrivalSeconds);
    }
    // The tutor stands in the village only until the first battle guide is complete.
    if (!GetModule<GuideModule>().GetGuideIsComplete(GuideModule::kFirstBattleGuide)) {
        co_await PlayerEntityManager::Instance().LoadPreLoadRoleObj(kTutor, kTutorPlace, -1, "idle");
    }
}

void ProcedureHome::OnEnterBattleNormalEventArgs()
{
    if (!BeginSwitch()) {
        return;
    }
    // Setting out for battle completes this guide. It comes after BeginSwitch, so a repeated
    // request does not send it twice.
    if (GuideModule& guides = GetModule<GuideModule>(); !guides.GetGuideIsComplete(GuideModule::kFirstBattleGuide)) {
        guides.GuideFinishRequest(GuideModule::kFirstBattleGuide);
    }
    CoverScene(LoadingType::UpCurtain);
    // The change of scene hangs on the end of this zoom, so nothing else may replace it;
    // OnLoadRoleObj checks IsSwitching for that reason.
    GameEntry::Camera().ZoomInToScene(0, kDepartureDepth, kDepartureSeconds,
                                      WhileAlive(this, [this] { ChangeStateToBattle(); }));
}

void ProcedureHome::ChangeStateToBattle()
{
    ChangeSceneTo(ProcedureEnum::ProcedureBattle, LoadingType::UpCurtain);
}

} // namespace Vantor
