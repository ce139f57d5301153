/*
 * Runs the life of a battle on two independent levels. Creating it makes the entity groups, rows,
 * controllers and state machine, after which it is updated each time the update methods are
 * called; entering and leaving only switch the battle camera and tell the controllers. The flags
 * IsCreate and IsEnter guard the two levels, so a repeated call has no effect.
 */
#include "HotfixBusiness/Battle/IBattleMgr.h"

#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/MoveCtrl.h"
#include "HotfixBusiness/Battle/Control/SpeedUpCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Effect/WarningCtrl.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kRoleGroupPriority = 10;
constexpr int kBulletGroupPriority = 9;
constexpr int kEffectGroupPriority = 0;
constexpr int kGroupCapacity = 100;

} // namespace

// The prefix keeps the groups of different battles apart: "Battle" gives "BattleRoleGroup",
// "BattleBulletGroup" and so on.
IBattleMgr::IBattleMgr(const std::string& prefix, Vec3 origin, int mapGroupPriority)
    : EntityGroupRole(prefix + "RoleGroup"),
      EntityGroupBullet(prefix + "BulletGroup"),
      EntityGroupEffect(prefix + "EffectGroup"),
      EntityGroupMap(prefix + "MapGroup"),
      m_Origin(origin),
      m_MapGroupPriority(mapGroupPriority)
{}

// The order matters. The mode must be set before AddControllers, which reads it, and the rows must
// be there before Controllers.Create, where MapCtrl looks up its map. The state machine starts
// last, so that its first state finds the controllers in place.
void IBattleMgr::CreateBattle(EBattleMode battleMode)
{
    if (IsCreate) {
        return;
    }
    AddEntityGroups();
    SetBattleCfgData();
    BattleMode = battleMode;
    IsCreate = true;
    AddControllers();
    Controllers.Create();
    StartFsm();
}

void IBattleMgr::EnterBattle()
{
    if (std::exchange(IsEnter, true)) {
        return;
    }
    GameEntry::Camera().ActiveBattleCamera(true);
    if (BattleMode == EBattleMode::Normal) {
        // A dungeon may have had the camera meanwhile.
        GetModule<FocusCtrl>()->TakeCamera();
    }
    Controllers.Enter();
}

void IBattleMgr::LeaveBattle()
{
    if (std::exchange(IsEnter, false)) {
        GameEntry::Camera().ActiveBattleCamera(false);
        Controllers.Leave();
    }
}

void IBattleMgr::DestroyBattle()
{
    if (!IsCreate) {
        return;
    }
    // Leaving comes first, while the controllers still exist to be told of it; it does nothing if
    // the battle was not entered.
    LeaveBattle();
    Controllers.Destroy();
    BattleMode = EBattleMode::None;
    BattleState = EBattleState::None;
    GameEntry::Fsm().DestroyFsm(BattleFsm);
    IsCreate = false;
}

void IBattleMgr::UpdateBattle()
{
    // IsEnter is not asked here, so a battle that is off the screen still moves on.
    if (IsCreate) {
        Controllers.Update();
    }
}

void IBattleMgr::LateUpdateBattle()
{
    if (IsCreate) {
        Controllers.LateUpdate();
    }
}

void IBattleMgr::AddEntityGroups() const
{
    const auto add = [this](const std::string& name, int priority) {
        GameEntry::Entity().AddEntityGroup(name, {.capacity = kGroupCapacity, .priority = priority});
        // Moving the root shifts the whole group, so positions local to it are in the battle's own
        // space.
        GameEntry::Entity().GetEntityGroup(name)->Root().SetPosition(m_Origin);
    };
    add(EntityGroupRole, kRoleGroupPriority);
    add(EntityGroupBullet, kBulletGroupPriority);
    add(EntityGroupEffect, kEffectGroupPriority);
    add(EntityGroupMap, m_MapGroupPriority);
}

void IBattleMgr::AddControllers()
{
    Controllers.AddModule<MapCtrl>();
    Controllers.AddModule<RoleCtrl>();
    Controllers.AddModule<EffectCtrl>();
    Controllers.AddModule<BulletCtrl>();
    Controllers.AddModule<MoveCtrl>();
    Controllers.AddModule<SpawnCtrl>();
    Controllers.AddModule<DropCtrl>();
    Controllers.AddModule<FocusCtrl>();
    Controllers.AddModule<TimeCtrl>();
    // Elsewhere GetModule<SpeedUpCtrl>() comes back empty, and callers must allow for that.
    if (BattleMode == EBattleMode::Normal) {
        Controllers.AddModule<SpeedUpCtrl>();
    }
    Controllers.AddModule<WarningCtrl>();
}

} // namespace Vantor
