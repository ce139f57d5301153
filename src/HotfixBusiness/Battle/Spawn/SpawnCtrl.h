#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/GroupMonster.h"

namespace Vantor {

// Decides which monsters are on the field: the main line's camps and bosses, or a dungeon's waves.
class SpawnCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Create() override;
    void Destroy() override;
    void Update(float deltaTime) override;

    // Forgets every group. The field must have been cleared.
    void Clear();
    // Frees the monster's slot. With `isReset` every camp refills at its next update.
    void HideMonster(int entityId, bool isReset);

    // ---- The main line

    // Sets up the camps of the battle's present map.
    void SetMapMonsterList();
    void BossSpawn();

    // ---- Dungeons

    // Spawns the first wave or the next. After the last it announces the success.
    void DungeonSpawn(bool isStart);
    // From 1; 0 before the first.
    int CurWave() const { return m_CurWave; }
    int MaxWave() const { return m_MaxWave; }

private:
    void SetWaveData();
    void UpdateSpawn();
    void CheckWaveEnd();

    std::optional<GroupMonsterSpawner> m_NormalSpawner;
    std::optional<GroupMonster> m_BossGroup;
    std::optional<GroupMonster> m_DungeonGroup;
    int m_CurWave = 0;
    int m_MaxWave = 0;
};

} // namespace Vantor
