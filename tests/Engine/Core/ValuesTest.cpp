/*
 * Checks the engine's value handling: data assets read from JSON, classes looked up by name, boxed
 * user data, rotations, clipped areas and number conversions. The asset test runs the longest
 * path: a locator maps a name to a file, Weather::Load reads it, and Day::Load takes the fields
 * one by one. The other tests call the engine's functions directly and compare the results with
 * values worked out by hand.
 */
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/UserData.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ValuesTest = EngineTest;

// Storm follows Gale and so has the value 9; the gap after Calm shows that names are not mapped by
// their position in the list.
VANTOR_ENUM(Wind, Calm, Gale = 8, Storm);

struct Weather final : Asset {
    static std::shared_ptr<const Weather> Load(const std::string& path);

    struct Day {
        // Each Read leaves its member as it was where the data says nothing, so the initialisers
        // below serve as defaults. A name in the data that none of these lines asks for is
        // reported as unknown.
        void Load(const Fields& fields)
        {
            fields.Read("wind", wind);
            fields.Read("drift", drift);
            fields.Read("sky", sky);
        }
        Wind wind{};
        // All three components start at 7, so reading [1, 2] gives (1, 2, 7).
        Vec3 drift{7};
        Color sky;
    };
    std::vector<Day> days;
};

std::shared_ptr<const Weather> Weather::Load(const std::string& path)
{
    // The asset is filled while still mutable and handed out as const, since several callers may
    // share the one object.
    auto weather = std::make_shared<Weather>();
    ReadJsonAsset(path, weather->days);
    return weather;
}

struct Kite final : Behaviour {};
VANTOR_CLASS_AS(Kite, "Toys.Kite");

TEST_F(ValuesTest, DataAssetsAreReadOnceAndTheirFaultsNameFileAndField)
{
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path() / "content"));
    m_Temp.Write("content/good", R"([{"wind": "Storm", "drift": [1, 2], "sky": "#00Ff0080"}])");
    const auto weather = Assets::Load<Weather>("good");
    EXPECT_EQ(weather, Assets::Load<Weather>("good"));
    EXPECT_EQ(static_cast<int>(weather->days.at(0).wind), 9);
    EXPECT_EQ(weather->days.at(0).drift, Vec3(1, 2, 7));
    EXPECT_EQ(weather->days.at(0).sky, (Color{0, 1, 0, 128 / 255.0f}));

    for (const auto& [text, fault] : {std::pair{R"([{"wind": "Breeze"}])", "bad: wind: expected one of Calm Gale"},
                                      {R"([{"drift": [1, 2, 3, 4]}])", "bad: drift: expected up to 3"},
                                      {R"([{"sky": "#12345"}])", "bad: sky: expected a colour"},
                                      {R"([{"wnid": 0}])", "bad: unknown field \"wnid\""},
                                      {"[{", "bad: "}}) {
        // The same name is loaded again after each rewrite, so a failed load must not be
        // remembered.
        m_Temp.Write("content/bad", text);
        EXPECT_THAT([] { Assets::Load<Weather>("bad"); }, ThrowsMessage<Error>(HasSubstr(fault)));
    }
    // The file does exist, one folder above the locator's root, so it is the way out of that
    // folder that is refused.
    m_Temp.Write("outside", "[]");
    EXPECT_THROW(Assets::Load<Weather>("../outside"), MissingKeyError);
}

TEST_F(ValuesTest, ClassesAreFoundByNameAndCheckedAgainstTheirBase)
{
    const ClassInfo& kite = ClassRegistry::Get("Toys.Kite");
    EXPECT_EQ(ClassRegistry::Find("Kite"), &kite);
    // The part after the dot is not enough for a match when the prefix differs.
    EXPECT_EQ(ClassRegistry::Find("Birds.Kite"), nullptr);
    EXPECT_TRUE(kite.DerivesFrom<Behaviour>());
    EXPECT_FALSE(kite.DerivesFrom<Node>());
    EXPECT_THROW(kite.Create<Node>(), InvalidArgumentError);
}

TEST_F(ValuesTest, UserDataIsCheckedAndComparedByIdentity)
{
    const auto kite = std::make_shared<Kite>();
    EXPECT_EQ(UserData(kite).As<Behaviour>(), kite);
    EXPECT_EQ(UserData(kite).As<Node>(), nullptr);
    EXPECT_TRUE(UserData(kite) == UserData(kite));
    // Each UserData(3) boxes a number of its own, so equal contents do not make them equal; the
    // two above share one kite.
    EXPECT_FALSE(UserData(3) == UserData(3));
    EXPECT_EQ(UserData(3).Get<int>(), 3);
    // The stored type must match exactly: an int is not converted to float.
    EXPECT_THROW(UserData(3).Get<float>(), InvalidArgumentError);
}

TEST_F(ValuesTest, RotationsAreLeftHandedAndReadBackAsSet)
{
    EXPECT_TRUE(Approximately(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
    // Angles read back lie from 0 up to 360, so -10 returns as 350. At a pitch of 90 yaw and roll
    // turn about the same axis, and the reading puts the whole turn into yaw.
    for (const auto& [set, read] : {std::pair{Vec3(80, 0, 0), Vec3(80, 0, 0)},
                                    {Vec3(-10, 200, -30), Vec3(350, 200, 330)},
                                    {Vec3(90, 45, 0), Vec3(90, 45, 0)}}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(set)), read), 1e-2f);
    }
    for (const Vec3& direction : {kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * kForward, direction));
    }
    // From 10 to 300 the short way is 70 degrees backwards, so a step of 30 ends at -20, read as
    // 340.
    EXPECT_NEAR(ToEuler(RotateTowards(FromEuler({0, 10, 0}), FromEuler({0, 300, 0}), 30)).y, 340, 1e-2);
}

TEST_F(ValuesTest, TheAreaOfATurnedBoxInsideARectangleIsWhatLiesInside)
{
    const Rect rect{{0, 0}, {4, 2}};
    const struct {
        std::vector<Vec2> polygon;
        float area;
    } cases[] = {
        {{{1, 0.5f}, {2, 0.5f}, {2, 1.5f}, {1, 1.5f}}, 1}, // wholly inside
        {{{3, 1}, {5, 1}, {5, 3}, {3, 3}}, 1},             // over a corner
        {{{3, 3}, {5, 3}, {5, 1}, {3, 1}}, 1},             // the other way round
        {{{2, -1}, {4, 1}, {2, 3}, {0, 1}}, 6},            // a diamond whose tips stick out
        {{{5, 0}, {6, 0}, {6, 1}}, 0},                     // beside it
        {{{-1, -1}, {5, -1}, {5, 3}, {-1, 3}}, 8},         // over all of it
    };
    // The diamond has an area of 8 and loses a tip of area 1 both above and below the rectangle,
    // which leaves 6. Winding must not change the sign of the result.
    for (const auto& [polygon, area] : cases) {
        EXPECT_NEAR(AreaInside(polygon, rect), area, 1e-4f) << polygon.front().x << "," << polygon.front().y;
    }
}

TEST_F(ValuesTest, NumbersFromDataCannotMisbehave)
{
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<int64_t>(-1e30), std::numeric_limits<int64_t>::min());
    // Here std::round would give 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_THROW(Divide(1, 0), InvalidArgumentError);

    std::set<int> rolls;
    for (int i = 0; i < 100; ++i) {
        rolls.insert(Random::Range(-1, 2));
    }
    // The upper bound is excluded. A set is sorted, so the order of the draws does not matter, and
    // 100 draws make a missing value practically impossible.
    EXPECT_THAT(rolls, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace
} // namespace Vantor
