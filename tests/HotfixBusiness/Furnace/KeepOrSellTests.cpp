/*
 * Checks which pieces of equipment the furnace rules keep, by a table of rules, pieces and
 * expected answers. Each row goes through Keeps alone, so the rows do not depend on each other and
 * their order is free.
 */
#include "HotfixBusiness/UI/Furnace/FurnaceRules.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

constexpr int kHp = 10001;
constexpr int kAtk = 10002;
constexpr int kDef = 10003;
constexpr int kHpAdd = 10101;
constexpr int kAtkAdd = 10103;

// The value of 10 is arbitrary, since the rules name only types of lines and no amounts.
EquipInfo Piece(int quality, std::vector<int> lines)
{
    EquipInfo piece;
    piece.set_quality(quality);
    for (const int type : lines) {
        EquipAttr& line = *piece.add_mapattr();
        line.set_type(type);
        line.set_value(10);
    }
    return piece;
}

struct Case {
    const char* what;
    FurnaceRules rules;
    EquipInfo piece;
    bool kept;
};

// The first two attributes belong to pair one and the last two to pair two. A 0 sets no condition.
FurnaceRules Rules(int quality, bool one, bool two, std::array<int, 4> attributes = {})
{
    return {.minQuality = quality, .pairOneOn = one, .pairTwoOn = two, .attributes = attributes};
}

TEST(KeepOrSellTest, APieceIsKeptByItsQualityAndByThePairsThatAreOn)
{
    // The quality is a lower bound in every case. With a pair on, the piece must also meet all
    // conditions of at least one active pair: {kHpAdd, 0, kAtkAdd, 0} with both pairs on keeps a
    // piece with only kAtkAdd through pair two, and with pair two off does not.
    const std::vector<Case> cases = {
        {"both pairs off: of the quality", Rules(3, false, false), Piece(3, {kHp}), true},
        {"both pairs off: below it", Rules(3, false, false), Piece(2, {kHp, kHpAdd}), false},
        {"both pairs off: no lines needed", Rules(1, false, false), Piece(1, {}), true},
        {"pair one, its only condition met", Rules(1, true, false, {kHpAdd, 0, 0, 0}), Piece(2, {kHp, kHpAdd}), true},
        {"pair one, its only condition missed", Rules(1, true, false, {kHpAdd, 0, 0, 0}), Piece(2, {kHp, kAtk}), false},
        {"pair one needs both", Rules(1, true, false, {kHpAdd, kAtkAdd, 0, 0}), Piece(2, {kHpAdd, kAtk}), false},
        {"pair one, both met in any order", Rules(1, true, false, {kHpAdd, kAtkAdd, 0, 0}),
         Piece(2, {kAtkAdd, kDef, kHpAdd}), true},
        {"pair two is off, so its match does not count", Rules(1, true, false, {kHpAdd, 0, kAtkAdd, 0}),
         Piece(2, {kAtkAdd}), false},
        {"pair two keeps what pair one does not", Rules(1, true, true, {kHpAdd, 0, kAtkAdd, 0}), Piece(2, {kAtkAdd}),
         true},
        {"only pair two on", Rules(1, false, true, {kHpAdd, 0, kAtkAdd, 0}), Piece(2, {kHpAdd}), false},
        {"a pair without conditions keeps any piece with lines", Rules(1, true, false), Piece(1, {kHp}), true},
        {"but no piece without lines", Rules(1, true, false), Piece(5, {}), false},
        {"a met pair does not lift the quality", Rules(4, true, false, {kHpAdd, 0, 0, 0}), Piece(3, {kHpAdd}), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.rules.Keeps(test.piece), test.kept) << test.what;
    }
}

} // namespace
} // namespace Vantor
