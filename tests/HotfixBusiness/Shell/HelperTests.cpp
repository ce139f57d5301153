/*
 * Pins down small shared helpers through their results: number and colour texts, the dungeon end
 * event, cancellable cells and the random pick. The text cases call static functions on plain
 * values, while the later ones run on the engine fixture. The cell case depends on its order of
 * calls, since it cancels, completes and spawns again on one helper.
 */
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/Utils/AsyncCancelHelper.h"
#include "HotfixBusiness/Utils/StructureHelper.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

TEST(UIHelperTest, NumbersAreShortened)
{
    // Shortening starts at one million, and the suffix keeps the number below it large: 1e6 / 1000
    // gives "1000.0K", 123456789 / 1e6 gives "123.5M". 999999 stays whole, and so does a negative
    // million.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {0.5, "0.5"},     {12.504, "12.5"},      {1200, "1200"},   {-2e6, "-2000000"},
        {999999, "999999"}, {1e6, "1000.0K"}, {123456789, "123.5M"}, {1e11, "100.0B"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UIHelper::ToUnitString(value, false), text);
    }
    EXPECT_EQ(UIHelper::ToUnitString(12.9, true), "12");
    EXPECT_EQ(UITools::GetPercentageNum(1250), "12.5%");
}

TEST(UIHelperTest, ColoursComeFromQualitiesAndHexDigits)
{
    EXPECT_EQ(UIHelper::FormatQualityColor("Sword", 3), "<color=#75bdef>Sword</color>");
    for (const int unknown : {-1, 0, 11}) {
        EXPECT_EQ(UIHelper::GetColorByQuality(unknown), "#818181");
    }
    // The seventh digit is dropped here, while eight digits carry an alpha.
    EXPECT_EQ(UITools::HexToColor("FFEE245"), Color::Parse("#ffee24"));
    EXPECT_EQ(UITools::HexToColor("0x62523E80"), Color::Parse("#62523e80"));
    for (const char* bad : {"#fff", "12345g", ""}) {
        EXPECT_THROW(UITools::HexToColor(bad), FormatError);
    }
}

using ShellHelperTest = EngineTest;

TEST_F(ShellHelperTest, ADungeonsEndTakesTheTimeOutBeforeTheDeath)
{
    const auto end = BattleDungeonEndEventArgs::Create(false, true, false);
    EXPECT_TRUE(end->IsTimeOut);
    EXPECT_FALSE(end->IsDead);
}

TEST_F(ShellHelperTest, ACellTellsWhetherItWasCancelledAndIsReusedClean)
{
    std::optional<AsyncCancelHelper> helper(std::in_place);
    auto cancelled = helper->SpawnAsyncCell();
    const CancellationToken token = cancelled->GetCancellationToken();
    helper->CancelAll();
    const auto later = helper->SpawnAsyncCell();
    // The exchange gives up this reference once the statement ends, so the next spawn may receive
    // the same cell.
    EXPECT_FALSE(std::exchange(cancelled, nullptr)->Complete());
    EXPECT_TRUE(token.IsCancelled());

    const auto reused = helper->SpawnAsyncCell();
    EXPECT_EQ(reused->CompleteCallback.Count(), 1);
    EXPECT_TRUE(reused->Complete());
    // Destroying the helper does not cancel a cell spawned after CancelAll.
    helper.reset();
    EXPECT_TRUE(later->Complete());
}

TEST_F(ShellHelperTest, TheShuffleLeavesNothingInPlace)
{
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(StructureHelper::GetRandomChilds(std::array{1, 2, 3}, 3));
    }
    // Three values have just two orders that leave none in place, and 40 draws make missing either
    // very unlikely.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{2, 3, 1}, {3, 1, 2}}));
    EXPECT_THROW(StructureHelper::GetRandomChilds(std::vector{1}, 2), InvalidArgumentError);
}

} // namespace
} // namespace Vantor
