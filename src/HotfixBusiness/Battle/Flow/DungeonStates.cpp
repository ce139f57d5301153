/*
 * Takes a dungeon run from loading through the countdown and the waves to a win or a loss, with a
 * retry leading back to the countdown. Events drive the changes: the ready form's end starts
 * DFight, and the end event picks DSuccess or DFail. Facts for a later state travel in the
 * machine's data and are written before ChangeState, because the next state reads them. A retry
 * keeps the loaded battle and replaces just the field and the ship.
 */
#include "HotfixBusiness/Battle/Flow/DungeonStates.h"

#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Flow/BattleForms.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr Seconds kPauseBeforeCountdown = 500ms;

// The question whether to give up is moot once the fight is over.
void ClosePrompt()
{
    UIExtension::CloseUIForm(UIFormId::UICommon_PromptForm);
}

} // namespace

void DungeonExitState::AllowExit()
{
    // The request to leave becomes the event that asks for the dungeon's destruction. The
    // subscription ends with the state, so each state that allows leaving calls this anew.
    GameEntry::Event().Subscribe<BattleDungeonExitEventArgs>(this, [] { ExitFight(); });
}

void DungeonExitState::ExitFight()
{
    GameEntry::Event().Fire(BattleDungeonDestroyEventArgs::Create());
}

void DEnter::Begin()
{
    // The ship starts from the dungeon row's BossBorn, not from the map's BornPoint.
    LoadProgress(Battle().BattleDungeonCfg->BossBorn, Battle().BattleDungeonCfg->BossDir);
}

void DEnter::OnLoaded()
{
    GetFsm().SetData(BattleData::IsFirstEnter, true);
    ChangeState<DFightReady>();
}

void DFightReady::Begin()
{
    FollowShip();
    Ctrl<SpawnCtrl>().DungeonSpawn(true);
    Ctrl<TimeCtrl>().SetBossTime(Battle().BattleDungeonCfg->Time);
    ShowReadyForm();
    GameEntry::Event().Subscribe<DungeonFightReadyCompleteEventArgs>(this, [this] { ChangeState<DFight>(); });
}

Task<> DFightReady::ShowReadyForm()
{
    // The countdown must not open while the scene is still changing to the dungeon.
    co_await WaitUntil([] { return IsInProcedure(ProcedureEnum::ProcedureDungeon); });
    if (GetFsm().GetData<bool>(BattleData::IsFirstEnter)) {
        // Unscaled, so that a changed game speed does not alter the pause; a retry has the flag
        // false and skips it.
        co_await DelayUnscaled(kPauseBeforeCountdown);
    }
    BattleForms::OpenFightReady();
}

void DFight::Begin()
{
    GameEntry::Event().Subscribe(this, &DFight::OnEnd);
    AllowExit();
}

void DFight::OnEnd(const BattleDungeonEndEventArgs& e)
{
    if (e.IsSuccess) {
        ChangeState<DSuccess>();
        return;
    }
    // DFail chooses from these two how to bring the ship back.
    GetFsm().SetData(BattleData::IsTimeOut, e.IsTimeOut);
    GetFsm().SetData(BattleData::IsPlayerDead, e.IsDead);
    ChangeState<DFail>();
}

void DSuccess::Begin()
{
    GetModule<BattleDungeonModule>().BattleDungeonFinishRequest();
    AllowExit();
    ClosePrompt();
}

void DFail::Begin()
{
    const auto& dungeons = GetModule<BattleDungeonModule>();
    // Levels count from 0 here, so a loss on level 0 is reported as the first.
    ReportBattleOver(dungeons.BattleDungeonId, dungeons.BattleDungeonLevel, false, dungeons.BattleDungeonLevel == 0);
    OpenFailForm();
    GameEntry::Event().Subscribe<BattleDungeonRetryEventArgs>(this, &DFail::OnRetry);
    AllowExit();
    ClosePrompt();
}

void DFail::OpenFailForm()
{
    BattleForms::OpenFail(FailSource::kDungeon);
}

void DFail::OnRetry()
{
    // A second one would bring a second ship.
    if (!m_Retry.IsPending()) {
        // A second request during the recovery finds the task pending and is dropped.
        m_Retry = RetryFight();
    }
}

Task<> DFail::RetryFight()
{
    ClearField();
    // The ship has to be there before DFightReady, which makes the camera follow it at once.
    co_await RecoverPlayerShip();
    GetFsm().SetData(BattleData::IsFirstEnter, false);
    ChangeState<DFightReady>();
}

Task<> DFail::RecoverPlayerShip()
{
    // The timeout is asked first, so it decides when both flags are set; with neither, the ship
    // stays as it is.
    if (GetFsm().GetData<bool>(BattleData::IsTimeOut)) {
        // A last bullet may have sunk it since.
        co_await PlaceShipAtBornPoint(true);
    } else if (GetFsm().GetData<bool>(BattleData::IsPlayerDead)) {
        co_await CreateShip(Battle().BattleDungeonCfg->BossBorn, Battle().BattleDungeonCfg->BossDir);
    }
}

void DFail::RetSetPlayerPos(int point, int dir) const
{
    ShipNode().SetLocalPosition(Ctrl<MapCtrl>().GetPos(point));
    ShipNode().SetEulerAngles(MapCtrl::GetAngles(dir));
}

} // namespace Vantor
