/*
 * Carries the main line from level to level: NFight leads to the boss through NBossTransition, a
 * loss goes through NFail back to NFight, and a pass goes through NPassLevel to the next level.
 * BattleMainCfg stays the row of the level being fought until SetBattleCfgData is called, which
 * lets the states compare it with the level that is due. Longer steps run in coroutines that Begin
 * starts without awaiting and that change the state when they are done. Shows meant for an
 * onlooker are left out unless IsWatched holds.
 */
#include "HotfixBusiness/Battle/Flow/MainLineStates.h"

#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/MoveCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Flow/BattleForms.h"
#include "HotfixBusiness/Battle/Flow/NLevelTransition.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Procedure/SceneProcedure.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kMainLineModel = 1;
constexpr float kStartPushTime = 2;
constexpr Seconds kPauseAfterFail = 50ms;

// The boss's entry
const Vec3 kParkingPlace{10000, 0, 10000};
constexpr float kPanSpeed = 40;
constexpr float kShortestPan = 0.2f;
constexpr float kLongestPan = 0.6f;
constexpr Seconds kPauseAfterPan = 200ms;
constexpr Seconds kWarningTime = 750ms;
constexpr float kSailInDistance = 5;
constexpr float kSailInTime = 1;

// The level that the server says is being played.
int DueLevel()
{
    return GetModule<BattleModule>().GetMainBattleLevelId();
}

int PassedLevel()
{
    return GetModule<UserInfoModule>().BattleMainPassLevel();
}

} // namespace

// Decides whether the boss warning, the fail form and the level transition are worth showing; the
// battle itself goes on either way.
bool MainLineState::IsWatched() const
{
    // It stays on the screen a moment after the player has asked for another scene.
    return Battle().IsEnter && UIHelper::OnlyBattle() && !SceneProcedure::IsLeavingScene();
}

void MainLineState::RefreshFightForm() const
{
    // Otherwise the form is closed, or a dungeon's.
    if (Battle().IsEnter) {
        BattleForms::SetNormalBattleUI();
    }
}

void MainLineState::AwaitOutcome()
{
    GameEntry::Event().Subscribe(this, &MainLineState::OnFail);
    GameEntry::Event().Subscribe(this, &MainLineState::OnLevelPass);
}

void MainLineState::OnFail(const BattleMainFailEventArgs& e)
{
    // Whether it was a boss fight comes from the battle and not from the event, so it is noted
    // before the state changes.
    GetFsm().SetData(BattleData::IsBoss, Battle().IsFightBoss());
    GetFsm().SetData(BattleData::IsBossTimeOut, e.IsBossTimeOut);
    GetFsm().SetData(BattleData::IsPlayerDead, e.IsPlayerDead);
    ChangeState<NFail>();
}

// With row 12 loaded, a late event for level 11 is ignored, while one for 12 or above leads to
// NPassLevel.
void MainLineState::OnLevelPass(const BattleMainLevelPassEventArgs& e)
{
    // NFight may have noticed the pass while the event was queued.
    if (e.NewLevel >= Battle().BattleMainCfg->Id) {
        ChangeState<NPassLevel>();
    }
}

// Moves to the next level on a map that is loaded afresh. The rows are renewed first, because the
// steps below, down to the ship's starting point, work from the new level. The map's data is
// loaded in any case, its scenery just when the battle is shown or scenery is already there.
Task<> MainLineState::SetBackgroundTransition(bool isInBattle)
{
    MapCtrl& map = Ctrl<MapCtrl>();
    // A scene change shows the map before it enters the battle.
    isInBattle = isInBattle || map.HasScenery();
    Battle().SetBattleCfgData();
    if (isInBattle) {
        map.UnLoadAll();
    }
    co_await map.LoadMapData();
    if (isInBattle) {
        co_await map.LoadAll();
    }
    Ctrl<SpawnCtrl>().SetMapMonsterList();
    RefreshFightForm();
    // Awaited before the change, so that NFight finds a whole ship at the new map's start.
    co_await PlaceShipAtBornPoint(false);
    ChangeState<NFight>();
}

void NEnter::Begin()
{
    LoadProgress(Battle().MapTypeCfg->BornPoint, Battle().MapTypeCfg->BornDir);
}

void NEnter::OnLoaded()
{
    ChangeState<NFight>();
}

void NFight::Begin()
{
    // Only the two fights listen for a pass, so one may have come unheard.
    if (DueLevel() > Battle().BattleMainCfg->Id) {
        // For example, row 7 with level 8 due goes straight on, before any handler of this fight
        // is subscribed.
        ChangeState<NPassLevel>();
        return;
    }
    AwaitOutcome();
    GameEntry::Event().Subscribe<BattleMainChallengeBossEventArgs>(this, [this] { ChangeState<NBossTransition>(); });
    FollowShip();
    // A ship that has just gone down is about to be announced.
    if (Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
        Ctrl<MoveCtrl>().SetForwardMoveDir(ShipNode().Forward(), 1, kStartPushTime);
    }
}

void NBossTransition::Begin()
{
    m_BossCreated = false;
    // Subscribed before BringInBoss spawns the boss, or the event could be missed and ShowBoss
    // would wait on.
    GameEntry::Event().Subscribe<BattleMainBossCreatedEventArgs>(this, [this] { m_BossCreated = true; });
    // The camera lets go before the ship is parked far away, so that it does not go along.
    Ctrl<FocusCtrl>().SetFollow(nullptr);
    Ctrl<TimeCtrl>().SetBossTime(Battle().BattleMainCfg->BossTime);
    ClearField();
    Ctrl<RoleCtrl>().RecoverPlayerShip(true);
    if (Ctrl<RoleCtrl>().GetPlayerShipEntity()) {
        ShipNode().SetLocalPosition(kParkingPlace);
    }
    BringInBoss();
}

// Shows the boss, gives the warning and lets the ship sail in before the boss fight starts. If the
// boss cannot be shown, the level goes on with the normal fight.
Task<> NBossTransition::BringInBoss()
{
    const Task<> arrival = ShowBoss();
    if (co_await Settled(arrival) != TaskStatus::Succeeded) {
        // Result throws the stored error again, and Guarded keeps it from ending this coroutine.
        Guarded([&arrival] { arrival.Result(); });
        // Parts of the boss's group may already be there, so the field is emptied before the ship
        // returns to the map's start.
        ClearField();
        co_await PlaceShipAtBornPoint(true);
        ChangeState<NFight>();
        co_return;
    }
    // The order matters: unwatched, the form is not even opened, and the wait applies only if it
    // did open.
    if (IsWatched() && co_await BattleForms::OpenBossWarning()) {
        co_await Delay(kWarningTime);
    }
    co_await SailIn();
    FollowShip();
    ChangeState<NBossFight>();
}

Task<> NBossTransition::ShowBoss()
{
    const cfg::Battle_Main& level = *Battle().BattleMainCfg;
    const cfg::Map_Monster& group = GameEntry::Tables().TbMap_Monster().Get(level.BossType);
    // The first monster of the group stands for the whole group when the camera's view is chosen.
    const Vec3 boss = Ctrl<MapCtrl>().GetPos(group.MonsterList.at(0).MonsterSpawnPoint);
    const Vec3 ship = Ctrl<MapCtrl>().GetPos(level.BossBorn);
    Ctrl<SpawnCtrl>().BossSpawn();

    // The view lies three quarters of the way from ship to boss: with the ship at 0 and the boss
    // at 40 on an axis, halfway is 20 and the view is 30.
    const Vec3 view = (boss + (boss + ship) / 2.0f) / 2.0f;
    const float distance = glm::distance(Ctrl<FocusCtrl>().LocalPosition(), view);
    // The pan takes distance / 40 seconds within limits: 20 units take 0.5 s, 4 units are raised
    // from 0.1 to 0.2 s, and 60 units are cut from 1.5 to 0.6 s.
    co_await Ctrl<FocusCtrl>().MoveToPos(view, std::clamp(distance / kPanSpeed, kShortestPan, kLongestPan));
    co_await Delay(kPauseAfterPan);
    co_await WaitUntil([this] {
        const int bossId = Battle().BossEntityId;
        // Checked on every pass, so that a boss that is neither loading nor present ends the wait
        // with an error instead of letting it last forever.
        if (!GameEntry::Entity().IsLoadingEntity(bossId) && !GameEntry::Entity().HasEntity(bossId)) {
            throw Error("The boss cannot be shown");
        }
        return m_BossCreated;
    });
}

Task<> NBossTransition::SailIn()
{
    // Brings the ship back from its parking place, or a new one if it was lost, so ShipNode can be
    // used below.
    co_await PlaceShip(Battle().BattleMainCfg->BossBorn, Battle().BattleMainCfg->BossDir, true);
    const Vec3 stand = ShipNode().LocalPosition() + ShipNode().Forward() * kSailInDistance;
    // Not awaited: the camera heads for the same spot in the same second, and its move is the one
    // waited for.
    Tweens::LocalMove(ShipNode(), stand, Seconds(kSailInTime));
    co_await Ctrl<FocusCtrl>().MoveToPos(stand, kSailInTime);
}

void NFail::Begin()
{
    // The form is for a lost boss fight that is being watched; other losses get a short message.
    if (GetFsm().GetData<bool>(BattleData::IsBoss) && IsWatched()) {
        BattleForms::OpenFail(FailSource::kMainLine);
    } else {
        UIHelper::Toast(Localize(LanguageKey::UIFight_MainBattleFail));
    }
    ClearField();
    RecoverPlayerShip();
    // The lost level is the one after the last passed: with none passed, level 1 is reported and
    // counts as the first.
    ReportBattleOver(kMainLineModel, PassedLevel() + 1, false, PassedLevel() == 0);
}

Task<> NFail::RecoverPlayerShip()
{
    // After a boss's timeout the ship is healed, and after its loss a new one is made. The short
    // pause follows in every case, so NFight does not start in the same moment.
    if (GetFsm().GetData<bool>(BattleData::IsBossTimeOut)) {
        Ctrl<RoleCtrl>().RecoverPlayerShip(true);
    } else if (GetFsm().GetData<bool>(BattleData::IsPlayerDead)) {
        co_await CreateShip(Battle().MapTypeCfg->BornPoint, Battle().MapTypeCfg->BornDir);
    }
    co_await DelayUnscaled(kPauseAfterFail);
    ChangeState<NFight>();
}

void NPassLevel::Begin()
{
    ClearField();
    Ctrl<SpawnCtrl>().Clear();
    Ctrl<RoleCtrl>().RecoverPlayerShip(false);
    Ctrl<FocusCtrl>().SetFollow(nullptr);
    ChangeLevel();
    // The win is already counted here, so PassedLevel is the level just won, and 1 marks the
    // first.
    ReportBattleOver(kMainLineModel, PassedLevel(), true, PassedLevel() == 1);
}

void NPassLevel::ChangeLevel()
{
    // Asked before the rows are renewed, since it compares the passed level's row with the level
    // due.
    const int changeType = GetChangeType();
    if (changeType == kSameMap) {
        StayOnTheMap();
    } else if (changeType != kNoShow && IsWatched()) {
        GetFsm().SetData(BattleData::ChangeType, changeType);
        ChangeState<NLevelTransition>();
    } else {
        // Also the way for a change that should be seen but has no onlooker.
        SetBackgroundTransition(Battle().IsEnter);
    }
}

// Renews the rows, the monster list and the form, and leaves the loaded map alone.
Task<> NPassLevel::StayOnTheMap()
{
    Battle().SetBattleCfgData();
    Ctrl<SpawnCtrl>().SetMapMonsterList();
    RefreshFightForm();
    // The fight was won with the boss's kill, also by a ship that went down with it: that one is not carried into
    // the next level to be lost there, but a whole one sets out from the map's start, as on a change of map.
    if (!Ctrl<RoleCtrl>().HasLivingShip()) {
        co_await PlaceShipAtBornPoint(false);
    }
    ChangeState<NFight>();
}

int NPassLevel::GetChangeType() const
{
    const cfg::Battle_Main& passed = *Battle().BattleMainCfg;
    // A MapTrans other than 0 decides by itself; otherwise the answer depends on whether the level
    // due has the same MapId.
    if (passed.MapTrans != 0) {
        return passed.MapTrans;
    }
    return GameEntry::Tables().TbBattle_Main().Get(DueLevel()).MapId == passed.MapId ? kSameMap : kNoShow;
}

} // namespace Vantor
