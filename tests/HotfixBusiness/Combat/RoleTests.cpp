/*
 * Puts monsters, groups and the ship into a simulated battle, lets frames pass and checks what
 * state they end in, from spawning to removal. A test places roles with helpers of its base class,
 * acts on them by a call, a module or an event, then steps before it reads them back, because
 * loading and events take frames. Group tests share one row and one group: the row is filled
 * first, then the group spawns from it. The last test only calls geometry functions and needs no
 * battle.
 */
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"
#include "HotfixBusiness/BattleEntities.h"
#include "HotfixBusiness/Combat/CombatTest.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"

namespace Vantor {
namespace {

class RoleTest : public CombatTest {
protected:
    static constexpr int kStun = 1002;

    // Spawns them at the centre, as one group.
    std::vector<Ref<RoleEntity>> Camp(std::initializer_list<int> shapes)
    {
        // The group was constructed while this list was still empty, so the list has to be
        // complete before SpawnMonster is called.
        std::ranges::transform(shapes, std::back_inserter(m_Row.MonsterList), Spawn);
        m_Group.SpawnMonster();
        Step(2);
        std::vector<Ref<RoleEntity>> monsters;
        for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
            monsters.push_back(monster);
        }
        return monsters;
    }

    // Keeps the ship there until the group is in that state.
    bool Lure(const Ref<RoleEntity>& ship, Vec3 position, EGroupMonsterState state)
    {
        // The move is part of the polled condition, so the ship is put back whenever the state is
        // read and stays in place while the group reacts.
        return StepUntil([&] {
            ship->GetNode().SetPosition(position);
            return m_Group.State() == state;
        });
    }

    // Declared before the group, since members are built in that order and the group's constructor
    // takes this row.
    cfg::Map_Monster m_Row;
    GroupMonster m_Group{m_Battle, false, m_Row};
};

TEST_F(RoleTest, AGroupChasesGivesUpAndHealsAtHomeThoughItsStragglerIsKilled)
{
    const auto ship = Ship({0, 0, 20});
    const auto camp = Camp({kPuffling, kPuffling});
    // One point of damage gives the first monster something to heal, which the last check
    // measures.
    camp[0]->Damage(1);
    ASSERT_TRUE(Lure(ship, {0, 0, 7.5f}, EGroupMonsterState::Chasing));
    ASSERT_TRUE(StepUntil([&] { return Lost(ship) > 0; }));

    // The second monster is set far off, so the first gets home while the group is still
    // returning. Arriving alone must not heal it: its loss is still above zero then, and zero only
    // after the group has turned idle.
    camp[1]->GetNode().SetPosition({-15, 0, -20});
    ASSERT_TRUE(Lure(ship, {15, 0, 20}, EGroupMonsterState::Returning));
    ASSERT_TRUE(StepUntil([&] { return camp[0].As<MonsterEntity>()->IsInOringinPos(); }));
    EXPECT_GT(Lost(camp[0]), 0);
    // The straggler is taken out of the group as well as out of the controller, so the group has
    // nobody left to wait for.
    m_Group.HideMonster(camp[1]->Id(), false);
    Ctrl<RoleCtrl>().HideMonster(camp[1]->Id());
    ASSERT_TRUE(Lure(ship, {15, 0, 20}, EGroupMonsterState::Idle));
    Step(2);
    EXPECT_EQ(Lost(camp[0]), 0);
}

TEST_F(RoleTest, ABossJoinsTheChaseThatBeganDuringItsEntrance)
{
    Ship({0, 0, 4});
    const auto boss = Camp({kThunderhead, kPuffling}).front();
    Step(3);
    // This and the next line must hold together, or the test would not cover a chase that starts
    // while the entrance still plays.
    ASSERT_EQ(m_Group.State(), EGroupMonsterState::Chasing);
    ASSERT_EQ(boss->GetAnimatorPlayer()->CurAnimation(), "born");
    EXPECT_TRUE(StepUntil([&] { return boss->GetSkillMgr()->IsUsing(); }));
}

TEST_F(RoleTest, AStunHealsNothing)
{
    const auto monster = Monster(Vec3(0));
    monster->Damage(300);
    monster->AddBuff(kStun, {});
    ASSERT_TRUE(StepUntil([&] { return !monster->IsStun(); }));
    Step(3);
    // Exactly 300 rules out both healing and further damage by the stun.
    EXPECT_EQ(Lost(monster), 300);
}

TEST_F(RoleTest, AMonsterKilledAtAnyMomentOfItsEntranceDiesOnceAndGoes)
{
    int frames = 0;
    // The boss lives 0 frames in the first pass, 1 in the second and so on. The flag is read
    // before the kill, so the first pass beyond the entrance is still checked in full and then
    // ends the loop.
    for (bool isEntering = true; isEntering; ++frames) {
        const auto boss = Monster(Vec3(0), kThunderhead);
        int deaths = 0;
        boss->OnDead.Add(nullptr, [&] { ++deaths; });
        Step(frames);
        isEntering = boss->GetAnimatorPlayer()->CurAnimation() == "born";
        Kill(boss);
        boss->Damage(1);
        // The wait also ends if the role stops being dead, and the next line then fails because
        // the reference is still set.
        ASSERT_TRUE(StepUntil([&] { return !boss || !boss->IsDead(); }, 2s));
        ASSERT_FALSE(boss) << "after " << frames << " frames";
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(RoleTest, AMonsterShownAgainKeepsNothingOfItsLastLife)
{
    const auto hunter = Ally();
    const auto first = Monster({0, 0, 5});
    const MonsterEntity* instance = first.Get();
    const Ref<BattleAttributes> attributes = first->BattleAttributeData();
    const Ref<BaseSkill> skill = first->GetSkillMgr()->GetSkillByHeroId(0);
    hunter->SetAttackTarget(first);
    first->AddBuff(kStun, {});
    first->Damage(1);
    Ctrl<RoleCtrl>().HideAllMonster();
    Step();

    const auto second = Monster({0, 0, 5});
    // Without reuse of the same instance, the checks below would say nothing about leftovers.
    ASSERT_EQ(second.Get(), instance);
    EXPECT_FALSE(hunter->AttackTarget() || attributes || skill);
    EXPECT_FALSE(second->IsStun());
    EXPECT_EQ(second->GetAnimatorPlayer()->GetRenderer().DarkColor(), (Color{0, 0, 0, 1}));
}

TEST_F(RoleTest, TheShipFollowsThePlayersCannonsAndLineUp)
{
    constexpr int kSlot = 1001;
    const auto ship = Ship();
    auto& cannons = GetModule<SideCannonModule>();
    // The first is replaced before it has arrived.
    for (const int cannon : {10200, 10800}) {
        cannons.m_sideCannonDict[kSlot] = cannon;
        // The dictionary is written before the event is fired, and no frame runs between the two
        // cannons, so the second request overtakes the first.
        GameEntry::Event().FireNow(SideCannonUseEventArgs::Create(kSlot, cannon));
    }
    std::vector<int> places;
    GameEntry::Event().Subscribe<HeroBattleRefreshSkillEventArgs>(
        ship.Get(), [&](const auto& e) { places.push_back(e.LineUpPos); });
    // Hero 7 is not in the line-up, so the refresh has to drop this skill while the ship's own one
    // stays.
    ship->GetSkillMgr()->AddHeroSkill(1202, 7);
    GameEntry::Event().Fire(HeroBattleRefreshSuccessEventArgs::Create(0));
    Step(3);

    EXPECT_EQ(ship->GetNode().Find("slot_1001")->ChildCount(), 1);
    EXPECT_EQ(ship->GetTurret(kSlot)->DataTurret().TurretCfg->ID, 10800);
    EXPECT_THAT(places, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(ship->GetSkillMgr()->GetSkillByHeroId(7));
    EXPECT_TRUE(ship->GetSkillMgr()->GetSkillByHeroId(kShipHeroId));
}

// The lists that the server sends again, as after a reconnect, put the stored scheme's heroes and cannons aboard.
TEST_F(RoleTest, TheShipTakesTheLineUpAndCannonsOfListsSentAgain)
{
    constexpr int kSlot = 1001;
    constexpr int kCannon = 10800;
    constexpr int kHero = 6005;
    const auto ship = Ship();
    // The scheme is stored before the lists arrive and no event is fired by hand, so the two
    // responses alone must equip a ship that already exists.
    SchemeData& scheme = GetModule<FurnaceModule>().m_schemeDataDict[1];
    scheme.set_index(1);
    SchemeHero& place = *scheme.add_maphero();
    place.set_pos(1);
    place.set_heroid(kHero);
    SchemeSideCannon& mount = *scheme.add_mapcannon();
    mount.set_slotid(kSlot);
    mount.set_cannonid(kCannon);

    talvenor::HeroListResponse heroes;
    HeroInfo& hero = *heroes.add_maphero();
    hero.set_id(kHero);
    hero.set_level(1);
    hero.set_breakthrough(1);
    GetModule<PartnerModule>().HeroListRes(heroes);
    SideCannonResponse cannons;
    SideCannon& cannon = *cannons.add_mapsidecannon();
    cannon.set_id(kCannon);
    cannon.set_level(1);
    GetModule<SideCannonModule>().SideCannonRes(cannons);
    Step(3);

    EXPECT_EQ(ship->GetTurret(kSlot)->DataTurret().TurretCfg->ID, kCannon);
    EXPECT_TRUE(ship->GetSkillMgr()->GetSkillByHeroId(kHero));
}

// A list sent again keeps the records that screens hold and raises a mounted turret whose cannon it raised.
TEST_F(RoleTest, ACannonListSentAgainRaisesTheMountedTurretAndKeepsItsRecord)
{
    constexpr int kSlot = 1001;
    constexpr int kCannon = 10800;
    const auto ship = Ship();
    auto& cannons = GetModule<SideCannonModule>();
    const auto send = [&](int level) {
        SideCannonResponse list;
        SideCannon& cannon = *list.add_mapsidecannon();
        cannon.set_id(kCannon);
        cannon.set_level(level);
        cannons.SideCannonRes(list);
    };
    send(1);
    cannons.m_sideCannonDict[kSlot] = kCannon;
    GameEntry::Event().FireNow(SideCannonUseEventArgs::Create(kSlot, kCannon));
    Step(3);
    // Taken before the second list, so the comparison shows that the record was updated in place
    // and not exchanged.
    const SideCannonPtr held = cannons.GetSideCannonIds(kCannon);

    send(3);
    Step(3);

    EXPECT_EQ(cannons.GetSideCannonIds(kCannon), held);
    EXPECT_EQ(held->level(), 3);
    // The expected level row is 100 x cannon + level, here 100 x 10800 + 3 = 1080003.
    EXPECT_EQ(ship->GetTurret(kSlot)->DataTurret().TurretLevelCfg->ID, 100 * kCannon + 3);
}

TEST_F(RoleTest, ASunkShipTakesItsTurretsAlongAndComesBackWhole)
{
    const auto ship = Ship();
    const auto turret = ship->GetTurret(ShipEntity::kMainSlot);
    int defeats = 0;
    // IsDead adds 0 or 1, so only ends by defeat are counted, and a second report would give 2.
    GameEntry::Event().Subscribe<BattleDungeonEndEventArgs>(&m_Battle, [&](const auto& e) { defeats += e.IsDead; });
    Kill(ship);
    EXPECT_TRUE(turret->IsDead());
    Advance(3.2s);
    EXPECT_FALSE(ship || turret);
    EXPECT_EQ(defeats, 1);

    // Two who ask at once get one ship.
    Ctrl<RoleCtrl>().RetSetAndRecoverPlayerPos(kCentre, 1, true, true);
    const auto again = Ship();
    EXPECT_EQ(GameEntry::Entity().GetNode().GetAllInChildren<ShipEntity>().size(), 1);
    const auto monster = Monster({4, 0, -3});
    EXPECT_TRUE(StepUntil([&] { return Lost(monster) > 0; }, 2s));
    EXPECT_EQ(again->Position().y, 0);
}

TEST_F(RoleTest, ABattleThatEndsWhileItsRolesLoadLeavesNone)
{
    const Task<> shown = Ctrl<RoleCtrl>().CreatePlayerShip(RoleCtrl::kPlayerShipId, kCentre, 1);
    Ctrl<RoleCtrl>().CreateEnemy(nullptr, EntityComponentExtension::GenEntityId(), Spawn(kPuffling));
    // No frame has run since the two requests, so both roles are still on their way. The task must
    // finish all the same, or whoever awaits it would hang.
    m_Battle.DestroyBattle();
    Step(3);
    EXPECT_FALSE(shown.IsPending());
    EXPECT_EQ(EntitiesOutsideTheHome(), 0);
}

TEST(BattleMathTest, SidesStepsAndPolygons)
{
    using namespace BattleMathHelper;
    EXPECT_EQ(GetLeftOrRight(GetDir(3), Vec3(0), GetDir(2)), Side::Left);
    EXPECT_EQ(GetLeftOrRight(GetDir(9), Vec3(0), GetDir(5)), Side::None);
    EXPECT_TRUE(IsClosePoint(Vec3(0), {4, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(IsClosePoint(Vec3(0), {4, 0, 0}, {5, 0, 0}));

    // The notch dips from (4, 4) and (0, 4) to (2, 1). At height 2 its left edge is at x = 2 -
    // 2/3, about 1.33, so (0.5, 2) is inside and (2, 2) is not. (1, 0) lies on the bottom edge and
    // counts as inside. The expected centre is the middle of the bounds, as the mean of the
    // corners would be (2, 1.8).
    const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsPointInPolygon({0.5f, 2}, notched));
    EXPECT_TRUE(IsPointInPolygon({1, 0}, notched));
    EXPECT_FALSE(IsPointInPolygon({2, 2}, notched));
    EXPECT_EQ(GetCenterPoint(notched), Vec2(2));
}

} // namespace

} // namespace Vantor
