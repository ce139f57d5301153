// What the game relies on in its tables, beyond the references that the content build checks.

#include "HotfixCommon/Config/Tables.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace Vantor::cfg {
namespace {

// The constants refer into the tables, so the tables must be declared first.
struct Content : testing::Test {
    const std::shared_ptr<const Tables> tables = Tables::FromFolder(VANTOR_CONTENT_DIR);
    const Const_Type& constants = tables->TbConst_Type();

    // One damaging buff is enough, and an empty list does not hurt.
    bool Hurts(const std::vector<int>& buffs) const
    {
        return std::ranges::any_of(buffs,
                                   [&](int id) { return tables->TbBuff_Type()[id].BuffType == BuffType::Damage; });
    }

    // The skills that something in the game really has.
    std::set<int> SkillsInPlay() const
    {
        constexpr int kShipSkill = 3011000;
        std::set<int> skills{kShipSkill};
        for (const Hero_Star& star : tables->TbHero_Star().DataList()) {
            skills.insert(star.UpActiveSkill);
        }
        for (const Side_Cannon& cannon : tables->TbSide_Cannon().DataList()) {
            skills.insert(cannon.SkillType);
        }
        // Monster skills are reached through the spawn groups, so a shape that no group spawns
        // adds nothing.
        for (const Map_Monster& group : tables->TbMap_Monster().DataList()) {
            for (const MonsterSpawn& spawn : group.MonsterList) {
                const auto& own = tables->TbMonster_Shape()[spawn.MonsterType].SkillList;
                skills.insert(own.begin(), own.end());
            }
        }
        // Rows may hold 0 in place of a skill, and the tests look up every id that is left.
        skills.erase(0);
        return skills;
    }
};

TEST_F(Content, EverySkillCanStrikeAndEveryKindIsInPlay)
{
    std::set<SkillType> kinds;
    std::set<BulletMoveType> movements;
    for (const int id : SkillsInPlay()) {
        const Skill_Type& skill = tables->TbSkill_Type()[id];
        SCOPED_TRACE(id);
        // The two animation kinds carry their buffs themselves. The others deal them through a
        // bullet, so the bullet reference is followed only for those.
        const bool fires = skill.SkillType != SkillType::Animation && skill.SkillType != SkillType::AnimationEffect;
        EXPECT_TRUE(Hurts(fires ? skill.BulletId_Ref->BuffList : skill.BuffList));
        // The first strike, delayed by the warning, must come before the skill ends: 0.5 after a
        // warning of 1 needs a duration above 1.5.
        EXPECT_LT(skill.ActiveTime.at(0) + skill.WarningTime, skill.Duration);
        // Only category 3 must have a cooldown and power; the others pass by the first half.
        EXPECT_TRUE(skill.Category != 3 || (skill.Cd > 0 && skill.DamagePower > 0));
        EXPECT_EQ(skill.Action.size(), skill.ActionPlayType == 3 ? 3 : 1);
        kinds.insert(skill.SkillType);
        if (fires) {
            movements.insert(skill.BulletId_Ref->MoveType);
        }
    }
    // The kinds come from skills in play alone, so these counts fail when the last user of a kind
    // goes, even if its row stays in the table.
    EXPECT_EQ(kinds.size(), 6);
    EXPECT_EQ(movements.size(), 9);
    EXPECT_FALSE(movements.contains(BulletMoveType::None));
}

TEST_F(Content, TheMainLineHasEveryKindOfLevelChange)
{
    const auto& levels = tables->TbBattle_Main().DataList();
    std::set<std::pair<int, bool>> changes;
    // Written as i + 1 because size() - 1 would wrap around on an empty table.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        EXPECT_EQ(levels[i + 1].Id, levels[i].Id + 1);
        // Pairs the level's own transition with whether the next level lies on another map:
        // MapTrans 1 before a change of map gives (1, true).
        changes.emplace(levels[i].MapTrans, levels[i].MapId != levels[i + 1].MapId);
        // A level whose BossType has no spawn group is passed over.
        if (const auto bosses = tables->TbMap_Monster().GetOrDefault(levels[i].BossType)) {
            EXPECT_NE(bosses->BossTag, 0);
            EXPECT_EQ(tables->TbMonster_Shape()[bosses->MonsterList.at(0).MonsterType].MonsterSort, 3);
        }
    }
    using testing::Pair;
    // These four must occur; further combinations are allowed.
    EXPECT_THAT(changes, testing::IsSupersetOf({Pair(0, false), Pair(0, true), Pair(1, true), Pair(2, false)}));
}

TEST_F(Content, HeroesAndCannonsHaveRowsUpToTheirCaps)
{
    constexpr int kTopStar = 25;
    for (const Hero& hero : tables->TbHero().DataList()) {
        SCOPED_TRACE(hero.ID);
        // A hero's item is found by a fixed offset: hero 7 would need item 50007, with 7 as its
        // Param.
        EXPECT_EQ(tables->TbItem()[hero.ID + 50000].Param, hero.ID);
        EXPECT_TRUE(tables->TbHero_Level().Get(hero.ID, constants.S1039));
        EXPECT_TRUE(tables->TbHero_Star().Get(hero.ID, kTopStar));
        EXPECT_EQ(tables->TbHero_Star().Get(hero.ID, 0)->UpStarCost.at(0).Num, 15) << "the card prints 15";
    }
    // Looks at the last row only, so it counts on the highest limit standing there.
    EXPECT_GE(tables->TbBreakthrough().DataList().back().LvLimit, constants.S1039);
    for (const Side_Cannon_Level& level : tables->TbSide_Cannon_Level().DataList()) {
        // LevelNum must be 0 exactly on a cannon's top level: if level 3 has a nonzero LevelNum, a
        // row for level 4 must exist, and otherwise none may.
        EXPECT_EQ(level.LevelNum != 0, bool(tables->TbSide_Cannon_Level().Get(level.TypeID, level.Level + 1)));
        EXPECT_GT(level.ATTSpeed, 0);
    }
}

// The star-up card shows the active skill's level rising by one, so every star raises it by one, to a stronger skill.
TEST_F(Content, EachStarRaisesTheActiveSkillByOneLevel)
{
    constexpr int kTopStar = 25;
    for (const Hero& hero : tables->TbHero().DataList()) {
        // Stops before the top star because each round looks one star ahead; the last pair is 24
        // and 25.
        for (int star = 0; star < kTopStar; ++star) {
            SCOPED_TRACE(testing::Message() << hero.ID << " at star " << star);
            const auto now = tables->TbHero_Star().Get(hero.ID, star);
            const auto next = tables->TbHero_Star().Get(hero.ID, star + 1);
            EXPECT_EQ(next->ActiveSkillLv, now->ActiveSkillLv + 1);
            EXPECT_NE(next->UpActiveSkill, now->UpActiveSkill);
            EXPECT_GT(tables->TbSkill_Type()[next->UpActiveSkill].DamagePower,
                      tables->TbSkill_Type()[now->UpActiveSkill].DamagePower);
        }
    }
}

// A card compares a cannon's bonus with that of its next level, and one not yet owned, at level 0, has none.
TEST_F(Content, ACannonGainsBonusWithEachLevelFromNoneUnowned)
{
    for (const Side_Cannon_Level& level : tables->TbSide_Cannon_Level().DataList()) {
        SCOPED_TRACE(level.ID);
        const auto below = tables->TbSide_Cannon_Level().Get(level.TypeID, level.Level - 1);
        // Only level 0 may lack a row below it, so this also catches a gap in the levels.
        ASSERT_EQ(level.Level == 0, !below);
        for (std::size_t i = 0; i < level.Attri.size(); ++i) {
            if (below) {
                // Bonuses are compared by position, so both levels must list the same attributes
                // in the same order.
                ASSERT_EQ(below->Attri.at(i).AttributeType, level.Attri[i].AttributeType);
                EXPECT_GT(level.Attri[i].AttributeVal, below->Attri[i].AttributeVal);
            } else {
                EXPECT_EQ(level.Attri[i].AttributeVal, 0);
            }
        }
    }
}

TEST_F(Content, TheOddsShownAreWholeAndAreTheOddsDrawn)
{
    for (const Furnace_Lev& level : tables->TbFurnace_Lev().DataList()) {
        EXPECT_THAT(level.QualityChance, testing::AllOf(testing::SizeIs(10), testing::Each(testing::Ge(0))));
        // With this total, a chance of 25000 is exactly a quarter.
        EXPECT_EQ(std::reduce(level.QualityChance.begin(), level.QualityChance.end()), 100000);
    }
    for (const Battlebox_Reward& odds : tables->TbBattlebox_Reward().DataList()) {
        // Adds up the drop weights by item quality, since several prizes may share one.
        std::map<int, double> weights;
        double total = 0;
        for (const DropReward& prize : tables->TbReward()[odds.Reward].RandomReward) {
            weights[tables->TbItem()[prize.ItemId].Quality] += prize.DropRate;
            total += prize.DropRate;
        }
        for (const Rates& shown : odds.ShowQualityRate) {
            // Shown rates are in ten-thousandths, and 0.5 leaves room for rounding: a weight of 1
            // in 3 is 3333.33 and may be shown as 3333. A quality that no prize has weighs 0, so
            // it must be shown as 0.
            EXPECT_NEAR(10000 * weights[shown.Id] / total, shown.Rate, 0.5) << odds.Id;
        }
    }
}

TEST_F(Content, NoTaskNeedsWhatALaterTaskUnlocks)
{
    constexpr int kAfterTask = 2;
    // By the kind of behaviour.
    const std::map<int, int> functionNeeded{{2, 1001},  {3, 1001}, {4, 103},  {5, 101},   {6, 103},  {7, 103},
                                            {11, 1003}, {12, 103}, {14, 102}, {19, 1005}, {20, 101}, {21, 1011}};
    int previous = 0;
    for (const Main_Task& task : tables->TbMain_Task().DataList()) {
        SCOPED_TRACE(task.ID);
        // The tasks form one chain in table order: the first must name 0 as its predecessor, and
        // each later one the task in the row before.
        EXPECT_EQ(task.PreTask, std::exchange(previous, task.ID));
        EXPECT_GT(task.TaskNumber.at(0), 0);
        EXPECT_FALSE(task.TaskReward.empty());

        const int kind = tables->TbPlayer_Behavior()[task.OrBehavior.at(0)].BehaviorType;
        if (functionNeeded.contains(kind)) {
            for (const UnlockData& condition : tables->TbFunctionUnlock()[functionNeeded.at(kind)].Condition) {
                // The comparison is strict, as a task cannot wait for what its own completion
                // unlocks. Conditions of other types are not judged here.
                EXPECT_TRUE(condition.UnlockType != kAfterTask || condition.UnlockValues < task.ID);
            }
        }
        // For these two kinds the task's first BehaviorType is matched with a building type, and
        // the level 1 building of that type must be unlocked by an earlier task.
        const bool isAboutBuildings = kind == 17 || kind == 18;
        for (const Home_Build& build : tables->TbHome_Build().DataList()) {
            if (isAboutBuildings && build.BuildType == task.BehaviorType.at(0) && build.BuildSort == 1 &&
                build.BuildLevel == 1) {
                EXPECT_LT(build.UnlockTask, task.ID);
            }
        }
    }
}

} // namespace
} // namespace Vantor::cfg
