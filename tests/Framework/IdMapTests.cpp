/*
 * Checks a map with integer ids by making the same changes to it and to a std::map and comparing
 * the two after each phase. The parameters choose how the ids are spread, and the fixed seed gives
 * the same ids and order on each run. A second test uses reference counts to see that erased
 * values are destroyed.
 */
#include "Framework/Base/IdMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace Vantor {
namespace {

struct Pattern {
    const char* name;
    int first;
    int stride; // 0 for ids drawn at random
};

class IdMapTest : public testing::TestWithParam<Pattern> {};

// Ids in a row, with strides, and at random, where many share a home, checked against a plain map through growth,
// erasing from the middle of runs, and adding again.
TEST_P(IdMapTest, AgreesWithAPlainMapThroughAddsAndErases)
{
    const Pattern pattern = GetParam();
    std::mt19937 random(7);
    std::vector<int> ids;
    for (int i = 0; i < 3000; ++i) {
        // The largest stride stays in range, as 2999 * 32768 is 98271232. The cast makes about
        // half of the random ids negative.
        ids.push_back(pattern.stride ? pattern.first + i * pattern.stride : static_cast<int>(random()));
    }
    // Sorting brings equal ids together, which unique needs. A repeated random id could otherwise
    // be erased twice below, where the first Erase of an id is expected to succeed.
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    std::ranges::shuffle(ids, random);

    IdMap<std::shared_ptr<int>> map;
    std::map<int, int> expected;
    // Looks up erased ids as well as present ones. A failed ASSERT leaves only this lambda, so the
    // test goes on after it.
    const auto agree = [&] {
        ASSERT_EQ(map.Size(), expected.size());
        for (const int id : ids) {
            const auto* found = map.Find(id);
            const auto wanted = expected.find(id);
            ASSERT_EQ(found != nullptr, wanted != expected.end()) << id;
            if (found) {
                ASSERT_EQ(**found, wanted->second) << id;
            }
        }
        size_t visited = 0;
        map.ForEach([&](int id, const auto& value) {
            ++visited;
            EXPECT_EQ(*value, expected.at(id));
        });
        ASSERT_EQ(visited, expected.size());
    };

    for (int round = 0; round < 3; ++round) {
        for (const int id : ids) {
            // From the second round on, this overwrites the ids that are left and adds back those
            // that were erased.
            map[id] = std::make_shared<int>(id + round);
            expected[id] = id + round;
        }
        agree();
        // Starting at round erases the even positions in rounds 0 and 2 and the odd ones in round
        // 1.
        for (size_t i = round; i < ids.size(); i += 2) {
            EXPECT_TRUE(map.Erase(ids[i]));
            EXPECT_FALSE(map.Erase(ids[i]));
            expected.erase(ids[i]);
        }
        agree();
    }
    map.EraseIf([](int id, const auto&) { return id % 3 == 0; });
    std::erase_if(expected, [](const auto& entry) { return entry.first % 3 == 0; });
    agree();
}

// The ids of ByEight have their lowest 3 bits clear and those of ByPowersOfTwo their lowest 15,
// while Negative runs from -1500 through zero to 1499.
INSTANTIATE_TEST_SUITE_P(Patterns, IdMapTest,
                         testing::Values(Pattern{"InARow", 1, 1}, Pattern{"Negative", -1500, 1},
                                         Pattern{"ByEight", 8, 8}, Pattern{"ByPowersOfTwo", 0, 1 << 15},
                                         Pattern{"Scattered", 12345, 7919}, Pattern{"AtRandom", 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(IdMap, AnErasedValueIsLetGo)
{
    IdMap<std::shared_ptr<int>> map;
    const auto value = std::make_shared<int>(1);
    map[5] = value;
    map[13] = value;
    // One reference is held here and two in the map. The ids 5 and 13 differ by 8, so their lowest
    // three bits are equal.
    EXPECT_EQ(value.use_count(), 3);
    map.Erase(5);
    map.Erase(13);
    EXPECT_EQ(value.use_count(), 1);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find(5), nullptr);
}

} // namespace
} // namespace Vantor
