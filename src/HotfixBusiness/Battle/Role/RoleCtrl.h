#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"

#include <set>

namespace Vantor {

struct HeroBattleRefreshSuccessEventArgs;
struct ShowEntitySuccessEventArgs;
struct SideCannonUpLevelEventArgs;
struct SideCannonUseEventArgs;

// Shows and hides the ship and the monsters of a battle, finds targets, and keeps the ship in step with the player.
class RoleCtrl final : public BattleCtrl {
public:
    static constexpr int kPlayerShipId = 1001;

    using BattleCtrl::BattleCtrl;

    void Create() override;
    void Destroy() override;

    // Empty while there is none, or it is still loading.
    Ref<PlayerShipEntity> GetPlayerShipEntity() const { return m_PlayerShipEntity; }
    bool HasLivingShip() const { return m_PlayerShipEntity && !m_PlayerShipEntity->IsDead(); }
    // Fails if the ship cannot be loaded. It ends with no ship if the id has no row or the ship is hidden meanwhile.
    Task<> CreatePlayerShip(int shipId, int point, int dir);
    // Puts a living ship at the point, inside the call; a dead or missing one is replaced first.
    Task<> RetSetAndRecoverPlayerPos(int point, int dir, bool recover, bool endBuff);
    // Heals a living ship.
    void RecoverPlayerShip(bool endBuff);
    // Unless it is hidden because it is dead, its death is announced first.
    void HidePlayerShip(bool isDeadHide);

    // The monsters that are shown, the dying among them.
    const BattleMathHelper::RoleDict& EnemyEntityDict() const { return m_EnemyEntityDict; }
    Ref<MonsterEntity> GetMonster(int entityId) const;
    // Throws if a row is missing.
    void CreateEnemy(Ref<GroupMonster> groupMonster, int entityId, const cfg::MonsterSpawn& spawnData);
    cfg::RowPtr<cfg::Monster_Attribute> GetMonsterAttribute(int attriStyle) const;
    // After its death. The main line's boss is reported to the server.
    void HideMonster(int entityId);
    // Clears the field, also of those that are loading, and reports no kill.
    void HideAllMonster();

    // For the player's camp the nearest living monster; for the enemy's the ship, even a dead one.
    // None while the battle is not fighting.
    Ref<RoleEntity> FindAttackTarget(Vec3 pos, ECampType campType) const;
    static int64_t GetSortVal(Vec3 pos, const RoleEntity& roleEntity);
    float CalcWithPlayerSqrDis(Vec3 targetPos) const;
    float CalcWithPlayerCampSqrDis(const Ref<RoleEntity>& target, Vec3 pos) const;

private:
    Task<> ShowPlayerShip(ShipData data);
    void Remove(int monsterId, bool isReset);

    void OnShowEntitySuccessEventArgs(const ShowEntitySuccessEventArgs& e);
    void OnSideCannonUse(const SideCannonUseEventArgs& e);
    void OnSideCannonUpLevel(const SideCannonUpLevelEventArgs& e);
    void OnPlayerAttributeChange();
    void OnLineUpChange(const HeroBattleRefreshSuccessEventArgs& e);

    Ref<PlayerShipEntity> m_PlayerShipEntity;
    int m_PlayerShipId = 0; // known while it loads
    Task<> m_ShipShow;
    BattleMathHelper::RoleDict m_EnemyEntityDict;
    std::set<int> m_LoadingEnemyList;
};

} // namespace Vantor
