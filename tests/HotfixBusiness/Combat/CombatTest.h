/*
 * Fixture for the combat tests: it brings up a bare battle, places roles with known attributes and
 * measures what they lose. The constructor initialises the modules, creates the battle, waits for
 * its controllers and only then switches to fighting, so derived fixtures can create roles in
 * their member initialisers. Monster, Ally and Ship show a role first and then replace its
 * attributes and position. Lost and Kill work on the health that results.
 */
#pragma once

#include "HotfixBusiness/Battle/Bullet/BulletEntity.h"
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/GroupMonster.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "Support/GameEntryTest.h"

namespace Vantor {

using Stat = cfg::EAttributeType;

// A battle on the screen that is fighting, with no states and no spawns of its own: the test puts the roles there.
class CombatTest : public GameEntryTest {
protected:
    static constexpr int kPuffling = 1001; // bumps its target
    static constexpr int kThunderhead = 1201;
    static constexpr int kWarden = 2201; // has the three-part laser
    static constexpr int kCentre = 6;    // the map's point at its origin
    // Maximum health that Arrange gives when the values name none.
    static constexpr double kFullHp = 1000;

    CombatTest()
    {
        GameEntryBusiness::Module().InitModule();
        for (const int slot : ShipEntity::kSideSlots) {
            // Empties the side slots before any ship is created, so that a ship has no side
            // cannons but those a test adds.
            GetModule<SideCannonModule>().m_sideCannonDict[slot] = 0;
        }
        m_Battle.CreateBattle(EBattleMode::Dungeon);
        // The controllers finish over several steps. This is EXPECT because ASSERT returns from
        // the function, which a constructor does not allow.
        EXPECT_TRUE(StepUntil([&] { return m_Battle.AllCtrlComplete(); }));
        m_Battle.BattleState = EBattleState::Fight;
        m_Battle.IsEnter = true;
    }

    // Runs after the members of derived fixtures are gone, but while m_Battle and the base fixture
    // still exist.
    ~CombatTest() override { m_Battle.DestroyBattle(); }

    // The result is dereferenced unchecked, so T must be a controller that this battle has.
    template <typename T>
    T& Ctrl()
    {
        return *m_Battle.GetModule<T>();
    }

    // Without a group it stands still. Each of its plain hits does 100 to a role without defence.
    Ref<MonsterEntity> Monster(Vec3 position, int shape = kPuffling, Ref<GroupMonster> group = nullptr)
    {
        const int id = EntityComponentExtension::GenEntityId();
        Ctrl<RoleCtrl>().CreateEnemy(group, id, Spawn(shape));
        // The monster is created at the map's centre and needs steps to appear; only then can it
        // be looked up and moved to its place.
        Step(2);
        const Ref<MonsterEntity> monster = Ctrl<RoleCtrl>().GetMonster(id);
        Arrange(*monster, position);
        return monster;
    }

    // The same on the player's side: a shooter that does nothing of its own accord.
    Ref<MonsterEntity> Ally(Vec3 position = Vec3(0), int shape = kPuffling)
    {
        const int id = EntityComponentExtension::GenEntityId();
        // Shown directly, with the player's camp in its data, instead of through CreateEnemy. It
        // is fetched without a step in between.
        GameEntry::Entity().ShowEntity<MonsterEntity>(
            id, AssetUtility::Entity::GetMonsterEntityAsset(std::to_string(shape)), m_Battle.EntityGroupRole, 0,
            MonsterData{nullptr, m_Battle, GameEntry::Tables().TbMonster_Shape().GetOrDefault(shape),
                        Ctrl<RoleCtrl>().GetMonsterAttribute(0), ECampType::Player, kCentre, 1},
            true);
        const Ref<MonsterEntity> ally = GameEntry::Entity().GetEntity<MonsterEntity>(id);
        Arrange(*ally, position);
        return ally;
    }

    // It is too tough to sink, and its guns do 5.
    Ref<PlayerShipEntity> Ship(Vec3 position = Vec3(0))
    {
        // The task is kept and polled while the game is stepped, as creating the ship takes more
        // than one call.
        const Task<> shown = Ctrl<RoleCtrl>().CreatePlayerShip(RoleCtrl::kPlayerShipId, kCentre, 1);
        EXPECT_TRUE(StepUntil([&] { return !shown.IsPending(); }));
        const Ref<PlayerShipEntity> ship = Ctrl<RoleCtrl>().GetPlayerShipEntity();
        // The second argument is the base move speed, here 0. The huge health lets the ship
        // outlast a whole table of weapons.
        ship->BattleAttributeData()->InitAttributes({{Stat::Hp, 1e9}}, 0);
        ship->GetNode().SetPosition(position);
        Step(2);
        return ship;
    }

    static cfg::MonsterSpawn Spawn(int shape)
    {
        cfg::MonsterSpawn spawn;
        spawn.MonsterType = shape;
        spawn.MonsterSpawnPoint = kCentre;
        spawn.MonsterDir = 1;
        return spawn;
    }

    static void Arrange(RoleEntity& role, Vec3 position, AttributeValues values = {})
    {
        // insert leaves existing keys alone, so the caller's values win: {Atk, 234.5} keeps its
        // attack and gains only the 1000 health.
        values.insert({{Stat::Hp, kFullHp}, {Stat::Atk, 100}});
        role.BattleAttributeData()->InitAttributes(std::move(values), 2);
        role.GetNode().SetPosition(position);
    }

    // Counts from full health, so healing lowers the result.
    static double Lost(const Ref<RoleEntity>& role)
    {
        return role->BattleAttributeData()->FinalMaxHp() - role->BattleAttributeData()->Hp();
    }
    // Takes the remaining health directly, past the damage formula, so defence, dodging and
    // reflection play no part.
    static void Kill(const Ref<RoleEntity>& role) { role->Damage(role->BattleAttributeData()->Hp()); }

    // The least that IBattleMgr needs in order to run: a configuration and no flow of its own.
    class Arena final : public IBattleMgr {
    public:
        Arena() : IBattleMgr("Arena", Vec3(0), 0) {}

        void SetBattleCfgData() override
        {
            // Keeps the address of the row, so the table must outlive the battle, and the table
            // needs at least one row.
            BattleDungeonCfg = &GameEntry::Tables().TbBattle_Dungeon().DataList().front();
            MapTypeCfg = GameEntry::Tables().TbMap_Type().GetOrDefault(BattleDungeonCfg->MapId);
        }
        bool BattleMainIsMaxProgress() const override { return false; }
        // Empty, so no state machine changes the BattleState that a test has set.
        void StartFsm() override {}
    };

    // Belongs to the base class, so it exists before any role that a derived fixture holds.
    Arena m_Battle;
};

} // namespace Vantor
