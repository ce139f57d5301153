// The furnace, its equipment and the schemes that wear it.
#include "Server/RulesTest.h"
#include "server/Rules/Attributes.h"

namespace Vantor::Server {
namespace {

using Furnace = RulesTest;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

// Both refusals must leave the two items alone: each of the two openings below spends one of them.
TEST_F(Furnace, PiecesFollowThePlayersLevelAndTheirQuality)
{
    Arrange("item 20002 2");
    ExpectRefusal(MID::OpenChestReq, "count: -1", Status::BadRequest);
    ExpectRefusal(MID::OpenChestReq, "count: 3", Status::NotEnoughItems);
    const std::string first = "mapEquip { uid: 1 cfgId: 1 quality: 1 mapAttr { type: 10001 value: 20 } "
                              "mapAttr { type: 10002 value: 5 } mapAttr { type: 10003 value: 1 } }";
    EXPECT_EQ(Ask(MID::OpenChestReq, "count: 1"), "-20002x1 | +10001x1 @101 | reply{" + first + "}");

    // The piece that is still unworn is listed again.
    Arrange("level 4; number 20 2");
    // Number 20 is the furnace's level, which an upgrade raises. With it at 2 and the player at 4
    // the piece doubles type 10001 from 20 to 40 and gains two further attributes. Uids are handed
    // out in order, so the new piece is 2.
    EXPECT_THAT(Ask(MID::OpenChestReq, "count: 1"),
                HasSubstr(first + " mapEquip { uid: 2 cfgId: 3 quality: 6 mapAttr { type: 10001 value: 40 } "
                                  "mapAttr { type: 10002 value: 30 } mapAttr { type: 10003 value: 2 } "
                                  "mapAttr { type: 10211 value: 200 } mapAttr { type: 10227 value: 200 } }"));
}

TEST_F(Furnace, ASeedOrderedForTheOpeningHoldsWhateverDrawsBeforeIt)
{
    Arrange("item 20002 2");
    world.dice = Dice(7);
    const std::string first = Ask(MID::OpenChestReq, "count: 1");
    // The tail is cut at cfgId because the uid before it differs between the two openings. It runs
    // to the end of the reply, so the second piece must be listed last, with the same attributes
    // in the same order.
    const std::string piece = first.substr(first.find("cfgId"));

    // The seed is tied to the next opening and not set at once, so the battle request in between
    // cannot use up its draws.
    game.SeedBefore(MID::OpenChestReq, 7);
    Ask(MID::BattleMainKillMonsterReq, "monsterNum: 4 progress: 4");
    EXPECT_THAT(Ask(MID::OpenChestReq, "count: 1"), HasSubstr("uid: 2 " + piece));
}

TEST_F(Furnace, ADisplacedPieceIsKeptAndOnlyUnwornOnesSell)
{
    // Three of the four items give pieces 1 to 3; the fourth is kept for the last check, where
    // piece 4 arrives.
    Arrange("item 20002 4");
    Ask(MID::OpenChestReq, "count: 3");
    ExpectRefusal(MID::WearEquipReq, "uid: 1 schemeId: 3", Status::BadRequest);
    EXPECT_THAT(Ask(MID::WearEquipReq, "uid: 1 schemeId: 1"), StartsWith("sources 2 | 4=15 | reply{equip { uid: 1 "));
    // A piece can be worn in one scheme at a time, so scheme 2 is refused while scheme 1 has it.
    ExpectRefusal(MID::WearEquipReq, "uid: 1 schemeId: 2", Status::AlreadyDone);
    Ask(MID::WearEquipReq, "uid: 2 schemeId: 1");

    // Piece 2 is worn, which refuses the whole list. Piece 1 must not be sold on the way, and
    // neither by the doubled uid in the next request: the sale of 1 and 3 after them needs it
    // still there.
    ExpectRefusal(MID::EquipSellReq, "vecId: [1, 2]", Status::BadRequest);
    ExpectRefusal(MID::EquipSellReq, "vecId: [1, 1]", Status::NotOwned);
    EXPECT_EQ(Ask(MID::EquipSellReq, "vecId: [1, 3]"), "+10002x8 10003x6 @0 | reply{money: 8 exp: 6}");
    EXPECT_THAT(Ask(MID::TakeOffEquipReq, "uid: 2"), StartsWith("sources 2 | 4=10 | reply{equip { uid: 2 "));
    // Piece 2, now taken off, counts as unworn again and is listed ahead of the new one.
    EXPECT_THAT(Ask(MID::OpenChestReq, "count: 1"), ContainsRegex("uid: 2 .*uid: 4 "));
}

TEST_F(Furnace, AnUpgradeIsPaidAndThenEndsByItself)
{
    ExpectRefusal(MID::FurnaceUpLevelSpeedReq, "type: 1", Status::NotReady);
    // An upgrade takes two requests. The first pays 30 of item 10002 and sets number 21 to 1; the
    // second finds that payment made and writes the time of the end, 1500 seconds ahead, into
    // number 22.
    EXPECT_EQ(Ask(MID::FurnaceUpLevelReq), "-10002x30 | 21=1 | reply{}");
    EXPECT_EQ(Ask(MID::FurnaceUpLevelReq), fmt::format("22={} | reply{{}}", now + 1500));
    ExpectRefusal(MID::FurnaceUpLevelReq, "", Status::AlreadyDone);
    // The end is exact to the second: nothing is sent at 1499, and one second later the level
    // rises and both upgrade numbers return to 0.
    EXPECT_EQ(Wait(1499), "");
    EXPECT_EQ(Wait(1), "20=2 21=0 22=0 | UnlockListRes{mapFunctionUnlock: 104}");

    // The same while the player is away.
    Ask(MID::FurnaceUpLevelReq);
    Ask(MID::FurnaceUpLevelReq);
    now += 1500;
    // No push can reach an absent player, so the login itself has to complete the upgrade that ran
    // out and show level 3.
    EXPECT_THAT(Transcript(LogIn()), HasSubstr(" 20=3 21=0 22=0 "));
    ExpectRefusal(MID::FurnaceUpLevelReq, "", Status::AtMaximum);
}

TEST_F(Furnace, AnUpgradeIsShortenedByAdvertsAndItems)
{
    // Setting number 21 to 1 stands for the payment, so a single request starts the clock.
    Arrange("item 60001 2; number 21 1");
    Ask(MID::FurnaceUpLevelReq);
    for (const char* fields : {"type: 2 itemCount: 1", "type: 3", "type: 3 itemCount: -1"}) {
        ExpectRefusal(MID::FurnaceUpLevelSpeedReq, fields, Status::BadRequest);
    }
    // The advert takes 900 of the 1500 seconds off, which leaves 600. Number 23 counts it, and
    // that one is the day's whole allowance.
    EXPECT_EQ(Ask(MID::FurnaceUpLevelSpeedReq, "type: 1"), fmt::format("23=1 | 22={} | reply{{}}", now + 600));
    ExpectRefusal(MID::FurnaceUpLevelSpeedReq, "type: 1", Status::NoneLeftToday);
    // The two items cover the remaining 600 seconds, so the upgrade ends within this request
    // without any waiting.
    EXPECT_THAT(Ask(MID::FurnaceUpLevelSpeedReq, "type: 3 itemCount: 2"), StartsWith("-60001x2 | 20=2 21=0 22=0 | "));
}

TEST_F(Furnace, AttributesFollowTheSchemeInUse)
{
    Arrange("item 20002 1; hero 1");
    Ask(MID::OpenChestReq, "count: 1");
    // Scheme 2 can be filled at level 1 although viewing it or switching to it is still locked.
    Ask(MID::WearEquipReq, "uid: 1 schemeId: 2");
    Ask(MID::HeroBattleReq, "id: 1 pos: 1 schemeId: 2");
    ExpectRefusal(MID::QuerySchemeReq, "index: 2", Status::Locked);
    ExpectRefusal(MID::ChangeGameSchemeReq, "mapScheme {schemeIndex: 2}", Status::Locked);
    ExpectRefusal(MID::ChangeEquipSchemeReq, "index: 1 equipIndex: 2", Status::Locked);

    Arrange("level 3");
    // The game scheme brings in its hero but keeps the equipment scheme in use, so number 4
    // reaches only 22. Choosing equipment scheme 2 then adds the piece's 5, the same step as from
    // 10 to 15 when a piece is worn above.
    EXPECT_EQ(Ask(MID::ChangeGameSchemeReq, "mapScheme {schemeIndex: 2}"), "sources 2 4 | 4=22 | reply{}");
    EXPECT_EQ(Ask(MID::ChangeEquipSchemeReq, "index: 2 equipIndex: 2"), "sources 2 | 4=27 | reply{}");
    EXPECT_EQ(Ask(MID::QuerySchemeReq, "index: 2"),
              "reply{schemeData { index: 2 equipScheme: 2 mapHero { heroId: 1 pos: 1 } mapCannon { slotId: 1001 } "
              "mapCannon { slotId: 1002 } mapCannon { slotId: 2001 } }}");
}

// The client redraws the attributes on the push.
TEST_F(Furnace, ASchemeThatGivesTheSameAttributesIsPushedAllTheSame)
{
    Arrange("level 3");
    EXPECT_EQ(Ask(MID::ChangeGameSchemeReq, "mapScheme {schemeIndex: 2}"), "sources 2 4 | reply{}");
}

TEST_F(Furnace, SchemeNamesAreShortAndClean)
{
    // The limit is eight columns, with a Chinese character counting as two: four of them fit, and
    // a digit more makes nine. The last name is only seven long, so it is refused for its content.
    for (const char* name : {"", "123456789", "一二三四5", "a bad 1"}) {
        ExpectRefusal(MID::ChangeSchemeNameReq, fmt::format("index: 1 name: '{}'", name), Status::BadName);
    }
    EXPECT_EQ(Ask(MID::ChangeSchemeNameReq, "index: 1 name: '12345678'"), R"(reply{name: "12345678"})");
    Ask(MID::ChangeSchemeNameReq, "index: 1 name: '一二三四'");
    EXPECT_EQ(Saved("/schemes/1/name"), R"("一二三四")");
}

TEST(CombatPower, WeighsEachTermAndDoesNotNarrow)
{
    cfg::Const_Type weights;
    weights.CHp = 2;
    weights.CNormalCrit = 1000;
    weights.CCannonCrit = 100;
    weights.CHpRec = 7;
    // 4e9 x 1.5 x 1.1 x 2  +  0.2 x 1.5 x 1000  +  1.2 x 100  +  7
    const AttributeValues totals = {{10001, 4e9},  {10101, 5000}, {10102, 1000},
                                    {10205, 2000}, {10206, 5000}, {10406, 2000}};
    // Bonuses are in ten-thousandths, so 5000 adds a half. The terms are 13,200,000,000 + 300 +
    // 120 + 7. The sum is beyond 32 bits, and a float would lose the last digits.
    EXPECT_EQ(CombatPower(weights, totals), 13'200'000'427);
}

} // namespace

} // namespace Vantor::Server
