#pragma once

#include "Engine/Core/Object.h"
#include "HotfixCommon/Config/Tables.h"

#include <optional>

namespace Vantor {

class IBattleMgr;
class MonsterEntity;

enum class EGroupMonsterState { None, Idle, Chasing, Returning };

// The monsters of one Map_Monster row, which rest, chase and return together. It has a slot for each of them.
class GroupMonster final : public Object {
public:
    // The first monster of a boss group is the battle's boss.
    GroupMonster(IBattleMgr& battleMgr, bool isBoss, const cfg::Map_Monster& mapMonster);

    bool IsBoss() const { return m_IsBoss; }
    // It has been empty since it first spawned.
    bool AllKilled() const { return m_AllKilled; }
    EGroupMonsterState State() const { return m_State; }
    void SetGroupState(EGroupMonsterState state) { m_State = state; }

    // Refills a resting group once in every period.
    void OnUpdate();
    // Fills the empty slots.
    void SpawnMonster();
    // Frees the monster's slot, if it has one here. With `isReset` the group refills at its next update.
    void HideMonster(int entityId, bool isReset);

    // No monster has its target in pursuit range; all are home. Both are false while one of them is not shown.
    bool CheckChasingEnd() const;
    bool CheckReturningEnd() const;

private:
    template <typename Test>
    bool AllShownAnd(Test test) const;

    IBattleMgr& m_BattleMgr;
    const cfg::Map_Monster& m_MapMonsterCfg;
    std::map<size_t, int> m_MonsterDict;    // entity ids by slot
    std::optional<int64_t> m_LastSpawnTime; // on the battle's clock; none when it is to spawn at once
    EGroupMonsterState m_State = EGroupMonsterState::Idle;
    bool m_IsBoss;
    bool m_AllKilled = false;
};

// The groups of one map.
class GroupMonsterSpawner {
public:
    GroupMonsterSpawner(IBattleMgr& battleMgr, bool isBoss, const std::vector<const cfg::Map_Monster*>& mapMonsterList);

    void OnUpdate();
    void HideMonster(int entityId, bool isReset);

private:
    std::vector<std::unique_ptr<GroupMonster>> m_GroupMonsterList;
    bool m_IsBoss;
};

} // namespace Vantor
