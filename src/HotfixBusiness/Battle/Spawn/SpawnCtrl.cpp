/*
 * Holds the monster groups of the running battle and drives them from Update. In Normal mode the
 * camps refill by their own timers and BossSpawn adds a boss group; in Dungeon mode one wave group
 * exists at a time. HideMonster offers a removed entity to whichever groups exist, and a wave that
 * this empties makes CheckWaveEnd call for the next one.
 */
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"

#include "HotfixBusiness/Battle/Flow/BattleForms.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void SpawnCtrl::Create()
{
    // The battle mode and its map or dungeon row must be set before this. For a dungeon it merely
    // counts the waves; DungeonSpawn(true) starts the first.
    BattleCtrl::Create();
    BattleMgr().BossEntityId = 0;
    SetMapMonsterList();
    SetWaveData();
}

void SpawnCtrl::Destroy()
{
    BattleCtrl::Destroy();
    Clear();
}

void SpawnCtrl::Update(float deltaTime)
{
    UpdateSpawn();
    CheckWaveEnd();
}

void SpawnCtrl::Clear()
{
    m_NormalSpawner.reset();
    m_BossGroup.reset();
    m_DungeonGroup.reset();
}

void SpawnCtrl::HideMonster(int entityId, bool isReset)
{
    if (m_NormalSpawner) {
        m_NormalSpawner->HideMonster(entityId, isReset);
    }
    if (m_BossGroup) {
        m_BossGroup->HideMonster(entityId, isReset);
    }
    if (m_DungeonGroup) {
        m_DungeonGroup->HideMonster(entityId, isReset);
    }
}

void SpawnCtrl::SetMapMonsterList()
{
    if (BattleMgr().BattleMode != EBattleMode::Normal) {
        return;
    }
    std::vector<const cfg::Map_Monster*> camps;
    for (const cfg::Map_Monster& row : GameEntry::Tables().TbMap_Monster().DataList()) {
        if (row.MapId == BattleMgr().MapTypeCfg->Id && row.BossTag == 0) {
            camps.push_back(&row);
        }
    }
    // A spawner left from the previous map is destroyed here along with its groups.
    m_NormalSpawner.emplace(BattleMgr(), false, camps);
}

void SpawnCtrl::UpdateSpawn()
{
    const IBattleMgr& battle = BattleMgr();
    if (m_NormalSpawner && battle.BattleState == EBattleState::Fight && battle.GetModule<MapCtrl>()->CreateComplte()) {
        m_NormalSpawner->OnUpdate();
    }
}

void SpawnCtrl::BossSpawn()
{
    IBattleMgr& battle = BattleMgr();
    if (battle.BattleMode == EBattleMode::Normal && battle.BattleMainCfg->BossType > 0) {
        const cfg::Map_Monster& row = GameEntry::Tables().TbMap_Monster().Get(battle.BattleMainCfg->BossType);
        m_BossGroup.emplace(battle, true, row).SpawnMonster();
    }
}

void SpawnCtrl::SetWaveData()
{
    if (BattleMgr().BattleMode == EBattleMode::Dungeon) {
        m_CurWave = 0;
        m_MaxWave = static_cast<int>(BattleMgr().BattleDungeonCfg->MonsterGroup.size());
    }
}

void SpawnCtrl::CheckWaveEnd()
{
    // Clearing the field for a retry empties the wave too.
    if (BattleMgr().IsFight() && m_DungeonGroup && m_DungeonGroup->AllKilled()) {
        DungeonSpawn(false);
    }
}

void SpawnCtrl::DungeonSpawn(bool isStart)
{
    // Dropping the old group first means that none is left after the last wave, so CheckWaveEnd
    // cannot announce the end again. With three waves, clearing the third makes m_CurWave 4, which
    // exceeds 3 and fires the success.
    m_DungeonGroup.reset();
    m_CurWave = isStart ? 1 : m_CurWave + 1;
    if (m_CurWave > m_MaxWave) {
        GameEntry::Event().Fire(BattleDungeonEndEventArgs::Create(true, false, false));
        return;
    }
    const int groupId = BattleMgr().BattleDungeonCfg->MonsterGroup.at(m_CurWave - 1).Group;
    const cfg::Map_Monster& row = GameEntry::Tables().TbMap_Monster().Get(groupId);
    // The last wave is a boss group, so its first monster becomes BossEntityId. Nothing calls
    // OnUpdate on the wave, so its slots are not refilled.
    m_DungeonGroup.emplace(BattleMgr(), m_CurWave == m_MaxWave, row).SpawnMonster();
    BattleForms::SetDungeonProgress(m_CurWave, m_MaxWave);
}

} // namespace Vantor
