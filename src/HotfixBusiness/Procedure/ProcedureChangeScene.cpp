/*
 * Carries the game from one scene to the next as a small state machine that OnUpdate drives.
 * OnEnter reads from the state machine's data where the change comes from, where it goes and what
 * covers it, then clears the last scene. The states run from NONE over NET, which waits for the
 * login if the home is next, and RES, which waits for map and pictures, to FINISH. From there a
 * short pause leads into the next procedure, and OnLeave lifts the cover. Each change of state
 * goes through ChangeLoadingState, which also feeds the progress bar and the load reports.
 */
#include "HotfixBusiness/Procedure/ProcedureChangeScene.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Memory.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Texture.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Framework/Resource/ResourceComponent.h"
#include "Framework/Scene/SceneComponent.h"
#include "Framework/Sound/SoundComponent.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Map/HomeMapMgr.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

#include <map>

namespace Vantor {
namespace {

constexpr Milliseconds kPauseWhenLoaded = 500ms;
constexpr int kFullProgress = 100;

// The analytics events of the first load, each with the state from which on it is due.
struct LoadReport {
    ELoadingState due;
    void (TraceEventMgr::*send)(float elapsed);
};

// Sorted by due state, because ReportLoadTime stops at the first entry that is not due yet.
constexpr LoadReport kLoadReports[] = {
    {ELoadingState::NET, &TraceEventMgr::OnLoadAtTwentyDot},
    {ELoadingState::RES, &TraceEventMgr::OnLoadAtFortyDot},
    {ELoadingState::RES, &TraceEventMgr::OnLoadAtSixtyDot},
    {ELoadingState::FINISH, &TraceEventMgr::OnLoadAtEightDot},
    {ELoadingState::FINISH, &TraceEventMgr::OnLoadAtOneHundredDot},
};

// NONE has no case and gives 0, so the bar goes through 0, 30, 75 and 100 as OnUpdate advances.
int ProgressOf(ELoadingState state)
{
    switch (state) {
    case ELoadingState::START: return 10;
    case ELoadingState::NET: return 30;
    case ELoadingState::RES: return 75;
    case ELoadingState::FINISH: return kFullProgress;
    default: return 0;
    }
}

// What each scene drew last. Entering it again has those of its pictures that are still held decoded and stored
// ahead, and shows it once they are: the device gave them up when the scene was left.
std::map<ProcedureEnum, std::vector<std::weak_ptr<const Texture>>>& ScenePictures()
{
    static std::map<ProcedureEnum, std::vector<std::weak_ptr<const Texture>>> pictures;
    return pictures;
}

// Asks each, so that all are decoded at once.
bool ArePicturesReady(ProcedureEnum scene)
{
    bool isReady = true;
    // A scene that has not been recorded gets an empty list here and counts as ready at once.
    for (const auto& weak : ScenePictures()[scene]) {
        // A picture that nobody holds any more is passed over, or it would keep the scene waiting
        // for good.
        if (const TexturePtr texture = weak.lock()) {
            // IsReady stands to the left of &&, so it is called even after an earlier picture was
            // not ready. The other way round, the first unready picture would keep the rest from
            // being asked.
            isReady = texture->IsReady() && isReady;
        }
    }
    return isReady;
}

void ClearLastScene()
{
    SoundComponentExtension::StopMusic();
    GameEntry::Sound().StopAllLoadingSounds();
    GameEntry::Sound().StopAllLoadedSounds();
    GameEntry::UI().CloseAllLoadingUIForms();
    GameEntry::ObjectPool().ReleaseAllUnused();
    GameEntry::Resource().UnloadUnusedAssets();
    GameEntry::Camera().ActiveBattleCamera(false);
    GameEntry::Camera().ActiveHomeCamera(false);
    // The pictures of the scene that is left are decoded again if the next one shows them.
    Device::ReleaseUndrawn();
}

void UnloadAllScene()
{
    SceneComponent& scenes = GameEntry::Scene();
    for (const std::string& name : scenes.GetLoadedSceneAssetNames()) {
        // A scene whose unloading is under way is still among the names, and is not asked a second
        // time.
        if (!scenes.SceneIsUnloading(name)) {
            scenes.UnloadScene(name);
        }
    }
}

EBattleMode BattleOf(ProcedureEnum procedure)
{
    // Everything but the dungeon comes out as the main battle, so callers must deal with the home
    // first, as LoadMap and IsMapReady do.
    return procedure == ProcedureEnum::ProcedureDungeon ? EBattleMode::Dungeon : EBattleMode::Normal;
}

void LoadBattle(EBattleMode mode)
{
    // The main line is there already, unless it has been unlocked only since the login.
    GameEntryBusiness::Battle2().CreateBattle(mode);
    // GetBattle is dereferenced without a test, so the battle must have been created by the line
    // before.
    GameEntryBusiness::Battle2().GetBattle(mode)->GetModule<MapCtrl>()->LoadAll();
}

bool IsBattleReady(EBattleMode mode)
{
    const IBattleMgr& battle = *GameEntryBusiness::Battle2().GetBattle(mode);
    // Later states count as well: a main battle that has run since an earlier visit is past
    // FightReady and must not hold up the change.
    return battle.BattleState >= EBattleState::FightReady && battle.GetModule<MapCtrl>()->MapNoRemoveGridLoaded();
}

} // namespace

VANTOR_GAME_PROCEDURE(ProcedureChangeScene);

void ProcedureChangeScene::OnEnter(ProcedureFsm& fsm)
{
    ProcedureBase::OnEnter(fsm);
    m_Timestamp = Time::RealSinceStart();
    m_LoadingType = fsm.GetData<LoadingType>(Constant::Scene::LoadingType);
    // The entry is optional; without it the member keeps the value it had, which is ProcedureNone
    // at first.
    if (fsm.HasData(Constant::Scene::BeforeProcedure)) {
        m_BeforeProcedure = ProcedureInData(fsm, Constant::Scene::BeforeProcedure);
    }
    m_NextProcedure = ProcedureInData(fsm, Constant::Scene::NextProcedure);
    m_ProcedureExitFlag = false;

    GameEntry::Event().Subscribe<LoginFinishEventArgs>(this, &ProcedureChangeScene::OnLoginFinish);
    // The login may have finished before this procedure subscribed, and its event would then not
    // come again. The flag covers that case, the event the other.
    m_NetComplete = GetModule<LoginModule>().loginFinish;

    if (m_BeforeProcedure != ProcedureEnum::ProcedureNone) {
        // Has to be taken before ClearLastScene, which makes the device release what is not drawn.
        ScenePictures()[m_BeforeProcedure] = Device::LastDrawn();
    }
    ClearLastScene();
    // Also discards the FINISH of the previous change, with which the first update would enter the
    // next procedure at once. It needs the loading type and the former procedure, so both are read
    // above.
    ChangeLoadingState(ELoadingState::NONE);
    UnloadAllScene();
    if (m_LoadingType == LoadingType::LoadingView) {
        UIInitRootForm::Instance()->OnOpenLoadingForm(true);
    }
}

void ProcedureChangeScene::OnUpdate(ProcedureFsm& fsm, float elapseSeconds, float realElapseSeconds)
{
    // Updates go on during the pause before the next procedure, and the exchange lets only the
    // first of them start it. As this test comes first, a FINISH set further down is acted on one
    // update later.
    if (m_LoadingState == ELoadingState::FINISH && !std::exchange(m_ProcedureExitFlag, true)) {
        EnterNextProcedure();
    }
    if (m_LoadingState == ELoadingState::NONE) {
        ChangeLoadingState(ELoadingState::NET);
    }
    // Only the home is built from what the login brings.
    if (m_LoadingState == ELoadingState::NET && (m_NetComplete || m_NextProcedure != ProcedureEnum::ProcedureHome)) {
        LoadMap();
        ChangeLoadingState(ELoadingState::RES);
    }
    if (m_LoadingState == ELoadingState::RES && ArePicturesReady(m_NextProcedure) && IsMapReady()) {
        // The last scene is gone by now, and what it held need not stay resident.
        Memory::ReturnFreePages();
        ChangeLoadingState(ELoadingState::FINISH);
    }
}

void ProcedureChangeScene::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    GameEntry::Event().UnsubscribeAll(this);
    if (m_LoadingType == LoadingType::LoadingView) {
        UIInitRootForm::Instance()->OnOpenLoadingForm(false);
    } else if (const Ref<UIFlyForm> overlay = UIFlyForm::Find()) {
        // Plays the second half of the curtain that CoverScene drew. Without the overlay form
        // there is nothing to lift.
        m_LoadingType == LoadingType::DownCurtain ? overlay->PlayDownEndAni() : overlay->PlayUpEndAni();
    }
}

void ProcedureChangeScene::LoadMap() const
{
    if (m_NextProcedure == ProcedureEnum::ProcedureHome) {
        GetModule<HomeMapMgr>().LoadMapSceneItem();
    } else {
        LoadBattle(BattleOf(m_NextProcedure));
    }
}

bool ProcedureChangeScene::IsMapReady() const
{
    if (m_NextProcedure == ProcedureEnum::ProcedureHome) {
        return GetModule<HomeMapMgr>().LoadSceneComplete;
    }
    return IsBattleReady(BattleOf(m_NextProcedure));
}

Task<> ProcedureChangeScene::EnterNextProcedure()
{
    // Unscaled time, so a slowed or halted game clock does not stretch the pause.
    co_await DelayUnscaled(kPauseWhenLoaded);
    ChangeState(ProcedureClass(m_NextProcedure));
}

void ProcedureChangeScene::ChangeLoadingState(ELoadingState state)
{
    m_LoadingState = state;
    // Behind a curtain there is no progress bar to move, and such changes are not reported either.
    if (m_LoadingType != LoadingType::LoadingView) {
        return;
    }
    UIInitRootForm::Instance()->OnRefreshLoadingProgress(ProgressOf(state), kFullProgress);
    if (m_BeforeProcedure == ProcedureEnum::ProcedureLogin) {
        ReportLoadTime();
    }
}

void ProcedureChangeScene::ReportLoadTime()
{
    const auto elapsed = static_cast<float>(Time::RealSinceStart() - m_Timestamp);
    // At NET the first report goes out and the second, due at RES, ends the loop; RES then sends
    // two and FINISH the last two. The index is not reset on entry, so a later load from the login
    // does not send them again.
    while (m_ReportsSent < std::size(kLoadReports) && kLoadReports[m_ReportsSent].due <= m_LoadingState) {
        std::invoke(kLoadReports[m_ReportsSent++].send, TraceEventMgr::Instance(), elapsed);
        Log::Info("time_offset:{}", elapsed);
    }
}

} // namespace Vantor
