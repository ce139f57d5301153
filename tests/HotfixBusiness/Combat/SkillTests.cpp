/*
 * Fires single skills from chosen roles and checks their timing, their bullets and how they end
 * when they are cut short. A test adds the skill under a fixed tag, starts it, advances the clock
 * to a telling moment and looks at the warnings, the bullets and the damage done. Bullets are
 * counted in two ways: the controller's count includes those still loading, while the search of
 * the entity tree finds only those that have appeared. The ally of the fixture is the target in
 * some tests and the shooter in others.
 */
#include "HotfixBusiness/Battle/Effect/WarningCtrl.h"
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/Battle/Skill/SkillKinds.h"
#include "HotfixBusiness/Combat/CombatTest.h"

namespace Vantor {
namespace {

class SkillTest : public CombatTest {
protected:
    static constexpr int kLaser = 2202;
    static constexpr int kFlameJet = 2101;
    static constexpr int kSunRay = 10800;

    // Starts that skill alone, ready or not.
    static Ref<BaseSkill> Use(const Ref<RoleEntity>& owner, int skillId)
    {
        constexpr int kTag = 1;
        SkillMgr& skills = *owner->GetSkillMgr();
        // The skill of an earlier call is removed first, so that the lookup by tag below finds the
        // one just added.
        skills.RemoveHeroSkill(kTag);
        skills.AddSkill(skillId, kTag);
        skills.UseSkill(*skills.GetSkillByHeroId(kTag));
        return skills.GetSkillByHeroId(kTag);
    }

    static std::vector<Ref<BulletEntity>> Bullets()
    {
        return GameEntry::Entity().GetNode().GetAllInChildren<BulletEntity>();
    }

    // The Warden after its entrance, aiming at the ally.
    Ref<MonsterEntity> Warden()
    {
        const auto warden = Monster(Vec3(0), kWarden);
        Advance(3s);
        warden->SetAttackTarget(m_Ally);
        return warden;
    }

    // Made before the test body runs, 5 units ahead of the centre where the tests put their
    // bosses.
    Ref<MonsterEntity> m_Ally = Ally({0, 0, 5});
};

TEST_F(SkillTest, ACoolDownFollowsItsCategory)
{
    // A normal attack takes 1000 / 2.5 = 400 ms and ignores the row's 4000. For a skill, a
    // reduction of 2500 ten-thousandths leaves 4000 x 0.75 = 3000. A reduction of 9000 would leave
    // 400 but is held at 1000, and an increase of 50000 would give 24000 but is held at 12000. A
    // category outside the known ones gets 10000.
    const struct {
        SkillCategory category;
        AttributeValues values;
        int cd;
    } cases[] = {
        {SkillCategory::Normal, {{Stat::AtkSpeed, 2.5}}, 400},
        {SkillCategory::Skill, {{Stat::SkillRecSpeedReduce, 2500}}, 3000},
        {SkillCategory::Skill, {{Stat::SkillRecSpeedReduce, 9000}}, 1000},
        {SkillCategory::Skill, {{Stat::SkillRecSpeedAdd, 50000}}, 12000},
        {SkillCategory(9), {}, 10000},
    };
    for (const auto& [category, values, cd] : cases) {
        cfg::Skill_Type row;
        row.Category = static_cast<int>(category);
        row.Cd = 4000;
        Arrange(*m_Ally, Vec3(0), values);
        EXPECT_EQ(Skill_Animation(row, 0, *m_Ally).NowCdTime(), cd);
    }
}

TEST_F(SkillTest, AFastGunSqueezesItsActionAndFansItsShots)
{
    // At speed 5 an attack has 1000 / 5 = 200 ms, so the 700 ms action is squeezed into that and
    // its shots leave at about 100 ms. The look at 140 ms falls after the shots and before the
    // end, the one at 220 ms after the end.
    Arrange(*m_Ally, Vec3(0), {{Stat::AtkSpeed, 5}});
    m_Ally->SetAttackTarget(Monster({0, 0, 20}));
    // Three shots over 30 degrees, half way through 700 ms.
    const auto skill = Use(m_Ally, 1101);
    Advance(140ms);
    std::vector<int> angles;
    for (const auto& bullet : Bullets()) {
        angles.push_back(RoundToInt(SignedAngle(kForward, bullet->GetNode().Forward(), kUp)));
    }
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-15, 0, 15));
    EXPECT_TRUE(skill->IsUsing());
    Advance(80ms);
    EXPECT_FALSE(skill->IsUsing());
}

TEST_F(SkillTest, AGunHitsAsOftenAtAnyFrameRate)
{
    // A fast gun that rests after its squeezed action, the same gun cooling while it fires, and a bump with two hit
    // moments close to the end of its action.
    static cfg::Skill_Type alwaysCooling = GameEntry::Tables().TbSkill_Type().Get(1002);
    alwaysCooling.CdType = 0;
    static cfg::Skill_Type doubleBump = GameEntry::Tables().TbSkill_Type().Get(1001);
    doubleBump.ActiveTime = {650, 690};
    const struct {
        const cfg::Skill_Type* row;
        double speed;
    } cases[] = {
        {&GameEntry::Tables().TbSkill_Type().Get(1002), 4},
        {&alwaysCooling, 3},
        {&doubleBump, 2},
    };
    // Plays 30 s in frames of the given length and returns the number of hits, counting 100 lost
    // points as one. All the frame lengths used fit 30 s exactly: 16 ms makes 1875 frames, 20 ms
    // 1500, 50 ms 600 and 80 ms 375, so the runs are equally long.
    const auto hitsOver = [&](const cfg::Skill_Type& row, double speed, Milliseconds frame) {
        const auto target = Monster({0, 0, 2});
        // Enough hit points for the target to outlast the whole run, since a death would cut the
        // count short.
        Arrange(*target, {0, 0, 2}, {{Stat::Hp, 1e6}});
        const auto owner = Ally();
        Arrange(*owner, Vec3(0), {{Stat::AtkSpeed, speed}});
        owner->SetAttackTarget(target);
        Skill_ShotBullet shots(row, 0, *owner);
        Skill_Animation bumps(row, 0, *owner);
        // Both kinds are constructed, but only the one that fits the row is updated and used.
        BaseSkill& skill = row.SkillType == cfg::SkillType::Animation ? static_cast<BaseSkill&>(bumps) : shots;
        for (Milliseconds played{0}; played < 30s; played += frame) {
            // The clock and the frame are driven by hand because the frame length varies, and the
            // skill gets the same length in seconds.
            m_Clock.Advance(frame);
            m_App.RunFrame();
            skill.Update(std::chrono::duration<float>(frame).count());
            if (!skill.IsUsing() && skill.CanUse()) {
                skill.UseSkill();
            }
        }
        // Shots still in flight at the end of the 30 s get time to land.
        Advance(1s);
        const double hits = Lost(target) / 100;
        Ctrl<RoleCtrl>().HideAllMonster();
        Step();
        return hits;
    };
    for (const auto& [row, speed] : cases) {
        const double atNominal = hitsOver(*row, speed, 20ms);
        // A minimum, so that runs in which hardly anything hits cannot pass by agreeing with each
        // other.
        EXPECT_GE(atNominal, 25);
        for (const Milliseconds frame : {16ms, 50ms, 80ms}) {
            SCOPED_TRACE(fmt::format("skill {} with cool-down type {} at {} ms", row->Id, row->CdType, frame.count()));
            EXPECT_NEAR(hitsOver(*row, speed, frame), atNominal, 1);
        }
    }
}

TEST_F(SkillTest, LasersFollowTheirWarningsTurnAndEndWithTheLastClip)
{
    const auto warden = Warden();
    const auto skill = Use(warden, kLaser);
    Advance(1s);
    EXPECT_EQ(Ctrl<WarningCtrl>().Count(), 3);
    EXPECT_THAT(Bullets(), testing::IsEmpty());
    Advance(1.5s);
    const auto lasers = Bullets();
    ASSERT_EQ(lasers.size(), 3);
    EXPECT_EQ(Ctrl<WarningCtrl>().Count(), 0);
    // Kept as a value to measure the turn: 40 degrees in the one second that follows.
    const Vec3 before = lasers[0]->GetNode().Forward();
    EXPECT_NEAR(Angle(before, lasers[1]->GetNode().Forward()), 120, 0.1);
    Advance(1s);
    EXPECT_NEAR(SignedAngle(before, lasers[0]->GetNode().Forward(), kUp), 40, 0.1);

    // The skill is ending but still in use here: the lasers go first, and the last clip plays on
    // after them.
    ASSERT_TRUE(StepUntil([&] { return skill->IsEnding(); }));
    EXPECT_THAT(Bullets(), testing::IsEmpty());
    EXPECT_GT(Lost(m_Ally), 0);
    EXPECT_TRUE(StepUntil([&] { return !skill->IsUsing(); }, 2s));
}

TEST_F(SkillTest, AThreePartActionEndsHoweverItIsCutShort)
{
    // Before its hit moment, during the warning, and while the lasers turn.
    for (const Seconds time : {0.1s, 0.8s, 2.0s}) {
        for (const bool byDeath : {false, true}) {
            SCOPED_TRACE(fmt::format("{} s, death: {}", time.count(), byDeath));
            const auto warden = Warden();
            const auto skill = Use(warden, kLaser);
            Advance(time);
            byDeath ? Kill(warden) : warden->AddBuff(1002, {});
            Step(2);
            EXPECT_EQ(warden->GetAnimatorPlayer()->CurAnimation(), byDeath ? "die" : "cast_end");
            // The controller's count is watched, so a laser that merely began to load would fail
            // this too.
            EXPECT_FALSE(StepUntil([&] { return Ctrl<BulletCtrl>().Count() > 0; }, 3s));
            // After a death the references to owner and skill must both be empty. After the stun
            // the warden lives on, so only the use of the skill has to be over.
            EXPECT_TRUE(byDeath ? !warden && !skill : !skill->IsUsing());
            Ctrl<RoleCtrl>().HideAllMonster();
        }
    }
}

TEST_F(SkillTest, AHeldBulletThatIsStillLoadingEndsWithItsSkillOrOwner)
{
    for (const int skillId : {kFlameJet, kSunRay}) {
        for (const bool byHiding : {false, true}) {
            const auto owner = Monster({0, 0, 2});
            owner->SetAttackTarget(m_Ally);
            const auto skill = Use(owner, skillId);
            // One bullet in the controller and none in the tree means that it is still loading,
            // which is the moment this test needs.
            ASSERT_TRUE(StepUntil([&] { return Ctrl<BulletCtrl>().Count() == 1; }));
            ASSERT_THAT(Bullets(), testing::IsEmpty());
            byHiding ? Ctrl<RoleCtrl>().HideAllMonster() : skill->EndStart();
            Step(3);
            EXPECT_THAT(Bullets(), testing::IsEmpty());
        }
    }
}

TEST_F(SkillTest, ARayStretchesToItsTargetAndBreaksOffOutOfRange)
{
    const auto target = Monster({5, 0, 5});
    m_Ally->SetAttackTarget(target);
    const auto skill = Use(m_Ally, kSunRay);
    Advance(0.3s);
    // The ray's own forward unit vector, taken to world space, ends at the target, so the ray is
    // scaled to the distance of 5.
    EXPECT_LT(glm::distance(Bullets().at(0)->GetNode().ToWorld(kForward), target->Position()), 0.01);
    target->GetNode().SetPosition({12, 0, 5});
    Step();
    EXPECT_FALSE(skill->IsUsing());
    EXPECT_THAT(Bullets(), testing::IsEmpty());
}

TEST_F(SkillTest, AWarnedShotLandsWhereItWasAnnouncedAndDiesWithItsOwner)
{
    constexpr int kHailstone = 1202;
    const auto boss = Monster(Vec3(0), kThunderhead);
    const auto newcomer = Ally({9, 0, 0});
    boss->SetAttackTarget(m_Ally);
    Use(boss, kHailstone);
    Advance(0.5s);
    // The newcomer has to move first, because it takes the ally's place while the ally still
    // stands there. The shot must then hit the announced spot and not follow its target.
    newcomer->GetNode().SetPosition(m_Ally->Position());
    m_Ally->GetNode().SetPosition({-9, 0, 0});
    Advance(2s);
    EXPECT_EQ(Lost(m_Ally), 0);
    EXPECT_EQ(Lost(newcomer), 200);

    Use(boss, kHailstone);
    Advance(0.5s);
    Ctrl<RoleCtrl>().HideAllMonster();
    Step();
    // A new boss at the same place with the same target must not release the shot that the hidden
    // one had announced.
    Monster(Vec3(0), kThunderhead)->SetAttackTarget(m_Ally);
    EXPECT_FALSE(StepUntil([&] { return Ctrl<BulletCtrl>().Count() > 0; }, 2s));
}

} // namespace

} // namespace Vantor
