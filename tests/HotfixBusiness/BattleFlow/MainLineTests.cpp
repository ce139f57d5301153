/*
 * Plays the main line of levels through moments where two things meet, such as a boss called while
 * the ship sinks or a level passed while a map loads. Tests act through events and player numbers,
 * then step until a state is reached and look at ships, scenery and logged errors. SetPassedLevel
 * stands for the server's word that a level is won, since no server answers. Without Show a battle
 * runs out of sight, which matters for scenery and speed. The last test plays three games of its
 * own and compares them number by number.
 */
#include "Engine/Assets/Template.h"
#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/Control/DropCtrl.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/MoveCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Flow/NLevelTransition.h"
#include "HotfixBusiness/BattleFlow/BattleFlowTest.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/OverlayEvents.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {
namespace {

using testing::IsEmpty;
using testing::Not;

constexpr int kLastMeadowLevel = 5; // which sinks to the canyon
constexpr int kCanyon = 102;

class MainLineTest : public BattleFlowTest {
protected:
    // The event is queued and delivered by the steps of the wait. A failed ASSERT leaves only this
    // helper, not the test that calls it.
    void CallBoss()
    {
        m_Events.Fire(BattleMainChallengeBossEventArgs::Create());
        ASSERT_TRUE(Reaches(EBattleState::BossTransition));
    }

    [[nodiscard]] bool FightsLevel(int level)
    {
        // Both are asked at once, as the old level has the Fight state too.
        return StepUntil(
            [&] { return m_Battle->BattleMainCfg->Id == level && m_Battle->BattleState == EBattleState::Fight; });
    }
};

TEST_F(MainLineTest, APassThatNoStateHeardIsCaughtUpWithOnceAndOnlyOnce)
{
    StartMainLine(4);
    m_Events.Fire(BattleMainFailEventArgs::Create(true, false));
    ASSERT_TRUE(Reaches(EBattleState::Fail));
    // Given while the battle is in Fail, so the next level must follow without a state having
    // taken the event.
    SetPassedLevel(4);
    EXPECT_TRUE(FightsLevel(5));

    // Had its event still been queued, it would pass level 5 too and change the map.
    m_Events.FireNow(BattleMainLevelPassEventArgs::Create(3, 4));
    EXPECT_EQ(m_Battle->BattleState, EBattleState::Fight);
}

TEST_F(MainLineTest, ABossThatCannotComeGivesTheShipBack)
{
    Break("Monster/1201.template");
    StartMainLine(2);
    // Works on a copy of the row, so the boss can be changed without touching the loaded tables.
    cfg::Battle_Main level = *m_Battle->BattleMainCfg;
    m_Battle->BattleMainCfg = &level;
    // Two ways to fail: the level's own boss, whose template is broken, and a number that brings
    // no boss at all.
    for (const int bossGroup : {level.BossType, 99999}) {
        level.BossType = bossGroup;
        m_Events.FireNow(BattleMainChallengeBossEventArgs::Create());
        EXPECT_TRUE(Reaches(EBattleState::Fight));
        EXPECT_LT(glm::distance(Ship().GetNode().LocalPosition(), Ctrl<MapCtrl>().GetPos(1)), 0.5f);
        EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    }
}

TEST_F(MainLineTest, ABossCalledWhileTheShipGoesDownIsFoughtWithANewOne)
{
    StartMainLine(2);
    Slay(Ship());
    CallBoss();
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    EXPECT_TRUE(Ctrl<RoleCtrl>().HasLivingShip());
    EXPECT_EQ(CountShown("/Ship/"), 1);
}

// The boss's kill has reached the server when the ship's last hit point goes in the same frame, on the same map or
// on the way to another: the fight is won, and the next level is sailed by a whole ship that no sinking follows.
class SunkAsTheBossFallsTest : public MainLineTest, public testing::WithParamInterface<int> {};

TEST_P(SunkAsTheBossFallsTest, WinsTheFightAndSailsOnWithANewShip)
{
    const int level = GetParam();
    const auto& failures = Collect<BattleMainFailEventArgs>();
    StartMainLine(level);
    CallBoss();
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    // No step lies between this call and the next, so death and victory meet in one frame.
    Slay(Ship());
    SetPassedLevel(level);
    ASSERT_TRUE(FightsLevel(level + 1));
    EXPECT_TRUE(Ctrl<RoleCtrl>().HasLivingShip());
    // Long enough for a sinking still under way to end the fight or take the new ship.
    Advance(4s);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(m_Battle->BattleMainCfg->Id, level + 1);
    EXPECT_EQ(m_Battle->BattleState, EBattleState::Fight);
    EXPECT_TRUE(Ctrl<RoleCtrl>().HasLivingShip());
    EXPECT_EQ(CountShown("/Ship/"), 1);
}

// Level 2 goes on over the same map, level 5 to the canyon.
INSTANTIATE_TEST_SUITE_P(Levels, SunkAsTheBossFallsTest, testing::Values(2, kLastMeadowLevel));

TEST_F(MainLineTest, TheBossClockRunsOnlyInTheFightAndRunsOutOnce)
{
    const auto& failures = Collect<BattleMainFailEventArgs>();
    StartMainLine(2);
    CallBoss();
    // Set during the transition and short enough to run out in the second advanced below: some of
    // it left at the start of the fight shows that the clock waited.
    Ctrl<TimeCtrl>().SetBossTime(30);
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    EXPECT_GT(Ctrl<TimeCtrl>().BattleRemainingTime(), 0);
    Advance(1s);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].IsBossTimeOut);
    EXPECT_EQ(m_Battle->BattleState, EBattleState::Fight);
}

TEST_F(MainLineTest, AChangeOfMapOutOfSightShowsNoScenery)
{
    StartMainLine(kLastMeadowLevel);
    SetPassedLevel(kLastMeadowLevel);
    ASSERT_TRUE(FightsLevel(6));
    EXPECT_EQ(m_Battle->MapTypeCfg->Id, kCanyon);
    EXPECT_EQ(CountShown("/Map/"), 0);
}

// The pass comes so many frames after a scene change has asked for the old map.
class PassDuringSceneChangeTest : public MainLineTest, public testing::WithParamInterface<int> {};

TEST_P(PassDuringSceneChangeTest, EndsWithTheNewSceneryAlone)
{
    StartMainLine(kLastMeadowLevel);
    // Asks for the meadow, whose pieces may still be loading when the pass arrives.
    Ctrl<MapCtrl>().LoadAll();
    Step(GetParam());
    SetPassedLevel(kLastMeadowLevel);
    ASSERT_TRUE(FightsLevel(6));
    Advance(1s);
    EXPECT_TRUE(Ctrl<MapCtrl>().MapNoRemoveGridLoaded());
    EXPECT_EQ(CountShown("/Map/Meadow/"), 0);
    EXPECT_GT(CountShown("/Map/Canyon/ground"), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, PassDuringSceneChangeTest, testing::Values(0, 1, 2, 20));

TEST_F(MainLineTest, AShowWithoutItsEffectEndsAsAQuietChange)
{
    const auto& indicator = Collect<UIEasyLoadingChangeEventArgs>();
    Break("Effect/common/Effect_zc.template");
    StartMainLine(kLastMeadowLevel);
    Show();
    // The state finds its kind of change in this data, so it must be set before the state is
    // entered.
    m_Battle->BattleFsm->SetData(BattleData::ChangeType, 1);
    m_Battle->BattleFsm->ChangeState<NLevelTransition>();
    SetPassedLevel(kLastMeadowLevel);
    ASSERT_TRUE(FightsLevel(6));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_GT(CountShown("/Map/Canyon/ground"), 0);
    // One event to show the indicator and one to hide it; the ASSERT also keeps back() off an
    // empty list.
    ASSERT_EQ(indicator.size(), 2);
    EXPECT_FALSE(indicator.back().IsShow);
}

class EssentialLoadTest : public BattleFlowTest, public testing::WithParamInterface<const char*> {};

TEST_P(EssentialLoadTest, ThatFailsEndsInTheLaunchersDialog)
{
    // The launcher's form is put in by hand, as its dialog is what a failed load must open.
    Node& launcher = Instantiate(*Assets::Load<Template>("Launcher/UIInitRootForm.template"), m_UI.InstanceRoot());
    launcher.SetActive(true);
    Break(GetParam());
    Create(EBattleMode::Normal);
    EXPECT_FALSE(Reaches(EBattleState::Fight));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    Tap(Named(launcher, "Btn_Sure").ScreenCenter());
    EXPECT_TRUE(App().IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Assets, EssentialLoadTest,
                         testing::Values("MapCollector/meadow.asset", "Focus/Focus.template", "Ship/1001.template"));

TEST_F(MainLineTest, KillsAreReportedInBatchesAndAFullBarCallsTheBoss)
{
    constexpr int kCommon = 1;
    constexpr int kElite = 2;
    constexpr int kBoss = 3;
    StartMainLine(2);
    // Nothing else is killed, and the clock of the reports is the test's.
    m_Battles.SetEnabled(false);
    Ctrl<RoleCtrl>().HideAllMonster();
    DropCtrl& drops = Ctrl<DropCtrl>();
    const auto progress = [] {
        return GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainProgress);
    };

    // Passes the quiet spell after which a kill is reported at once; AddCoin holds what is still
    // unreported.
    drops.Update(10);
    drops.KillMonster(0, {}, kCommon);
    EXPECT_EQ(drops.AddCoin(), 0) << "the first kill after a quiet spell is reported at once";
    drops.KillMonster(0, {}, kBoss);
    drops.KillMonster(0, {}, kElite);
    // Three kills from a progress of 0 make 4, so the kinds do not all count as one.
    EXPECT_EQ(progress(), 4);
    drops.Update(4.9f);
    EXPECT_GT(drops.AddCoin(), 0);
    // Coins not yet reported already show in the player's count.
    EXPECT_EQ(GetModule<ItemModule>().GetItemCount(ItemIds::kCoin), drops.AddCoin());
    // 4.9 and 0.2 make 5.1 seconds, just past the interval between reports, which 4.9 had not
    // reached.
    drops.Update(0.2f);
    EXPECT_EQ(drops.AddCoin(), 0);

    SetProgress(m_Battle->BattleMainCfg->MonsNumber - 1);
    // This kill fills the bar, and it is reported without waiting for the interval.
    drops.KillMonster(0, {}, kElite);
    EXPECT_TRUE(drops.GetProgressIsMax());
    EXPECT_EQ(drops.AddCoin(), 0);
    drops.KillMonster(0, {}, kCommon);
    const int64_t unreported = drops.AddCoin();
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    drops.KillMonster(0, {}, kCommon);
    drops.Update(10);
    EXPECT_EQ(drops.AddCoin(), unreported) << "a boss fight neither drops nor reports";
}

TEST_F(MainLineTest, AStickAtRestLeavesTheOpeningPushAloneAndReachesOnlyTheShownBattle)
{
    StartMainLine(1);
    Show();
    // A zero direction, as from a stick let go; it must not cancel the ship's first push ahead.
    m_Events.FireNow(PlayerMoveEventArgs::Create(Vec3(0)));
    EXPECT_GT(Ctrl<MoveCtrl>().MoveDir().z, 0.5f);
    Advance(2s);
    EXPECT_EQ(Ctrl<MoveCtrl>().MoveDir(), Vec3(0));

    m_Events.FireNow(PlayerMoveEventArgs::Create(kRight));
    EXPECT_EQ(Ctrl<MoveCtrl>().MoveDir(), kRight);
    // Cleared first, so that a push still heard after leaving would show as kRight.
    m_Events.FireNow(PlayerMoveEventArgs::Create(Vec3(0)));
    m_Battles.LeaveBattle(EBattleMode::Normal);
    m_Events.FireNow(PlayerMoveEventArgs::Create(kRight));
    EXPECT_EQ(Ctrl<MoveCtrl>().MoveDir(), Vec3(0));
}

TEST_F(MainLineTest, TheFocusKeepsToAMovingShipAndSettlesBetweenAStillOneAndTheBoss)
{
    StartMainLine(2);
    Show();
    CallBoss();
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    Advance(0.5s);
    EXPECT_LT(glm::distance(Ctrl<FocusCtrl>().LocalPosition(), Ship().GetNode().LocalPosition()), 0.1f);
    m_Battle->BattleState = EBattleState::Fail; // which stops the ship
    Advance(1s);
    const Vec3 boss = Ctrl<RoleCtrl>().GetMonster(m_Battle->BossEntityId)->GetNode().LocalPosition();
    // The focus aims at the mean of both places: a ship at z 0 and a boss at z 8 would put it at
    // 4.
    const Vec3 middle = (Ship().GetNode().LocalPosition() + boss) / 2.0f;
    EXPECT_LT(glm::distance(Ctrl<FocusCtrl>().LocalPosition(), middle), 0.1f);
}

TEST_F(MainLineTest, TheShakeOfASinkingShipEndsWhenTheFocusIsGivenAnotherWay)
{
    // The boss called as the ship goes down: the new ship sails in while the sinking still shakes the focus around
    // the place where the old one sank, and from then on the focus keeps to the new one.
    StartMainLine(2);
    Show();
    Slay(Ship());
    CallBoss();
    ASSERT_TRUE(Reaches(EBattleState::BossFight));
    Advance(0.5s);
    // Looks at single frames, since a shake swings back and a check at the end alone could miss
    // it.
    for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        ASSERT_LT(glm::distance(Ctrl<FocusCtrl>().LocalPosition(), Ship().GetNode().LocalPosition()), 0.1f)
            << "frame " << frame;
    }
}

TEST_F(MainLineTest, ASpeedUpEndsWithItsTimeWithAnEarlierEndAndWithLeaving)
{
    UserInfoModule& user = GetModule<UserInfoModule>();
    // Writes the end as a moment of server time, not a length: -1 lies in the past and ends the
    // speed-up at once.
    const auto endIn = [&](int seconds) {
        user.UpdateUserNumInfo(NumberInfoType::NIT_BattleMainSpeedTime, user.ServerTime() + seconds);
        Step(2);
    };
    StartMainLine(1);
    endIn(2);
    EXPECT_EQ(Time::Scale(), 1) << "it is not shown";
    Show();
    endIn(4);
    // 3 of the 4 seconds leave it running; the 1.1 that follow make 4.1 and end it.
    Advance(3s);
    EXPECT_EQ(Time::Scale(), 2);
    Advance(1.1s);
    EXPECT_EQ(Time::Scale(), 1);

    endIn(60);
    endIn(-1);
    EXPECT_EQ(Time::Scale(), 1);
    endIn(60);
    m_Battles.LeaveBattle(EBattleMode::Normal);
    EXPECT_EQ(Time::Scale(), 1);
}

// A game of its own, in which the ship fights by itself.
class Playthrough final : BattleFlowTest {
public:
    // Where every role is and how it fares, once a second, and what each kill dropped.
    std::vector<double> Play(int numbersToSkip)
    {
        // Uses up random draws, so the battle starts further along the same sequence.
        for (int i = 0; i < numbersToSkip; ++i) {
            Random::Range(0, 2);
        }
        StartMainLine(1);
        Show();
        std::vector<double> trace;
        const auto& drops = Collect<ItemCountChangeEventArgs>();
        for (int second = 0; second < 15; ++second) {
            Advance(1s);
            for (const Ref<EntityLogic>& entity : m_Entities.GetAllLoadedEntities()) {
                if (const auto role = entity.As<RoleEntity>(); role && !role->IsDead()) {
                    trace.insert(trace.end(), {role->Position().x, role->Position().z, role->CombatAttributes()->Hp()});
                }
            }
        }
        EXPECT_GT(drops.size(), 3);
        for (const ItemCountChangeEventArgs& drop : drops) {
            trace.push_back(static_cast<double>(drop.NewCount - drop.OldCount));
        }
        return trace;
    }

private:
    // TestBody is pure in testing::Test, so a fixture built by hand has to define it; Play does
    // the work.
    void TestBody() override {}
};

TEST(BattleSeedTest, TheSameChanceGivesTheSameBattleAndAnotherDoesNot)
{
    // Each game is a temporary, gone at the end of its line before the next is built, so no two
    // overlap.
    const std::vector<double> first = Playthrough().Play(0);
    const std::vector<double> again = Playthrough().Play(0);
    const std::vector<double> other = Playthrough().Play(2);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

} // namespace
} // namespace Vantor
