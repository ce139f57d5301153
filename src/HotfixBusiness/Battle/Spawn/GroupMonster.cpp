/*
 * Keeps the slots of a monster group filled. OnUpdate decides by the battle clock when to refill,
 * SpawnMonster gives an entity id to each empty slot, and HideMonster takes the id out again. An
 * emptied group turns Idle, which lets a later update fill it. GroupMonsterSpawner passes updates
 * and removals on to the groups it owns.
 */
#include "HotfixBusiness/Battle/Spawn/GroupMonster.h"

#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <ranges>

namespace Vantor {

GroupMonster::GroupMonster(IBattleMgr& battleMgr, bool isBoss, const cfg::Map_Monster& mapMonster)
    : m_BattleMgr(battleMgr), m_MapMonsterCfg(mapMonster), m_IsBoss(isBoss)
{}

void GroupMonster::OnUpdate()
{
    const int64_t now = m_BattleMgr.GetModule<TimeCtrl>()->ExistTime();
    const bool isFresh = !m_LastSpawnTime;
    // The period must be exceeded, not just reached: with SpawnTime 5000 and a last time of 1000,
    // 6000 does nothing and 6001 refills. The time restarts even if the state then forbids
    // spawning, so a busy group waits another full period.
    if (isFresh || now - *m_LastSpawnTime > m_MapMonsterCfg.SpawnTime) {
        m_LastSpawnTime = now;
        if (isFresh || m_State == EGroupMonsterState::Idle) {
            SpawnMonster();
        }
    }
}

void GroupMonster::SpawnMonster()
{
    for (size_t slot = 0; slot < m_MapMonsterCfg.MonsterList.size(); ++slot) {
        if (m_MonsterDict.contains(slot)) {
            continue;
        }
        const int entityId = m_MonsterDict[slot] = EntityComponentExtension::GenEntityId();
        if (m_IsBoss && slot == 0) {
            m_BattleMgr.BossEntityId = entityId;
        }
        m_BattleMgr.GetModule<RoleCtrl>()->CreateEnemy(this, entityId, m_MapMonsterCfg.MonsterList[slot]);
    }
}

void GroupMonster::HideMonster(int entityId, bool isReset)
{
    if (isReset) {
        m_LastSpawnTime.reset();
    }
    std::erase_if(m_MonsterDict, [entityId](const auto& slot) { return slot.second == entityId; });
    // OnUpdate refills on the timer only in Idle, so a group wiped out while Chasing has to be put
    // back here.
    if (m_MonsterDict.empty()) {
        m_State = EGroupMonsterState::Idle;
        m_AllKilled = true;
    }
}

template <typename Test>
bool GroupMonster::AllShownAnd(Test test) const
{
    // An empty group passes any test, since all_of is true for no elements.
    return std::ranges::all_of(std::views::values(m_MonsterDict), [&test](int entityId) {
        const Ref<MonsterEntity> monster = GameEntry::Entity().GetEntity<MonsterEntity>(entityId);
        return monster && test(*monster);
    });
}

bool GroupMonster::CheckChasingEnd() const
{
    return AllShownAnd([](const MonsterEntity& monster) { return !monster.IsInPursuitRange(); });
}

bool GroupMonster::CheckReturningEnd() const
{
    return AllShownAnd([](const MonsterEntity& monster) { return monster.IsInOringinPos(); });
}

GroupMonsterSpawner::GroupMonsterSpawner(IBattleMgr& battleMgr, bool isBoss,
                                         const std::vector<const cfg::Map_Monster*>& mapMonsterList)
    : m_IsBoss(isBoss)
{
    for (const cfg::Map_Monster* row : mapMonsterList) {
        // The group keeps a reference to the row, so the row must outlive it; the pointer list is
        // needed only during this call.
        m_GroupMonsterList.push_back(std::make_unique<GroupMonster>(battleMgr, isBoss, *row));
    }
}

void GroupMonsterSpawner::OnUpdate()
{
    if (m_IsBoss) {
        return;
    }
    for (const auto& group : m_GroupMonsterList) {
        group->OnUpdate();
    }
}

void GroupMonsterSpawner::HideMonster(int entityId, bool isReset)
{
    for (const auto& group : m_GroupMonsterList) {
        group->HideMonster(entityId, isReset);
    }
}

} // namespace Vantor
