/*
 * Runs particle systems, trails and lines through frames of 20 ms and checks how many particles
 * live and which pixels they colour. Time passes only through Step, so each count and position
 * follows from the number of steps taken before the check. Nodes are moved between steps, since
 * what an effect leaves behind depends on where its node was in earlier frames.
 */
#include "DrawingTest.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, ParticlesAreEmittedAsSet)
{
    struct Case {
        const char* name;
        ParticleSystem::Settings settings;
        int alive; // after 1.5 s
        bool isEmitting;
    };
    // The counts follow from rounds of 1 s. At 1.5 s a looping burst has fired at 0 and at 1 s, 2
    // * 7 = 14; a rate of 5 without a loop stops after 5; the warmed up system holds a full life's
    // worth, 5 * 4 = 20.
    const std::vector<Case> cases{
        {"one burst", {.burst = 7, .life{9}}, 7, false},
        {"a burst each round", {.loop = true, .burst = 7, .life{9}}, 14, true},
        {"a rate for the duration", {.rate = 5, .life{9}}, 5, false},
        {"a delay", {.loop = true, .delay = 1, .rate = 5, .life{9}}, 3, true},
        {"short lives", {.loop = true, .rate = 5, .life{0.4f}}, 2, true},
        {"warmed up", {.loop = true, .prewarm = true, .rate = 5, .life{4}}, 20, true},
        {"a limit", {.loop = true, .rate = 1e9f, .limit = 30, .life{9}}, 30, true},
        {"no duration", {.duration = 0, .burst = 3, .life{9}}, 3, false},
    };
    for (const Case& test : cases) {
        ParticleSystem& system = AddAt<ParticleSystem>({});
        system.settings = test.settings;
        // Starts the run over, so that the 75 steps measure 1.5 s under the settings just given.
        system.Stop();
        system.Play();
        Step(75);
        EXPECT_EQ(system.ParticleCount(), test.alive) << test.name;
        EXPECT_EQ(system.IsEmitting(), test.isEmitting) << test.name;
    }
}

TEST_F(EffectsTest, ParticlesFlyFromWhereTheEffectWasPlacedAndStartAfreshWhenReused)
{
    ParticleSystem& system = AddAt<ParticleSystem>({});
    system.settings = {.burst = 1,
                       .world = true,
                       .life{2},
                       .speed{20},
                       .angle{Vec2(90)},
                       .gravity{40, 0, 0},
                       .sprites{SpriteOf({1, 1, {kRedPixel}}, 1)},
                       .size{2}};
    Node& node = system.GetNode();
    node.SetPosition({10, 10, 0});
    node.SetLocalScale(Vec3(2));
    Step();
    // The burst has left in the first step. Its particle must keep its course in the world
    // although the node now jumps away.
    node.SetPosition({0, 0, 0});
    Step(49);
    // The node's scale of 2 applies to speed, gravity and size. In 1 s the particle rises 20 * 2 =
    // 40 units and is pulled 40 * 2 / 2 = 40 to the right, from (10, 10) to (50, 50), where it
    // covers 48 to 52.
    Shoot();
    EXPECT_THAT((std::array{At(48, 48), At(51, 51), At(53, 50)}), ElementsAre(kRedPixel, kRedPixel, kBlackPixel));

    node.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    node.SetActive(true);
    Step();
    // Stopping ends the emission but spares the particle that is alive; Clear removes that too.
    system.Stop();
    EXPECT_EQ(system.ParticleCount(), 1);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    // The two numbers agree only if no effect has drawn from the game's own source of chance.
    EXPECT_EQ(Random::Range(0, 1 << 30), RandomSource(1).Range(0, 1 << 30)) << "effects leave the game's chance alone";
}

TEST_F(EffectsTest, EffectsThatReachOntoTheScreenFromOffItAreDrawn)
{
    const SpritePtr red = SpriteOf({1, 1, {kRedPixel}}, 1);
    // Thrown in from the left; left behind by a world system whose node has gone far away; a trail whose head has
    // passed the left edge.
    ParticleSystem& thrown = AddAt<ParticleSystem>({-30, 20, 0});
    thrown.settings = {.burst = 1, .life{9}, .speed{200}, .angle{Vec2(0)}, .sprites{red}, .size{4}};
    ParticleSystem& leftBehind = AddAt<ParticleSystem>({70, 70, 0});
    leftBehind.settings = {.burst = 1, .world = true, .life{9}, .sprites{red}, .size{4}};
    Node& trail = AddAt<TrailRenderer>({50, 50, 0}).GetNode();
    trail.SetLocalScale(Vec3(100));
    Step();
    leftBehind.GetNode().SetPosition({500, 70, 0});
    // These 14 steps and the one before make the 15 counted below. The head passes x 5 on the way
    // and ends 20 units beyond the edge.
    for (int x = 45; x >= -20; x -= 5) {
        trail.SetPosition({x, 50, 0});
        Step();
    }
    Shoot();
    // 15 steps of 20 ms have carried the thrown particle 60 units.
    EXPECT_THAT((std::array{At(30, 20), At(70, 70)}), ElementsAre(kRedPixel, kRedPixel));
    EXPECT_GT(At(5, 50).r, 0);
}

TEST_F(EffectsTest, ALineFollowsItsPointsAndScrollsItsPattern)
{
    auto dashes = std::make_shared<Material>();
    dashes->texture = Texture::FromBitmap({4, 1, {kRedPixel, kRedPixel, kGreenPixel, kGreenPixel}});
    LineRenderer& line = AddAt<LineRenderer>({});
    line.SetMaterial(dashes);
    line.SetWidth(10, 10);
    // The doubled first point must not disturb the line. One texel is as long as the line is wide,
    // so the pattern repeats every 4 * 10 = 40 units: red to 20, green to 40. It runs on round the
    // corner: (80, 70) lies 80 + 50 = 130 along, 10 into a repeat, hence red.
    line.SetPoints({{0, 20, 0}, {0, 20, 0}, {80, 20, 0}, {80, 90, 0}});
    Shoot();
    EXPECT_THAT((std::array{At(10, 20), At(30, 20), At(50, 20), At(10, 27), At(80, 70)}),
                ElementsAre(kRedPixel, kGreenPixel, kRedPixel, kBlackPixel, kRedPixel));
    // A quarter of the pattern is 10 units, which moves the red end from x 20 to x 30.
    line.SetTextureOffset({-0.25f, 0});
    Shoot();
    EXPECT_EQ(At(20, 20), kRedPixel);
    // A single point has no length, so nothing is left to draw.
    line.SetPoints({{10, 20, 0}});
    Shoot();
    EXPECT_EQ(At(10, 20), kBlackPixel);
}

TEST_F(EffectsTest, ATrailFadesAndDoesNotJoinTwoUses)
{
    Node& node = AddAt<TrailRenderer>({0, 50, 0}).GetNode();
    node.SetLocalScale(Vec3(100));
    // The head moves 3 units in 20 ms, so at the end x 60 was passed 0.2 s ago and still shows,
    // while x 35 was passed about 0.37 s ago and has faded out.
    for (int x = 0; x <= 90; x += 3) {
        node.SetPosition({x, 50, 0});
        Step();
    }
    Shoot();
    EXPECT_GT(At(85, 50).r, At(60, 50).r);
    EXPECT_GT(At(60, 50).r, 0);
    EXPECT_EQ(At(35, 50), kBlackPixel);

    // Had the old points survived, a band from x 90 to x 10 would appear. A fresh trail that stays
    // in one place draws nothing.
    node.SetActive(false);
    node.SetActive(true);
    node.SetPosition({10, 50, 0});
    Step(2);
    Shoot();
    EXPECT_THAT(m_Shot.pixels, testing::Each(kBlackPixel));
}

} // namespace
} // namespace Vantor
