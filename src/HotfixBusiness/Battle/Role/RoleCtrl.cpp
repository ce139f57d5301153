/*
 * Keeps track of a battle's ship and monsters from loading to hiding. Their ids are noted before
 * the entities are shown, so both can be hidden while they still load. A monster's id waits in
 * m_LoadingEnemyList until the show event moves it to m_EnemyEntityDict, which the target search
 * and HideMonster read. The ship loads through one shared task, m_ShipShow, on which callers wait
 * together. Create subscribes to the events that drive this, and Destroy hides everything before
 * it unsubscribes.
 */
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"

#include "Framework/Entity/EntityEvents.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

#include <utility>

namespace Vantor {
namespace {

constexpr int kLineUpSize = 5;
constexpr int kWholeLineUp = 0;

// Battle_Main and Battle_Dungeon name their monsters' attributes alike.
int AttributeIdOf(const auto& level, int attriStyle)
{
    // A style without an entry falls back to the base: with entries 1 -> 501 and 2 -> 502, style 2
    // gives 502 and style 3 gives MonsterAttriBase.
    const auto found = std::ranges::find(level.MonsterAttri, attriStyle, &cfg::MonsterAttribute::AttributeStyle);
    return found == level.MonsterAttri.end() ? level.MonsterAttriBase : found->AttributeId;
}

} // namespace

void RoleCtrl::Create()
{
    BattleCtrl::Create();
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &RoleCtrl::OnShowEntitySuccessEventArgs);
    events.Subscribe(this, &RoleCtrl::OnSideCannonUse);
    events.Subscribe(this, &RoleCtrl::OnSideCannonUpLevel);
    // This handler takes no argument, so the event type has to be named.
    events.Subscribe<PlayerAttributeChangeEventArgs>(this, &RoleCtrl::OnPlayerAttributeChange);
    events.Subscribe(this, &RoleCtrl::OnLineUpChange);
}

void RoleCtrl::Destroy()
{
    BattleCtrl::Destroy();
    HideAllMonster();
    HidePlayerShip(false);
    GameEntry::Event().UnsubscribeAll(this);
}

// ---- The ship

Task<> RoleCtrl::CreatePlayerShip(int shipId, int point, int dir)
{
    const auto row = GameEntry::Tables().TbShip_Type().GetOrDefault(shipId);
    if (!row) {
        co_return;
    }
    // Whoever asks while a ship is loading waits for that one.
    if (!m_ShipShow.IsPending()) {
        // A missing row has returned by now, and so leaves the present ship in place.
        HidePlayerShip(false);
        m_ShipShow = ShowPlayerShip({BattleMgr(), row, ECampType::Player, point, dir});
    }
    // The copy holds on to this showing even if m_ShipShow is assigned again before the wait ends.
    co_await Task(m_ShipShow);
}

Task<> RoleCtrl::ShowPlayerShip(ShipData data)
{
    // Set before the wait, so that HidePlayerShip can hide a ship that is still loading.
    m_PlayerShipId = EntityComponentExtension::GenEntityId();
    m_PlayerShipEntity = co_await AwaitableExtensions::ShowEntityAsync<PlayerShipEntity>(
        m_PlayerShipId, AssetUtility::Entity::GetShipEntityAsset(data.ShipCfg->AssetName), BattleMgr().EntityGroupRole,
        0, data);
    if (m_PlayerShipEntity) {
        GameEntry::Event().Fire(BattlePlayerCreatedEventArgs::Create());
    }
}

Task<> RoleCtrl::RetSetAndRecoverPlayerPos(int point, int dir, bool recover, bool endBuff)
{
    if (!HasLivingShip()) {
        if (m_PlayerShipEntity) {
            // Damage has already announced this death; true keeps it from being announced again.
            HidePlayerShip(true);
        }
        co_await CreatePlayerShip(kPlayerShipId, point, dir);
    } else if (recover) {
        RecoverPlayerShip(endBuff);
    }
    // Checked again, as the creation can end with no ship. A new ship needs placing too: if the
    // call joined a showing already under way, that one used its own point and direction.
    if (m_PlayerShipEntity) {
        m_PlayerShipEntity->GetNode().SetLocalPosition(BattleMgr().GetModule<MapCtrl>()->GetPos(point));
        m_PlayerShipEntity->GetNode().SetEulerAngles(MapCtrl::GetAngles(dir));
        m_PlayerShipEntity->SetShadow();
    }
}

void RoleCtrl::RecoverPlayerShip(bool endBuff)
{
    if (!HasLivingShip()) {
        return;
    }
    BattleAttributes& attributes = *m_PlayerShipEntity->BattleAttributeData();
    attributes.UpdateHp(attributes.FinalMaxHp());
    m_PlayerShipEntity->GetSkillMgr()->End();
    if (endBuff) {
        m_PlayerShipEntity->GetBuffMgr().End();
    }
}

void RoleCtrl::HidePlayerShip(bool isDeadHide)
{
    // Announced before the entity is hidden, because OnHide releases the attributes and clears the
    // battle, which listeners may still read.
    if (m_PlayerShipEntity && !isDeadHide) {
        m_PlayerShipEntity->ForceDead();
    }
    GameEntry::Entity().HideEntity(std::exchange(m_PlayerShipId, 0));
}

// ---- Monsters

Ref<MonsterEntity> RoleCtrl::GetMonster(int entityId) const
{
    const auto found = m_EnemyEntityDict.find(entityId);
    return found == m_EnemyEntityDict.end() ? nullptr : found->second.As<MonsterEntity>();
}

void RoleCtrl::CreateEnemy(Ref<GroupMonster> groupMonster, int entityId, const cfg::MonsterSpawn& spawnData)
{
    const cfg::Monster_Shape& shape = GameEntry::Tables().TbMonster_Shape().Get(spawnData.MonsterType);
    const MonsterData data{.Group = groupMonster,
                           .BattleMgr = BattleMgr(),
                           .MonsterShapeCfg = &shape,
                           .MonsterAttriCfg = &*GetMonsterAttribute(spawnData.AttriStyle),
                           .PosPoint = spawnData.MonsterSpawnPoint,
                           .DirPoint = spawnData.MonsterDir};
    // Noted after both rows are found, so that a throw leaves no id behind, and before ShowEntity,
    // so that the event finds it even if it fires inside that call.
    m_LoadingEnemyList.insert(entityId);
    GameEntry::Entity().ShowEntity<MonsterEntity>(
        entityId, AssetUtility::Entity::GetMonsterEntityAsset(shape.AssetName), BattleMgr().EntityGroupRole, 0, data);
}

cfg::RowPtr<cfg::Monster_Attribute> RoleCtrl::GetMonsterAttribute(int attriStyle) const
{
    const IBattleMgr& battle = BattleMgr();
    const int id = battle.BattleMode == EBattleMode::Normal    ? AttributeIdOf(*battle.BattleMainCfg, attriStyle)
                   : battle.BattleMode == EBattleMode::Dungeon ? AttributeIdOf(*battle.BattleDungeonCfg, attriStyle)
                                                               : 0;
    return GameEntry::Tables().TbMonster_Attribute().GetOrDefault(id);
}

void RoleCtrl::OnShowEntitySuccessEventArgs(const ShowEntitySuccessEventArgs& e)
{
    // Only ids noted by CreateEnemy pass. HideAllMonster takes them out, so a late event cannot
    // bring a cleared monster back.
    if (m_LoadingEnemyList.erase(e.EntityId) == 0) {
        return;
    }
    m_EnemyEntityDict[e.EntityId] = e.Entity.As<RoleEntity>();
    const IBattleMgr& battle = BattleMgr();
    if (e.EntityId != battle.BossEntityId) {
        return;
    }
    if (battle.BattleMode == EBattleMode::Dungeon) {
        GameEntry::Event().Fire(BattleDungeonBossCreatedEventArgs::Create(e.EntityId));
    } else if (battle.IsFightBoss()) {
        GameEntry::Event().Fire(BattleMainBossCreatedEventArgs::Create(e.EntityId));
    }
}

void RoleCtrl::HideMonster(int entityId)
{
    // A second call for the same monster ends here, so its boss kill is reported once.
    if (m_EnemyEntityDict.erase(entityId) == 0) {
        return;
    }
    Remove(entityId, false);
    if (IBattleMgr& battle = BattleMgr(); battle.IsFight() && battle.IsFightBoss() && entityId == battle.BossEntityId) {
        battle.BossEntityId = 0;
        GetModule<BattleModule>().BattleMainKillBossRequest(true);
    }
}

void RoleCtrl::HideAllMonster()
{
    // The dictionary is emptied before the first death is announced. A listener that calls
    // HideMonster then finds no entry, so it neither reports a kill nor disturbs this loop.
    for (const auto& [entityId, monster] : std::exchange(m_EnemyEntityDict, {})) {
        if (monster) {
            monster->ForceDead();
        }
        Remove(entityId, true);
    }
    // These have no entity yet, hence no death to announce.
    for (const int entityId : std::exchange(m_LoadingEnemyList, {})) {
        Remove(entityId, true);
    }
}

void RoleCtrl::Remove(int monsterId, bool isReset)
{
    BattleMgr().GetModule<SpawnCtrl>()->HideMonster(monsterId, isReset);
    GameEntry::Entity().HideEntity(monsterId);
}

// ---- Targets

Ref<RoleEntity> RoleCtrl::FindAttackTarget(Vec3 pos, ECampType campType) const
{
    if (!BattleMgr().IsFight() || campType == ECampType::None) {
        return nullptr;
    }
    if (campType == ECampType::Enemy) {
        return m_PlayerShipEntity;
    }
    RoleEntity* nearest = nullptr;
    int64_t least = 0;
    for (const auto& [entityId, monster] : m_EnemyEntityDict) {
        // A dying monster stays in the dictionary until HideMonster, so it has to be passed over
        // here.
        if (!monster || monster->IsDead()) {
            continue;
        }
        // Strictly less, so of equal keys the first one met stays.
        if (const int64_t key = GetSortVal(pos, *monster); !nearest || key < least) {
            nearest = monster.Get();
            least = key;
        }
    }
    return nearest;
}

int64_t RoleCtrl::GetSortVal(Vec3 pos, const RoleEntity& roleEntity)
{
    constexpr int64_t kMonsterWeight = 100;
    const float sqrDis = BattleMathHelper::GetSqrDis(pos, roleEntity.Position());
    // At a squared distance of 9 a ship gets 9 and a monster 900, so the ship sorts first.
    // Monsters at 9.1 and 9.2 tie at 900. The int64_t weight widens the product beyond the range
    // of an int.
    switch (roleEntity.RoleType()) {
    case ERoleType::Ship: return ToInt<int64_t>(sqrDis);
    case ERoleType::Monster: return ToInt(sqrDis) * kMonsterWeight;
    default: return 1;
    }
}

float RoleCtrl::CalcWithPlayerSqrDis(Vec3 targetPos) const
{
    // Call it only while there is a ship.
    return BattleMathHelper::GetSqrDis(m_PlayerShipEntity->Position(), targetPos);
}

float RoleCtrl::CalcWithPlayerCampSqrDis(const Ref<RoleEntity>& target, Vec3 pos) const
{
    constexpr float kFarAway = 999;
    // Any other target gets the fixed 999, which is a squared distance too, so about 31.6 units.
    return target && target == m_PlayerShipEntity ? CalcWithPlayerSqrDis(pos) : kFarAway;
}

// ---- What the player changes during the battle

void RoleCtrl::OnSideCannonUse(const SideCannonUseEventArgs& e)
{
    if (m_PlayerShipEntity && std::ranges::count(ShipEntity::kSideSlots, e.Slot) > 0) {
        m_PlayerShipEntity->ReplaceTurret(e.Slot, e.CannonId);
    }
}

void RoleCtrl::OnSideCannonUpLevel(const SideCannonUpLevelEventArgs& e)
{
    if (m_PlayerShipEntity) {
        m_PlayerShipEntity->UpLevelTurret(e.CannonId);
    }
}

void RoleCtrl::OnPlayerAttributeChange()
{
    if (m_PlayerShipEntity) {
        m_PlayerShipEntity->RefreshAttributes();
    }
}

void RoleCtrl::OnLineUpChange(const HeroBattleRefreshSuccessEventArgs& e)
{
    if (!m_PlayerShipEntity) {
        return;
    }
    if (e.LineUpPos != kWholeLineUp) {
        // Removal comes first: AddHeroSkill skips a hero who still has a skill, so with the same
        // hero as old and new nothing would be added.
        m_PlayerShipEntity->RemoveHeroSkill(e.OldHeroId);
        m_PlayerShipEntity->AddHeroSkill(e.NewHeroId);
        // Fired once the skills are changed, so that listeners find the new ones.
        return GameEntry::Event().Fire(HeroBattleRefreshSkillEventArgs::Create(e.LineUpPos));
    }
    m_PlayerShipEntity->RemoveAllHeroSkill();
    m_PlayerShipEntity->AddAllHeroSkill();
    for (int place = 1; place <= kLineUpSize; ++place) {
        GameEntry::Event().Fire(HeroBattleRefreshSkillEventArgs::Create(place));
    }
}

} // namespace Vantor
