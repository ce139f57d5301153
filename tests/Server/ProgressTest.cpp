// Levels, unlocks, tasks, the main line, dungeons and the calendar.
#include "Server/RulesTest.h"

namespace Vantor::Server {
namespace {

using Progress = RulesTest;
using testing::HasSubstr;

TEST_F(Progress, ExperienceUnlocksAndItsRewardLevelsAgain)
{
    // The 12 pay 10 for level 2 and leave 2. The 20 granted along with it make 22, which pay 20
    // for level 3 in the same turn and leave 2 again.
    EXPECT_EQ(Arrange("item 10003 12"), "+10003x12 @1 | -10003x10 | 1=2 | sources 1 | 4=11 | +10003x20 @501 | "
                                        "UnlockListRes{mapFunctionUnlock: 101} | -10003x20 | 1=3 | sources 1 | 4=12");
    // With the 2 left over there are 1002, yet one level for 30 is gained and 972 stay unspent.
    EXPECT_EQ(Arrange("item 10003 1000"), "+10003x1000 @1 | -10003x30 | 1=4 | sources 1 | 4=13");
}

TEST_F(Progress, AGuideIsAnsweredAndThenListed)
{
    Ask(MID::GuideFinishReq, "id: 1003");
    EXPECT_EQ(Ask(MID::GuideFinishReq, "id: 1003"), "reply{} | GuideListRes{finish: 1003}");
}

TEST_F(Progress, AKillTaskIsTheClientsToCountAndPaysOnce)
{
    // Four kills pay 8 but push no task list, since this task moves by the client's own report of
    // the behavior.
    EXPECT_EQ(Ask(MID::BattleMainKillMonsterReq, "monsterNum: 4 progress: 4"), "+10002x8 @301 | reply{}");
    EXPECT_EQ(Ask(MID::TriggerBehaviorReq, "behaviorType: 2 num: 2"), "reply{}");
    ExpectRefusal(MID::MainTaskRewardReq, "id: 1", Status::NotReady);
    EXPECT_EQ(Ask(MID::TriggerBehaviorReq, "behaviorType: 2 num: 3"),
              "MainTaskListRes{mapMainTask { id: 1 mapBehavior { id: 10201 num: 3 } finish: true }} | reply{}");
    EXPECT_EQ(Ask(MID::TriggerBehaviorReq, "behaviorType: 2 num: 3"), "reply{}");

    ExpectRefusal(MID::MainTaskRewardReq, "id: 2", Status::NotReady);
    EXPECT_EQ(Ask(MID::MainTaskRewardReq, "id: 1"),
              "+10002x7 @502 | MainTaskListRes{mapMainTask { id: 2 mapBehavior { id: 13101 } }} | reply{} | "
              "UnlockListRes{mapFunctionUnlock: 102}");
    ExpectRefusal(MID::MainTaskRewardReq, "id: 1", Status::AlreadyDone);
}

TEST_F(Progress, TheChainCountsMeasuresAndEnds)
{
    Arrange("task 2");
    EXPECT_EQ(Ask(MID::HomeWoodPutStorageReq, "carryingWood: 9"), "reply{carryingWood: 9}");
    EXPECT_THAT(Ask(MID::HomeWoodPutStorageReq, "num: 2"), HasSubstr("id: 13101 num: 2 } }"));
    // 2 and 7 make 9, but the count stops at the 5 that the task needs.
    EXPECT_THAT(Ask(MID::HomeWoodPutStorageReq, "num: 7"), HasSubstr("id: 13101 num: 5 } finish: true"));

    // The reward is the level that the next task asks for.
    EXPECT_THAT(
        Ask(MID::MainTaskRewardReq, "id: 2"),
        HasSubstr(
            "4=11 | MainTaskListRes{mapMainTask { id: 3 mapBehavior { id: 10101 num: 2 } finish: true }} | reply"));
    // Task 3 was finished when it was listed, because the level it measures had been reached, so
    // it is claimed without a report in between.
    Ask(MID::MainTaskRewardReq, "id: 3");

    EXPECT_EQ(Ask(MID::TriggerBehaviorReq, "behaviorType: 8"), "reply{}");
    Ask(MID::TriggerBehaviorReq, "behaviorType: 9");
    EXPECT_THAT(Ask(MID::TriggerBehaviorReq, "behaviorType: 9"), HasSubstr("finish: true"));
    EXPECT_EQ(Ask(MID::MainTaskRewardReq, "id: 4"), "reply{}");
    EXPECT_EQ(AtLogin(MID::MainTaskListRes), "isAll: true");
}

TEST_F(Progress, MainLevelsArePassedByKillsOrByTheBoss)
{
    ExpectRefusal(MID::BattleMainKillMonsterReq, "monsterNum: -1", Status::BadRequest);
    ExpectRefusal(MID::BattleMainKillMonsterReq, "monsterNum: 2000000000", Status::BadRequest);
    Ask(MID::BattleMainKillMonsterReq, "monsterNum: 4 progress: 8");
    // A report without progress counts as 0 and replaces the earlier one instead of being ignored.
    EXPECT_EQ(Ask(MID::BattleMainKillMonsterReq), "reply{}");
    EXPECT_EQ(Saved("/numbers/31"), "0");
    // A progress of 99 passes one level, and the surplus is dropped: number 31 starts at 0 again.
    // Nine kills pay 18, two each.
    EXPECT_EQ(Ask(MID::BattleMainKillMonsterReq, "monsterNum: 9 progress: 99"),
              "+10002x18 @301 | +10001x5 @302 | 30=1 31=0 | reply{}");

    // A late report of the level before.
    Ask(MID::BattleMainKillMonsterReq, "monsterNum: 1 progress: 10");
    // One kill with a progress of 10 ends as 2, so a report meant for the passed level does not
    // fill the next one, and its boss stays out of reach.
    EXPECT_EQ(Saved("/numbers/31"), "2");
    ExpectRefusal(MID::BattleMainKillBossReq, "win: true", Status::NotReady);

    // The second pass has an empty reward, which is still pushed as a grant without items. Neither
    // full progress nor a boss request without the win passes these levels.
    for (const char* pass : {"+10001x10 @302 | 30=2 31=0 | reply{}", "+ @302 | 30=3 31=0 | reply{}"}) {
        EXPECT_EQ(Ask(MID::BattleMainKillMonsterReq, "monsterNum: 5 progress: 10"), "+10002x10 @301 | reply{}");
        EXPECT_EQ(Ask(MID::BattleMainKillBossReq), "reply{}");
        EXPECT_EQ(Ask(MID::BattleMainKillBossReq, "win: true"), pass);
    }
}

TEST_F(Progress, TheOfflineRewardIsCappedAndPaidAsListed)
{
    EXPECT_EQ(Ask(MID::BattleMainRewardListReq), "reply{}");
    ExpectRefusal(MID::BattleMainRewardReq, "", Status::NotReady);
    // 179 seconds hold two whole minutes, each worth 1 here. The third, unfinished one pays
    // nothing.
    Wait(179);
    EXPECT_EQ(Ask(MID::BattleMainRewardListReq), "reply{mapReward { itemId: 10002 num: 2 }}");
    Arrange("main-level 1");
    // About 302 minutes have passed since the start, but the list stops at 120.
    Wait(5 * kSecondsPerHour);
    EXPECT_EQ(Ask(MID::BattleMainRewardListReq), "reply{mapReward { itemId: 10002 num: 120 }}");
    EXPECT_EQ(Ask(MID::BattleMainRewardReq), fmt::format("+10002x120 @303 | 35={} | reply{{}}", now));
    // A clock set back behind the last claim gives an empty list, not a negative amount.
    Wait(-100);
    EXPECT_EQ(Ask(MID::BattleMainRewardListReq), "reply{}");
}

TEST_F(Progress, AdvertsAreLimitedByWaitAndByDay)
{
    EXPECT_EQ(Ask(MID::BattleMainRewardReq, "isAd: true"),
              fmt::format("+10002x120 @303 | 36=1 37={} | reply{{}}", now));
    EXPECT_EQ(Ask(MID::BattleMainSpeedReq), fmt::format("33=1 34={} | reply{{}}", now + 600));
    EXPECT_EQ(Ask(MID::BattleDungeonAdReq, "id: 1"), "+20003x1 @402 | reply{}");
    // 299 seconds after the first adverts are one too few. For the reward, 300 are enough.
    Wait(299);
    ExpectRefusal(MID::BattleMainRewardReq, "isAd: true", Status::NotReady);
    ExpectRefusal(MID::BattleMainSpeedReq, "", Status::NotReady);
    Wait(1);
    EXPECT_THAT(Ask(MID::BattleMainRewardReq, "isAd: true"), HasSubstr("36=2"));
    // After this wait the refusals below come from the day's count and not from the pause. By now
    // the reward was taken twice, the other two once.
    Wait(300);

    const std::pair<int, const char*> adverts[] = {
        {MID::BattleMainRewardReq, "isAd: true"}, {MID::BattleMainSpeedReq, ""}, {MID::BattleDungeonAdReq, "id: 1"}};
    for (const auto& [id, fields] : adverts) {
        ExpectRefusal(id, fields, Status::NoneLeftToday);
    }
    Wait(kSecondsPerDay);
    for (const auto& [id, fields] : adverts) {
        EXPECT_THAT(Ask(id, fields), testing::EndsWith("reply{}"));
    }
}

TEST_F(Progress, ADungeonRunSpansConnectionsAndCostsATicketWhenWon)
{
    ExpectRefusal(MID::BattleDungeonBeginReq, "id: 2 level: 1", Status::Locked);
    ExpectRefusal(MID::BattleDungeonBeginReq, "id: 1 level: 2", Status::NotReady);
    ExpectRefusal(MID::BattleDungeonFinishReq, "id: 1 level: 1", Status::NotReady);
    ExpectRefusal(MID::BattleDungeonSweepReq, "id: 1 level: 1", Status::NotReady);
    Ask(MID::BattleDungeonBeginReq, "id: 1 level: 1");
    // Beginning again is allowed and takes no ticket, as the ticket is paid at the finish.
    EXPECT_EQ(Ask(MID::BattleDungeonBeginReq, "id: 1 level: 1"), "reply{}");
    // This login falls between begin and finish, so the run must not be kept with the connection
    // alone.
    LogIn();
    EXPECT_EQ(Ask(MID::BattleDungeonFinishReq, "id: 1 level: 1"), "-20003x1 | +10002x101 @401 | reply{}");
    ExpectRefusal(MID::BattleDungeonFinishReq, "id: 1 level: 2", Status::NotReady);

    EXPECT_EQ(Ask(MID::BattleDungeonSweepReq, "id: 1 level: 1"), "-20003x1 | +10002x1 @401 | reply{}");
    // Both of the newcomer's tickets are spent, one on the win and one on the sweep, and even a
    // beginning needs one in hand.
    ExpectRefusal(MID::BattleDungeonSweepReq, "id: 1 level: 1", Status::NotEnoughItems);
    ExpectRefusal(MID::BattleDungeonBeginReq, "id: 1 level: 2", Status::NotEnoughItems);
    EXPECT_EQ(AtLogin(MID::BattleDungeonListRes), "mapDungeon { id: 1 level: 1 } mapDungeon { id: 2 }");
}

TEST_F(Progress, TheDayChangesOnceAtTheZonesMidnight)
{
    world.zone = 8;
    Arrange("item 20003 -1");
    // The game starts at 18:00 in this zone, so midnight is exactly six hours away.
    EXPECT_EQ(Wait(6 * kSecondsPerHour - 1), "");
    EXPECT_EQ(Wait(1), "23=0 33=0 36=0 37=0 | BattleBoxListRes | +20003x1 @0");
    // Going back behind midnight and reaching it again must not start the day twice.
    EXPECT_EQ(Wait(-10), "");
    EXPECT_EQ(Wait(10), "");
    // The server's second day begins 24 hours after it opened.
    EXPECT_EQ(Wait(18 * kSecondsPerHour), "UnlockListRes{mapFunctionUnlock: 103}");
}

TEST_F(Progress, TheSignInPaysEveryDayThatIsDue)
{
    const char* claim = "id: 10011001";
    EXPECT_EQ(Ask(MID::ActivitySignReq, claim), "+10001x1 @1003 | reply{rewardDay: 1}");
    ExpectRefusal(MID::ActivitySignReq, claim, Status::AlreadyDone);
    Wait(kSecondsPerDay);
    // No tick runs during these five days, so the login sees them as one jump that adds a single
    // day: 1 at first, 2 after the wait, 3 now.
    now += 5 * kSecondsPerDay;
    EXPECT_EQ(AtLogin(MID::ActivityRListRes), "mapActivity { id: 10011001 point: 3 rewardPoint: 1 } isAll: true");
    EXPECT_EQ(Ask(MID::ActivitySignReq, claim), "+10001x5 @1003 | reply{rewardDay: 2 rewardDay: 3}");
    // Nine more days would make 12, but the count ends at 7.
    for (int day = 0; day < 9; ++day) {
        Wait(kSecondsPerDay);
    }
    EXPECT_EQ(Saved("/signInDays"), "7");
}

} // namespace

} // namespace Vantor::Server
