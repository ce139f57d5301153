/*
 * Sets up a dungeon battle by picking the rows for the chosen dungeon and level and starting the
 * state machine in DEnter. SetBattleCfgData has to come before StartFsm, since DEnter reads the
 * ship's starting point from BattleDungeonCfg.
 */
#include "HotfixBusiness/Battle/Flow/DungeonBattleMgr.h"

#include "HotfixBusiness/Battle/Flow/DungeonStates.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

const Vec3 kOrigin{2000, 0, 2000};
constexpr int kMapGroupPriority = 11;

} // namespace

DungeonBattleMgr::DungeonBattleMgr() : IBattleMgr("Dungeon", kOrigin, kMapGroupPriority) {}

void DungeonBattleMgr::SetBattleCfgData()
{
    const cfg::Tables& tables = GameEntry::Tables();
    const auto& dungeons = Vantor::GetModule<BattleDungeonModule>();
    // The row is found by dungeon and level together, and its MapId then leads to the map's row.
    BattleDungeonCfg = tables.TbBattle_Dungeon().Get(dungeons.BattleDungeonId, dungeons.BattleDungeonLevel);
    MapTypeCfg = tables.TbMap_Type().GetOrDefault(BattleDungeonCfg->MapId);
}

void DungeonBattleMgr::StartFsm()
{
    BattleFsm = GameEntry::Fsm().CreateFsm<DEnter, DFightReady, DFight, DSuccess, DFail>("DungeonBattleMgr", *this);
    BattleFsm->Start<DEnter>();
}

} // namespace Vantor
