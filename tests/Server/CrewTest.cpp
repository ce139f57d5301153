// Heroes, side cannons and the supply boxes that bring them.
#include "Server/RulesTest.h"

namespace Vantor::Server {
namespace {

using Crew = RulesTest;
using testing::HasSubstr;

TEST_F(Crew, AHeroGrowsWithinItsCapsAndIsRefundedInFull)
{
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 1", Status::NotOwned);
    Arrange("hero 1; item 20009 5; item 20008 3");
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 0", Status::BadRequest);
    // Here level is the number of levels to add. Three of them cost 6 and only 5 are there; four
    // would pass the cap of level 4 that holds before the breakthrough, and the cap is reported
    // although the items are short as well.
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 3", Status::NotEnoughItems);
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 4", Status::AtMaximum);
    // Added to the present level, this number would overflow 32 bits, and it must still count as
    // too high.
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 2147483647", Status::AtMaximum);
    ExpectRefusal(MID::HeroBreakthroughReq, "id: 1", Status::NotReady);

    Arrange("item 20009 95");
    EXPECT_EQ(Ask(MID::HeroUpLevelReq, "id: 1 level: 3"), "-20009x6 | reply{level: 4}");
    EXPECT_EQ(Ask(MID::HeroBreakthroughReq, "id: 1"), "-20008x3 | reply{}");
    ExpectRefusal(MID::HeroBreakthroughReq, "id: 1", Status::AtMaximum);
    // Five levels for each of the player's.
    ExpectRefusal(MID::HeroUpLevelReq, "id: 1 level: 2", Status::AtMaximum);
    EXPECT_EQ(Ask(MID::HeroUpLevelReq, "id: 1 level: 1"), "-20009x4 | reply{level: 5}");

    // 10 of the player's own, 50 for the level and 100 for the first stage.
    EXPECT_EQ(Ask(MID::HeroBattleReq, "id: 1 pos: 1 schemeId: 1"), "sources 4 | 4=160 | reply{}");
    // The refund is what was spent: 6 + 4 of 20009 and 3 of 20008. The hero stays in its slot at
    // level 1, so 10 of the player's own and 10 for that level remain.
    EXPECT_EQ(Ask(MID::HeroUnBattleReq, "id: 1 isRebirth: true"),
              "+20009x10 20008x3 @204 | sources 4 | 4=20 | reply{}");
    EXPECT_EQ(Ask(MID::HeroUnBattleReq, "id: 1 schemeId: 1"), "sources 4 | 4=10 | reply{}");
}

TEST_F(Crew, AReplacementExchangesLevelAndStageButNotStars)
{
    // Hero 1 starts at level 6 with one star, hero 2 at the beginning.
    Arrange("hero 1 6 1; hero 2");
    Ask(MID::HeroBattleReq, "id: 1 pos: 1 schemeId: 2");
    ExpectRefusal(MID::HeroBattleReq, "id: 1 pos: 2 schemeId: 2", Status::AlreadyDone);
    ExpectRefusal(MID::HeroBattleReq, "id: 2 pos: 1 schemeId: 2", Status::SlotTaken);
    ExpectRefusal(MID::HeroBattleReq, "id: 2 pos: 3 schemeId: 2", Status::Locked);
    // A lossless exchange needs a hero in the slot to exchange with, and position 2 is empty.
    ExpectRefusal(MID::HeroBattleReq, "id: 2 pos: 2 schemeId: 2 isLossless: true", Status::BadRequest);
    ExpectRefusal(MID::HeroBattleReq, "id: 2 pos: 1 schemeId: 3", Status::BadRequest);

    EXPECT_EQ(Ask(MID::HeroBattleReq, "id: 2 pos: 1 schemeId: 2 isLossless: true"), "reply{}");
    // Level 6 and stage 2 have moved to hero 2, while the star stays with hero 1.
    EXPECT_EQ(AtLogin(MID::HeroListRes),
              "mapHero { id: 1 level: 1 star: 1 breakthrough: 1 } mapHero { id: 2 level: 6 breakthrough: 2 }");
    EXPECT_THAT(AtLogin(MID::SchemeListRes),
                HasSubstr("index: 2 equipScheme: 1 mapHero { heroId: 2 pos: 1 } mapCannon"));
}

TEST_F(Crew, ShardsMakeHeroesStarsAndSets)
{
    // 31 shards are just enough: 15 make the hero and 16 its star. The set is not ready until that
    // star is there, and then raises the player's own 10 by half to 15.
    Arrange("hero 1; item 50002 31");
    EXPECT_EQ(Ask(MID::HeroFragmentMergeReq, "id: 2"), "-50002x15 | sources 3 | reply{}");
    ExpectRefusal(MID::HeroFragmentMergeReq, "id: 2", Status::AlreadyDone);
    ExpectRefusal(MID::HeroCompendiumUpLevelReq, "group: 1", Status::NotReady);
    EXPECT_EQ(Ask(MID::HeroUpStarReq, "id: 2"), "-50002x16 | sources 3 | reply{}");
    ExpectRefusal(MID::HeroUpStarReq, "id: 2", Status::AtMaximum);

    // The set's 50 are whole percent.
    EXPECT_EQ(Ask(MID::HeroCompendiumUpLevelReq, "group: 1"), "sources 5 | 4=15 | reply{}");
    ExpectRefusal(MID::HeroCompendiumUpLevelReq, "group: 1", Status::AtMaximum);
}

TEST_F(Crew, RepeatedRecruitsBecomeShards)
{
    ExpectRefusal(MID::HeroRecruitReq, "round: 7", Status::NotEnoughItems);
    Arrange("item 10001 1000");
    // The items are there now, so this refusal is about the round, which has to be the current
    // one.
    ExpectRefusal(MID::HeroRecruitReq, "round: 6", Status::BadRequest);
    // Ten draws bring the same hero. The first is the hero itself, and the other nine become 5
    // shards each, which makes 45.
    EXPECT_EQ(Ask(MID::HeroRecruitReq, "round: 7 isMulti: true"),
              "-10001x900 | +50001x45 @206 [40001x1 40001x5 40001x5 40001x5 40001x5 40001x5 40001x5 40001x5 40001x5 "
              "40001x5] | sources 3 | reply{}");
}

TEST_F(Crew, CannonCardsAreFollowedByTheListExceptFromABox)
{
    EXPECT_EQ(Arrange("item 80001 2"), "+ @1 [80001x2] | SchemeListRes | SideCannonRes | sources 6");
    Arrange("item 30003 9");
    // Of the three heroes drawn, the first is new and two become 10 shards. The three cannon cards
    // arrive without the two lists that followed the cards above.
    EXPECT_EQ(Ask(MID::OpenBattleBoxReq, "id: 3 count: 3"),
              "-30003x3 | +50001x10 10002x3 @701 [40001x1 40001x1 40001x1 10002x3 80001x3] | sources 3 | "
              "reply{mapBox { id: 3 count: 3 } level: 2 exp: 5}");
    // Two cards and three more make five; the first became the cannon, so four copies are left.
    EXPECT_EQ(AtLogin(MID::SideCannonRes), "mapSideCannon { id: 11 level: 1 num: 4 }");
}

TEST_F(Crew, BoxesOpenOnlyOnTheirTerms)
{
    Arrange("item 30001 9; item 30003 9");
    ExpectRefusal(MID::OpenBattleBoxReq, "id: 1 count: 1", Status::Locked);
    // Nine boxes of 30003 are in stock, so the requests for box 3 fail by their form: no count, a
    // count of 4, or the paid count of 3 together with an advert.
    for (const char* fields : {"id: 2 count: 1", "id: 3", "id: 3 count: 4", "id: 3 count: 3 isAd: true"}) {
        ExpectRefusal(MID::OpenBattleBoxReq, fields, Status::BadRequest);
    }
    const char* advert = "id: 3 count: 2 isAd: true";
    EXPECT_THAT(Ask(MID::OpenBattleBoxReq, advert), HasSubstr("adCount: 1 count: 2 } level: 1 exp: 20"));
    ExpectRefusal(MID::OpenBattleBoxReq, advert, Status::NoneLeftToday);
    // The advert can be used once a day, so the same request passes again after a day.
    Wait(kSecondsPerDay);
    Ask(MID::OpenBattleBoxReq, advert);
    EXPECT_THAT(Ask(MID::OpenBattleBoxReq, "id: 3 count: 3"), HasSubstr("count: 7 } level: 2 exp: 25"));
    // Only the paid opening takes boxes from the stock, 9 - 3 = 6, though all seven opened count
    // towards the total.
    EXPECT_EQ(Saved("/items/30003"), "6");
}

TEST_F(Crew, CannonsArePlacedByHandOrBestFirst)
{
    Arrange("cannon 11; cannon 12; cannon 13; cannon 21");
    const auto pair = [](int cannon, int slot) {
        return fmt::format("schemeIndex: 1 mapSideCannon {{cannonId: {} slotId: {}}}", cannon, slot);
    };
    EXPECT_EQ(Ask(MID::SideCannonBattleReq, pair(12, 1001)), "reply{mapSideCannon { cannonId: 12 slotId: 1001 }}");
    ExpectRefusal(MID::SideCannonBattleReq, pair(12, 1002), Status::AlreadyDone);
    ExpectRefusal(MID::SideCannonBattleReq, pair(11, 1001), Status::SlotTaken);
    // Cannon 21 does not belong in slot 1002. Slot 2001 would suit it, so there the request gets
    // as far as the lock.
    ExpectRefusal(MID::SideCannonBattleReq, pair(21, 1002), Status::BadRequest);
    ExpectRefusal(MID::SideCannonBattleReq, pair(21, 2001), Status::Locked);
    Ask(MID::SideCannonBattleReq, pair(11, 1002));

    // Naming no cannon asks for the best ones. Cannon 13 takes the place of 11, and the reply
    // leaves out 12, whose slot does not change.
    EXPECT_EQ(Ask(MID::SideCannonBattleReq, "schemeIndex: 1"), "reply{mapSideCannon { cannonId: 13 slotId: 1002 }}");
    EXPECT_EQ(Ask(MID::SideCannonUnBattleReq, "id: 12 schemeIndex: 1"), "reply{}");
    ExpectRefusal(MID::SideCannonUnBattleReq, "id: 12 schemeIndex: 1", Status::AlreadyDone);
    EXPECT_EQ(Saved("/schemes/1/cannons"), R"({"1002":13})");
}

// A client whose reply to a take-out was lost still holds the cannon, and keeps it in any slot that a scheme leaves
// out.
TEST_F(Crew, SchemesNameEveryCannonSlotTheEmptyOnesWithNoCannon)
{
    Arrange("cannon 11; cannon 12");
    Ask(MID::SideCannonBattleReq, "schemeIndex: 1 mapSideCannon {cannonId: 11 slotId: 1001}");
    Ask(MID::SideCannonBattleReq, "schemeIndex: 1 mapSideCannon {cannonId: 12 slotId: 1002}");
    Ask(MID::SideCannonUnBattleReq, "id: 11 schemeIndex: 1");
    // Slot 1001 was emptied and 2001 was never filled. Both are listed without a cannonId, in the
    // answer to a query and at login alike.
    const std::string slots =
        "mapCannon { slotId: 1001 } mapCannon { cannonId: 12 slotId: 1002 } mapCannon { slotId: 2001 }";
    EXPECT_EQ(Ask(MID::QuerySchemeReq, "index: 1"), "reply{schemeData { index: 1 equipScheme: 1 " + slots + " }}");
    EXPECT_THAT(AtLogin(MID::SchemeListRes), HasSubstr("index: 1 equipScheme: 1 " + slots + " }"));
}

TEST_F(Crew, CopiesRaiseCannonsAndTheirSets)
{
    Arrange("cannon 11; cannon 12 1 5; item 70001 20");
    ExpectRefusal(MID::SideCannonUpLevelReq, "id: 11", Status::NotEnoughItems);
    ExpectRefusal(MID::SideCannonCompendiumUpLevelReq, "group: 1", Status::NotReady);
    ExpectRefusal(MID::SideCannonMergeReq, "id: 11 num: 0", Status::BadRequest);
    // At 4 items a copy, 2^30 copies cost 2^32, which is 0 in 32 bits. The price must be worked
    // out without wrapping, or the copies would be free.
    ExpectRefusal(MID::SideCannonMergeReq, "id: 11 num: 1073741824", Status::NotEnoughItems);
    ExpectRefusal(MID::SideCannonMergeReq, "id: 13 num: 1", Status::NotOwned);
    EXPECT_EQ(Ask(MID::SideCannonMergeReq, "id: 11 num: 4"), "-70001x16 | reply{}");

    // The merge gave cannon 11 four copies, and level 2 uses two of them.
    EXPECT_EQ(Ask(MID::SideCannonUpLevelReq, "id: 11"), "sources 6 | reply{mapCannon { id: 11 level: 2 num: 2 }}");
    // Without an id, every cannon rises as far as its copies allow. Cannon 11 spends its last two
    // for level 3; cannon 12 spends four of its five for two levels and keeps one.
    EXPECT_EQ(Ask(MID::SideCannonUpLevelReq),
              "sources 6 | reply{mapCannon { id: 11 level: 3 } mapCannon { id: 12 level: 3 num: 1 }}");
    // One copy would not pay for a level either, but level 3 is the top and that is what gets
    // reported.
    ExpectRefusal(MID::SideCannonUpLevelReq, "id: 12", Status::AtMaximum);
    EXPECT_EQ(Ask(MID::SideCannonCompendiumUpLevelReq, "group: 1"), "sources 7 | reply{}");
    ExpectRefusal(MID::SideCannonCompendiumUpLevelReq, "group: 1", Status::AtMaximum);
}

} // namespace

} // namespace Vantor::Server
