/*
 * Checks path finding on flat ground with holes, and the agent that walks such paths. The first
 * test builds maps directly from areas and compares whole routes; the others place areas and an
 * agent on nodes, set destinations and collect the agent's events as words in one string. That
 * string shows both which events came and in what order.
 */
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationMap.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

std::vector<Vec2> Box(Vec2 min, Vec2 max)
{
    // The corners run counter-clockwise, starting at min.
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

NavigationMap::Area Ground(Vec2 min, Vec2 max, bool isHole = false)
{
    return {Polygon(Box(min, max), Mat4(1)), isHole};
}

TEST(NavigationMapTest, FindsTheShortestWay)
{
    struct Case {
        const char* name;
        std::vector<NavigationMap::Area> areas;
        // The route leaves out the starting point and ends with the destination; an empty one
        // means there is no way.
        std::vector<Vec2> route; // from (1, 1) to (9, 9)
    };
    const auto field = Ground({0, 0}, {10, 10});
    // In "hole" the way by (2, 6) measures about 12.7, against 14.8 round the right side. In
    // "crossing roads" the turn at (8, 2) is a corner of neither road, only of their union. In
    // "cut in two" the holes meet at x = 5 and must leave no slit between them.
    const std::vector<Case> cases{
        {"open", {field}, {{9, 9}}},
        {"hole", {field, Ground({2, 3}, {9.5f, 6}, true)}, {{2, 6}, {9, 9}}},
        {"hole hit on its diagonal",
         {field, Ground({3, 3}, {6, 6}, true), Ground({5, 0}, {6, 4}, true)},
         {{3, 6}, {9, 9}}},
        {"wall flush with the edge", {field, Ground({0, 4}, {9.5f, 5}, true)}, {{9.5f, 4}, {9.5f, 5}, {9, 9}}},
        {"crossing roads", {Ground({0, 0}, {12, 2}), Ground({8, -2}, {10, 10})}, {{8, 2}, {9, 9}}},
        {"roads that only touch", {Ground({0, 0}, {8, 2}), Ground({8, 0}, {10, 10})}, {{8, 2}, {9, 9}}},
        {"cut in two", {field, Ground({0, 4}, {5, 5}, true), Ground({5, 4}, {10, 5}, true)}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Vec2> route = NavigationMap(test.areas).Route({1, 1}, {9, 9});
        ASSERT_EQ(route.size(), test.route.size());
        for (size_t i = 0; i < route.size(); ++i) {
            EXPECT_LT(glm::distance(route[i], test.route[i]), 0.05f);
        }
    }
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest()
    {
        Node::Create("ground").Add<NavigationArea>(Box({-5, -5}, {5, 5}));
        m_Hole.Add<NavigationArea>(Box({-1, -1}, {1, 2}), true);
        m_Node.SetPosition({-3, 0, -0.4f});
        m_Agent.routeStarted.Add(&m_Agent, [this] { m_Reports += "started "; });
        m_Agent.arrived.Add(&m_Agent, [this] { m_Reports += "arrived "; });
        m_Agent.invalidDestination.Add(&m_Agent, [this] { m_Reports += "invalid "; });
    }

    std::string m_Reports;
    // These members are initialised in the order of declaration, so the node must stand before the
    // agent that is added to it.
    Node& m_Hole = Node::Create("hole");
    Node& m_Node = Node::Create("peasant");
    NavigationAgent& m_Agent = m_Node.Add<NavigationAgent>();
};

TEST_F(NavigationTest, WalksRoundAHoleAndMaySetOutAgainOnArrival)
{
    m_Agent.SetDestination({3, 0});
    EXPECT_EQ(m_Reports, "started ");
    // Below the hole the way is √5 + 2 + √5, about 6.47; above it, by the corners at y = 2, it
    // would be about 7.66.
    EXPECT_NEAR(m_Agent.RemainingDistance(), 2 + 2 * std::sqrt(5), 0.1f);
    // The listener may read once because it runs only after Add has returned. It removes itself
    // first, or the second arrival would set out yet again.
    const ListenerId once = m_Agent.arrived.Add(&m_Agent, [&] {
        m_Agent.arrived.Remove(once);
        m_Agent.SetDestination({3, 3});
    });
    Advance(1620ms);
    // The point lies √5 + 1, about 3.24, along the way, so the agent covers some 2 units a second.
    // Its depth of -0.4 is kept.
    EXPECT_LT(glm::distance(m_Node.Position(), {0, -1, -0.4f}), 0.05f);
    Advance(5s);
    EXPECT_EQ(m_Reports, "started arrived started arrived ");
    EXPECT_LE(glm::distance(m_Node.Position(), {3, 3, -0.4f}), m_Agent.StoppingDistance());
}

TEST_F(NavigationTest, ReportsAnInvalidDestinationOnceAFrameAndNotAfterAStop)
{
    // The answer to a bad destination is another bad one, so a report made straight from
    // SetDestination would recurse without end.
    m_Agent.invalidDestination.Add(&m_Agent, [this] { m_Agent.SetDestination({99, 0}); });
    m_Agent.SetDestination({0, 0});
    Step(2);
    m_Agent.Stop();
    Step(2);
    EXPECT_EQ(m_Reports, "invalid invalid ");

    // The area follows its node, and the very next route, with no frame between, already runs
    // through the place the hole has left.
    m_Hole.SetPosition({3, 0, 0});
    m_Agent.SetDestination({0, 0});
    EXPECT_THAT(m_Agent.Route(), testing::ElementsAre(Vec2(0, 0)));
}

TEST_F(NavigationTest, StepsOntoTheGroundAndPlansAnewWhenMoved)
{
    // At speed 0 the agent stays put, so the routes depend only on where the test places it.
    m_Agent.SetSpeed(0);
    m_Agent.SetReach(2);
    m_Node.SetPosition({-8, 8, 0});
    m_Agent.SetDestination({0.8f, 0});
    // The corner is about 4.2 away, more than the reach of 2, and the agent still gets a route
    // onto the ground. The destination, inside the hole, moves 0.2 to the hole's edge.
    EXPECT_LT(glm::distance(m_Agent.Route().front(), {-5, 5}), 0.05f);
    EXPECT_LT(glm::distance(m_Agent.Route().back(), {1, 0}), 0.05f);

    m_Node.SetPosition({4, 0, 0});
    Step();
    EXPECT_THAT(m_Agent.Route(), testing::SizeIs(1));
    // Planning anew after the move does not count as another start.
    EXPECT_EQ(m_Reports, "started ");
}

} // namespace
} // namespace Vantor
