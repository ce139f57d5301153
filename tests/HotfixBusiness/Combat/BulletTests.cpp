/*
 * Fires single rows of Skill_Bullet from a passive ally and checks whom they hit, how often and
 * what they leave behind. Fire builds the bullet around the fixture's skill and owner, and the
 * tests then move, kill or replace roles while it is under way. With 100 attack against no
 * defence, a loss divided by 100 is the number of hits.
 */
#include "HotfixBusiness/Combat/CombatTest.h"

namespace Vantor {
namespace {

// The rows of Skill_Bullet.
enum Bullet {
    // Names without a number count on from the one above: kHomingIcicle is 9, kWhirlwind 22,
    // kFlameJet 23 and kSunRay 24. A name inserted between them shifts those that follow.
    kCannonball = 1,
    kHarpoon = 4,
    kRocket = 8,
    kHomingIcicle,
    kKeg = 11,
    kComet = 15,
    kBrambles = 21,
    kWhirlwind,
    kFlameJet,
    kSunRay,
    kLightning = 26
};

class BulletTest : public CombatTest {
protected:
    BulletTest() { m_Skill.Category = static_cast<int>(SkillCategory::Skill); }

    // Each of its hits does 100.
    int Fire(int bullet, Vec3 start = Vec3(0), Vec3 end = Vec3(0))
    {
        const auto row = GameEntry::Tables().TbSkill_Bullet().GetOrDefault(bullet);
        return Ctrl<BulletCtrl>().CreateBulletEntity(*m_Owner, {&m_Skill, row, start, end, kForward, 0, 10000});
    }

    cfg::Skill_Type m_Skill;
    // Stands behind the origin, where most shots start, and is made by a member initialiser, which
    // works because the base constructor has already brought the battle up.
    Ref<MonsterEntity> m_Owner = Ally({0, 0, -3});
};

TEST_F(BulletTest, EachKindHitsWhomItShould)
{
    // Fired forward. Two monsters stand in line ahead, and the target off to the right.
    const Vec3 aim{6, 0, 3};
    const struct {
        int bullet;
        Vec3 start;
        // Hits on each monster, in the order in which they are created below. The highest count,
        // 6, costs 600 of 1000 health, so nobody dies before the count is complete.
        std::array<int, 3> hits;
    } cases[] = {
        {kCannonball, Vec3(0), {1, 0, 0}},        {kHarpoon, Vec3(0), {1, 1, 0}},      {kRocket, {3, 0, -2}, {0, 0, 1}},
        {kHomingIcicle, {0, 0, 1.5f}, {0, 0, 1}}, {kKeg, Vec3(0), {0, 0, 1}},          {kComet, {0, 8, 0}, {0, 0, 1}},
        {kBrambles, {0, 0, 4.5f}, {6, 6, 0}},     {kWhirlwind, {6, 0, -2}, {0, 0, 5}}, {kLightning, Vec3(0), {0, 0, 1}},
    };
    for (const auto& [bullet, start, hits] : cases) {
        SCOPED_TRACE(bullet);
        const std::array monsters{Monster({0, 0, 3}), Monster({0, 0, 6}), Monster(aim)};
        const auto friendInTheWay = Ally({0, 0, 1});
        // Homing kinds go for the owner's target, so it must be set before the shot.
        m_Owner->SetAttackTarget(monsters[2]);
        Fire(bullet, start, aim);
        Advance(4s);
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(Lost(monsters[i]), 100 * hits[i]) << "monster " << i;
        }
        EXPECT_EQ(Lost(friendInTheWay), 0);
        // After four seconds each bullet and its effects must have gone by themselves.
        EXPECT_EQ(Ctrl<BulletCtrl>().Count() + Ctrl<EffectCtrl>().Count(), 0);
        Ctrl<RoleCtrl>().HideAllMonster();
    }
}

TEST_F(BulletTest, AHomingBulletWhoseTargetDiesTakesTheNext)
{
    const auto first = Monster({0, 0, 8});
    const auto second = Monster({-6, 0, 3});
    m_Owner->SetAttackTarget(first);
    Fire(kRocket);
    // Long enough for the rocket to be under way and short enough that it has not arrived. The
    // second monster stands off to the side, so only a turn in flight can reach it.
    Advance(0.3s);
    Kill(first);
    Advance(2s);
    EXPECT_EQ(Lost(second), 100);
}

TEST_F(BulletTest, ABulletOutlivesItsOwnerAndSparesWhoeverTakesItsPlace)
{
    const auto target = Monster({0, 0, 8});
    // Half of the damage is reflected and each hit is countered, so there is something that could
    // strike the successor by mistake.
    Arrange(*target, target->Position(), {{Stat::ReflectNormalDmg, 5000}, {Stat::Cnt, 10000}});
    m_Skill.Category = static_cast<int>(SkillCategory::Normal);
    Fire(kCannonball);
    Step(2);
    const MonsterEntity* instance = m_Owner.Get();
    GameEntry::Entity().HideEntity(m_Owner);
    Step();
    const auto successor = Ally({9, 0, 0});
    // The pool must hand out the same object again, or the test would prove nothing about
    // mistaking one role for the other.
    ASSERT_EQ(successor.Get(), instance);
    Arrange(*successor, successor->Position(), {{Stat::Atk, 900}});

    Advance(1s);
    // The shot keeps the 100 attack it was fired with, and half is reflected: 50. With the
    // successor's 900 it would be 450.
    EXPECT_EQ(Lost(target), 50);
    EXPECT_EQ(Lost(successor), 0);
}

TEST_F(BulletTest, ALinkWhoseTargetIsReplacedWhileItLoadsHitsNobody)
{
    const auto target = Monster({0, 0, 5});
    m_Owner->SetAttackTarget(target);
    const int link = Fire(kLightning);
    Ctrl<RoleCtrl>().HideAllMonster();
    // Stands exactly where the first target stood, so position alone cannot tell the two apart.
    const auto successor = Monster({0, 0, 5});
    EXPECT_EQ(BulletCtrl::GetBullet(link)->GetNode().LocalScale().z, 1);
    Advance(1s);
    EXPECT_EQ(Lost(successor), 0);
}

TEST_F(BulletTest, ABeamHitsAndLightsOnlyWhomItTouches)
{
    const auto staying = Monster({0, 0, 0.5f});
    const auto leaving = Monster({0, 0, 1});
    const int beam = Fire(kSunRay);
    // The glows are still loading.
    ASSERT_TRUE(StepUntil([&] { return Ctrl<EffectCtrl>().Count() == 2; }));
    // Leaves before its glow has loaded: the glow must not appear later, and no hit may land.
    leaving->GetNode().SetPosition({9, 0, 0});
    Advance(1.2s);
    EXPECT_EQ(Lost(staying), 200);
    EXPECT_EQ(Lost(leaving), 0);
    EXPECT_EQ(Ctrl<EffectCtrl>().Count(), 1);

    // The glow goes together with the monster it lies on, without waiting for a step.
    Ctrl<RoleCtrl>().HideMonster(staying->Id());
    EXPECT_EQ(Ctrl<EffectCtrl>().Count(), 0);
    leaving->GetNode().SetPosition({0, 0, 1});
    Step(3);
    EXPECT_EQ(Ctrl<EffectCtrl>().Count(), 1);
    Ctrl<BulletCtrl>().HideBullet(beam);
    EXPECT_EQ(Ctrl<EffectCtrl>().Count(), 0);
}

TEST_F(BulletTest, OffTheScreenTheyHurtUnseen)
{
    m_Battle.IsEnter = false;
    const auto target = Monster({0, 0, 3});
    Fire(kCannonball);
    ASSERT_TRUE(StepUntil([&] { return Lost(target) > 0; }));
    EXPECT_EQ(Ctrl<EffectCtrl>().Count(), 0);
    // Nothing may wait in the queue either, such as the events that draw the damage numbers.
    EXPECT_EQ(GameEntry::Event().QueuedCount(), 0);
}

} // namespace

} // namespace Vantor
