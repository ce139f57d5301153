/*
 * Checks the rules of the village by sending requests and comparing the replies, the pushes and
 * the saved state with exact text. The tests cover paying for buildings, placing peasants, the
 * wood that is carried or stored, and the goods made from it. Within a test the order of requests
 * counts, because the server charges for the difference between the amounts reported now and
 * before. Each test has its own game, so nothing carries over from one to the next.
 */
#include "Server/RulesTest.h"

namespace Vantor::Server {
namespace {

using testing::HasSubstr;

class Village : public RulesTest {
protected:
    // The wood is the total paid for the row so far, not what this request adds.
    static std::string Payment(int row, int wood)
    {
        return fmt::format("buildId: {} mapItem {{id: 20010 num: {}}}", row, wood);
    }
};

TEST_F(Village, ABuildingIsPaidInRunningTotals)
{
    ExpectRefusal(MID::HomeBuildUpLevelReq, Payment(2111, 20), Status::Locked);
    ExpectRefusal(MID::HomeBuildUpLevelReq, Payment(1111, -1), Status::BadRequest);
    // Sending 12 twice leaves the total at 12, so a repeated request does not pay twice. The login
    // below shows the sum under 1110, the level that still stands, and not under the row being
    // paid for.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Ask(MID::HomeBuildUpLevelReq, Payment(1111, 12)),
                  "reply{buildId: 1111 mapItem { id: 20010 num: 12 }}");
    }
    EXPECT_THAT(AtLogin(MID::HomeInfoRes), HasSubstr("mapBuild { id: 1110 mapItem { id: 20010 num: 12 } }"));

    // The farmland comes unasked, and of the two cottages only one is offered.
    EXPECT_EQ(Ask(MID::HomeBuildUpLevelReq, Payment(1111, 23)),
              "sources 8 | reply{buildId: 1111} | HomeBuildUpLevelRes{buildId: 311} | "
              "HomeBuildUnlockRes{unlockBuild: 2111} | 52=1");
    ExpectRefusal(MID::HomeBuildUpLevelReq, Payment(1111, 23), Status::AlreadyDone);
    EXPECT_EQ(Ask(MID::HomeBuildUpLevelReq, Payment(2111, 20)),
              "reply{buildId: 2111} | HomeBuildUnlockRes{unlockBuild: 2121}");

    Arrange("finish-task");
    // Row 1112 needs the task as well as the row before it, so it is offered only once the reward
    // is claimed.
    EXPECT_THAT(Ask(MID::MainTaskRewardReq, "id: 1"), testing::EndsWith("HomeBuildUnlockRes{unlockBuild: 1112}"));
}

TEST_F(Village, WorkNeedsAnOpenSlotAndAFreePeasant)
{
    ExpectRefusal(MID::HomeOnWorkReq, "mapWork {workId: 1}", Status::NoFreePeasant);
    Arrange("building 1111");
    ExpectRefusal(MID::HomeOnWorkReq, "mapWork {workId: 3}", Status::Locked);
    // One peasant cannot fill two places, and the request fails as a whole: place 1 is still free
    // for the next one.
    ExpectRefusal(MID::HomeOnWorkReq, "mapWork {workId: 1} mapWork {workId: 2}", Status::NoFreePeasant);
    EXPECT_EQ(Ask(MID::HomeOnWorkReq, "mapWork {workId: 1 sex: 1}"), "reply{mapWork { workId: 1 workTime: 1 sex: 1 }}");
    // The only peasant is busy by now, yet the answer names the taken slot, so that check comes
    // first.
    ExpectRefusal(MID::HomeOnWorkReq, "mapWork {workId: 1}", Status::SlotTaken);
    EXPECT_THAT(AtLogin(MID::HomeInfoRes),
                HasSubstr("mapWork { workId: 1 workTime: 1 sex: 1 } homeLevel: 1 farmerNum: 1"));

    Ask(MID::HomeOffWorkReq, "workId: 1");
    Ask(MID::HomeOnWorkReq, "mapWork {workId: 2}");
    EXPECT_EQ(Saved("/home/workers"), R"({"2":0})");
    // Without a workId the request clears the remaining places, here place 2.
    Ask(MID::HomeOffWorkReq);
    EXPECT_EQ(Saved("/home/workers"), "{}");
}

TEST_F(Village, TheLumberyardsStockIsEstimatedAndSentOnceALogin)
{
    // The carried wood is capped at 30, and the reply tells the client so.
    EXPECT_EQ(Ask(MID::HomeWoodPutStorageReq, "num: -5 carryingWood: 999"), "reply{num: -5 carryingWood: 30}");
    Ask(MID::HomeWoodPutStorageReq, "num: 1 carryingWood: 30");
    Ask(MID::HomeWoodPutStorageReq, "num: 25 carryingWood: 5");
    Ask(MID::HomeBuildUpLevelReq, Payment(1111, 4));
    Ask(MID::HomeBuildUpLevelReq, Payment(1111, 8));

    LogIn();
    // The 22 equals the 30 wood less the running total of 8. Counting 4 and 8 as separate payments
    // would leave 18.
    EXPECT_EQ(Ask(MID::HomeEnterReq), "reply{} | HomeSyncRes{info { mapBuildResource { buildType: 11 num: 22 } }}");
    EXPECT_EQ(Ask(MID::HomeEnterReq), "reply{}");
    EXPECT_EQ(Ask(MID::HomeSyncReq, "info {mapBuildResource {buildType: 13 num: 5}}"),
              "reply{info { mapBuildResource { buildType: 13 num: 5 } mapBuildResource { buildType: 14 } }}");
}

TEST_F(Village, BreadIsPaidForWithTheCarriedWoodInBatchesOfFive)
{
    Ask(MID::HomeWoodPutStorageReq, "carryingWood: 30");
    // Five loaves cost five wood; a batch that the mill had room for in part costs as much.
    for (const auto& [stock, carried] : {std::pair{5, "25"}, {12, "15"}, {12, "15"}, {10, "15"}, {11, "10"}}) {
        Ask(MID::HomeSyncReq, fmt::format("info {{mapBuildResource {{buildType: 13 num: {}}}}}", stock));
        EXPECT_EQ(Saved("/home/carriedWood"), carried) << "at a stock of " << stock;
    }
    Ask(MID::HomeSyncReq, "info {mapBuildResource {buildType: 14 num: 5}}");
    EXPECT_EQ(Saved("/home/carriedWood"), "10");
    // A rise of 39 would cost 40 wood with only 10 carried; the balance stops at 0.
    Ask(MID::HomeSyncReq, "info {mapBuildResource {buildType: 13 num: 50}}");
    EXPECT_EQ(Saved("/home/carriedWood"), "0");
}

TEST_F(Village, PlanksArePaidForWithTheStoredWood)
{
    Ask(MID::HomeWoodPutStorageReq, "carryingWood: 30");
    Ask(MID::HomeWoodPutStorageReq, "num: 20 carryingWood: 10");
    EXPECT_EQ(Saved("/home/stocks/11"), "20");
    // Two wood a plank; collected planks cost nothing.
    for (const auto& [planks, stored] : {std::pair{3, "14"}, {3, "14"}, {1, "14"}, {4, "8"}, {10, "0"}}) {
        Ask(MID::HomeSyncReq, fmt::format("info {{mapBuildResource {{buildType: 14 num: {}}}}}", planks));
        EXPECT_EQ(Saved("/home/stocks/11"), stored) << "at a stock of " << planks;
    }
    EXPECT_EQ(Saved("/home/carriedWood"), "10");
}

TEST_F(Village, GoodsAreCollectedUpToWhatAStoreHolds)
{
    EXPECT_EQ(Ask(MID::HomeBuildRewardReq, "buildType: 13 num: 1"), "+20009x1 @802 | reply{}");
    EXPECT_EQ(Ask(MID::HomeBuildRewardReq, "buildType: 14 num: 10"), "+20011x10 @802 | reply{}");
    EXPECT_EQ(Ask(MID::HomeBuildRewardReq, "buildType: 14"), "reply{}");
    // Ten planks are a full store, so 11 is refused. Type 11, the lumberyard, has nothing to
    // collect this way.
    for (const char* fields : {"buildType: 14 num: 11", "buildType: 13 num: -1", "buildType: 11 num: 1"}) {
        ExpectRefusal(MID::HomeBuildRewardReq, fields, Status::BadRequest);
    }
}

} // namespace

} // namespace Vantor::Server
