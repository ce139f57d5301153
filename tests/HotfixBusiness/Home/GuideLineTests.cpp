/*
 * Lays a square ground with a hole between a character and its destination, then compares the
 * corners of the agent's route with the points that the line renderer draws. The line must follow
 * the route but cut its corners.
 */
#include "HotfixBusiness/Home/Path/GuideLineController.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

std::vector<Vec2> Box(Vec2 min, Vec2 max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

class GuideLineTest : public EngineTest {
protected:
    GuideLineTest()
    {
        Node::Create("ground").Add<NavigationArea>(Box({-5, -5}, {5, 5}));
        // The final true marks a hole. From y 0 its lower side is 1 away and its upper side 2, so
        // the way passes below.
        Node::Create("hole").Add<NavigationArea>(Box({-1, -1}, {1, 2}), true);
        m_Character.SetPosition({-3, 0, -0.4f});
        m_Character.Add<LineRenderer>();
        m_Character.Add<NavigationAgent>();
    }

    Node& m_Character = Node::Create("character");
};

// Round the hole the way bends gently twice, first where it leaves the character's own place.
TEST_F(GuideLineTest, TheFirstBendOfTheWayIsSmoothedToo)
{
    GuideLineController& guide = m_Character.Add<GuideLineController>();
    guide.SetDestination({3, 0});
    const std::vector<Vec2> ahead = m_Character.Get<NavigationAgent>()->Route();
    // Two corners and the destination.
    ASSERT_EQ(ahead.size(), 3);

    const std::vector<Vec3>& line = m_Character.Get<LineRenderer>()->Points();
    // The character's place at its own depth, the same place at depth 0, one point for each bend,
    // and the destination.
    ASSERT_EQ(line.size(), 5);
    EXPECT_EQ(line[0], Vec3(-3, 0, -0.4f));
    EXPECT_EQ(line[1], Vec3(-3, 0, 0));
    const auto expectNear = [](Vec3 point, Vec2 expected) { EXPECT_LT(glm::distance(Vec2(point), expected), 0.1f); };
    expectNear(line[2], {0.95f, -0.96f}); // not the corner near (-1, -1)
    expectNear(line[3], {2.95f, -0.04f}); // not the corner near (1, -1)
    expectNear(line[4], {3, 0});
}

} // namespace
} // namespace Vantor
