/*
 * Checks contacts, overlap queries and body movement in 3D and 2D. Make places a node and adds a
 * component to it, Record writes entered and exited contacts as "+name" and "-name", and Reports
 * takes the list and empties it, so each check sees only what is new. Contacts are found as frames
 * pass, but hiding or disabling a collider ends them at once, which is why some checks follow with
 * no Step between.
 */
#include "Engine/Core/Layers.h"
#include "Engine/Physics/Body2D.h"
#include "Engine/Physics/Collider.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    template <typename T, typename... Args>
    static T& Make(const std::string& name, Vec3 position, Args... args)
    {
        Node& node = Node::Create(name);
        // Position and layer are set before the component is added, so it never exists at the
        // origin or on another layer.
        node.SetPosition(position);
        node.SetLayer(kRoleLayer);
        return node.Add<T>(args...);
    }

    template <typename Other>
    void Record(Contacts<Other>& contacts)
    {
        contacts.entered.Add(nullptr, [this](Other& other) { m_Reports.push_back("+" + other.GetNode().Name()); });
        contacts.exited.Add(nullptr, [this](Other& other) { m_Reports.push_back("-" + other.GetNode().Name()); });
    }

    std::vector<std::string> Reports() { return std::exchange(m_Reports, {}); }

    std::vector<std::string> m_Reports;
};

TEST_F(PhysicsTest, AContactBeginsAndEndsOncePerShowing)
{
    Node& role = Make<SphereCollider>("role", {0, 0, 0}).GetNode();
    Collider& bullet = Make<SphereCollider>("bullet", {0.9f, 0, 0}, 0.5f, true);
    // It overlaps the first bullet as well, yet only the role is reported: bullets do not touch
    // each other.
    Make<SphereCollider>("other bullet", {1, 0, 0}, 0.5f, true);
    Record(bullet.contacts);
    Step(3);
    EXPECT_THAT(Reports(), ElementsAre("+role"));

    // The contact must end whichever side is hidden, and begin once more, not three times, in the
    // three frames after it is shown.
    for (Node* side : {&role, &bullet.GetNode()}) {
        side->SetActive(false);
        EXPECT_THAT(Reports(), ElementsAre("-role"));
        side->SetActive(true);
        Step(3);
        EXPECT_THAT(Reports(), ElementsAre("+role"));
    }
    // This widens the distance from 0.9 to 1.1, just enough to part the two.
    role.SetPosition({-0.2f, 0, 0});
    Step(3);
    role.SetPosition(Vec3(0));
    Step();
    role.Destroy();
    Step(3);
    EXPECT_THAT(Reports(), ElementsAre("-role", "+role", "-role"));
}

TEST_F(PhysicsTest, ABulletThatHidesAtItsFirstContactTouchesOnlyTheNearestRole)
{
    // The farther role is made first, so the order of creation cannot give the expected result by
    // chance.
    Make<SphereCollider>("far", {0.5f, 0, 0});
    Make<SphereCollider>("near", {0.1f, 0, 0});
    Collider& bullet = Make<SphereCollider>("bullet", {0, 0, 0}, 0.5f, true);
    Record(bullet.contacts);
    // Two things end this contact, hiding the bullet and destroying the role, but only one "-near"
    // may follow. Record's listener was added earlier, so "+near" is noted before either happens.
    bullet.contacts.entered.Add(&bullet, [&](Collider& role) {
        bullet.SetActive(false);
        role.GetNode().Destroy();
    });
    Step(2);
    EXPECT_THAT(Reports(), ElementsAre("+near", "-near"));
}

TEST_F(PhysicsTest, AFastBulletTouchesWhatLiesOnItsWayInThatOrder)
{
    // A long frame takes it past both roles, from one fixed step to the next; a bullet shown again starts anew.
    Make<SphereCollider>("second", {4, 0, 0}, 0.4f);
    Make<SphereCollider>("first", {2, 0, 0}, 0.4f);
    // It lies 1.5 from the path, beyond the 0.3 + 0.4 at which the two spheres would touch.
    Make<SphereCollider>("aside", {3, 0, 1.5f}, 0.4f);
    Collider& bullet = Make<SphereCollider>("bullet", {0, 0, 0}, 0.3f, true);
    Record(bullet.contacts);
    Step();
    bullet.GetNode().SetPosition({6, 0, 0});
    Step();
    EXPECT_THAT(Reports(), ElementsAre("+first", "+second"));
    Step();
    // Both contacts end in the same frame, and their order is left open.
    EXPECT_THAT(Reports(), testing::UnorderedElementsAre("-first", "-second"));

    bullet.GetNode().SetActive(false);
    // The nearest sphere is 1.5 away here, too far to touch.
    bullet.GetNode().SetPosition({3, 0, 3});
    bullet.GetNode().SetActive(true);
    Step();
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(PhysicsTest, ABeamIsTurnedAndStretchedWithItsNode)
{
    Make<SphereCollider>("sphere on it", {3, 0, 3});
    Make<BoxCollider>("box on it", {-4, 0, -4});
    Make<SphereCollider>("sphere beside", {3, 0, 1});
    Make<BoxCollider>("box beside", {-4, 0, -2});
    Collider& beam = Make<BoxCollider>("beam", {0, 0, 0}, Vec3(0.5f, 1, 1), true);
    // Scale stretches the beam along its own z axis, which the next line turns to the diagonal.
    // The two colliders beside it lie about 1.41 from its centre line but within its axis-aligned
    // bounds, so testing those bounds alone would report them too.
    beam.GetNode().SetLocalScale({1, 1, 14});
    beam.GetNode().SetForward({1, 0, 1});
    Record(beam.contacts);
    Step();
    EXPECT_THAT(Reports(), ElementsAre("+sphere on it", "+box on it"));
}

TEST_F(PhysicsTest, OverlapAgreesWithBruteForceRightAfterMoves)
{
    // A fixed seed gives the same placements on every run.
    RandomSource chance(7);
    const auto somewhere = [&] { return Vec3(chance.Range(-120.0f, 120.0f), 0, chance.Range(-8.0f, 8.0f)); };
    Node& group = Node::Create("group");
    std::vector<Collider*> roles;
    for (int i = 0; i < 300; ++i) {
        // One role is far larger than the rest, and its centre can be well away from a sphere that
        // it still overlaps.
        roles.push_back(&Make<SphereCollider>("role", somewhere(), i == 0 ? 9.0f : 0.5f));
        roles.back()->GetNode().SetParent(group);
        // Every fifth role goes to another layer, and the query must leave it out.
        roles.back()->GetNode().SetLayer(i % 5 == 4 ? kDefaultLayer : kRoleLayer);
    }
    for (int round = 0; round < 60; ++round) {
        // Moving the parent shifts the roles under it without touching their own local positions.
        // No Step follows, so the query has to notice this by itself.
        group.SetPosition(Vec3(round % 3, 0, 0));
        roles[round]->GetNode().SetPosition(somewhere());
        roles[round + 100]->SetActive(false);
        // The first round covers every role, with a radius whose square is beyond a float. More
        // roles match than hits has room for, so the count stops at 20.
        const Volume sphere = Volume::Sphere(somewhere(), round == 0 ? 1e30f : 4);
        std::array<Ref<Collider>, 20> hits;
        const int count = Physics::OverlapSphere(sphere.center, sphere.radius, hits, LayerMask(kRoleLayer));

        const auto isHit = [&](const Collider* role) {
            return role->IsRunning() && role->GetNode().Layer() == kRoleLayer && sphere.Overlaps(role->WorldVolume());
        };
        ASSERT_EQ(count, std::min<int>(std::ranges::count_if(roles, isHit), hits.size()));
        // Equal counts alone could hide a wrong hit beside a missed one.
        EXPECT_TRUE(std::all_of(hits.begin(), hits.begin() + count, [&](auto hit) { return isHit(hit.Get()); }));
    }
}

TEST_F(PhysicsTest, ABodyMovesByItsVelocityFromWhereverItIsPut)
{
    Body3D& body = Make<Body3D>("ship", {0, 0, 0});
    body.SetVelocity({2, 0, 1});
    Advance(500ms);
    body.GetNode().SetPosition({10, 0, 0});
    Advance(1s);
    // The body goes on from where it was put: 10 + 2 in x and 0 + 1 in z after one second.
    EXPECT_LT(glm::distance(body.GetNode().Position(), {12, 0, 1}), 1e-3f);
}

TEST_F(PhysicsTest, A2DBodySlidesAlongSolidsAndNeverTunnels)
{
    Make<BoxCollider2D>("thin wall", {2, 0, 0}, Vec2(0.02f, 100));
    Make<BoxCollider2D>("fence", {0, 0, 0}, Vec2(20, 10)).SetHollow(true);
    Make<BoxCollider2D>("zone", {1, 0, 0}).SetTrigger(true);
    Body2D& body = Make<Body2D>("player", {0, 0, -1});
    // At 60 units a second it covers 0.6 in a hundredth of a second, thirty times the wall's
    // thickness, so checking end positions alone could miss the wall.
    body.SetVelocity({60, 1});
    Advance(1s);
    // It stops 0.3, its own half width, before the wall's face at 1.99 and slides on in y. The
    // zone, a trigger, does not hold it up.
    EXPECT_LT(glm::distance(body.GetNode().Position(), {1.69f, 1, -1}), 1e-3f);
    body.SetVelocity({3, 3});
    Advance(3s);
    // Free movement would reach y = 10, but the hollow fence stops it from within at 5 - 0.3.
    EXPECT_LT(glm::distance(body.GetNode().Position(), {1.69f, 4.7f, -1}), 1e-3f);
}

TEST_F(PhysicsTest, AZoneEnabledOrDisabledAroundTheBodyReportsIt)
{
    // The outline is a cup open at the top with walls 1 thick. The body starts in its hollow,
    // inside the bounds but outside the polygon.
    const std::vector<Vec2> cup{{-3, 3}, {-3, -3}, {3, -3}, {3, 3}, {2, 3}, {2, -2}, {-2, -2}, {-2, 3}};
    Collider2D& tree = Make<PolygonCollider2D>("tree", {10, 0, 0}, cup);
    tree.SetTrigger(true);
    Body2D& body = Make<Body2D>("player", {10, 0, 0});
    Record(body.contacts);
    Step(2);
    EXPECT_THAT(Reports(), IsEmpty());

    body.GetNode().SetPosition({12.2f, -2.2f, 0});
    Step(2);
    EXPECT_THAT(Reports(), ElementsAre("+tree"));
    tree.SetEnabled(false);
    EXPECT_THAT(Reports(), ElementsAre("-tree"));
    Step(2);
    // The negative scale mirrors the outline and reverses its winding, yet the size must stay
    // positive: 6 by 6 * 0.9 = 5.4. The body at y = -2.2 is still within the floor of the cup,
    // which now spans -2.7 to -1.8.
    tree.GetNode().SetLocalScale({-1, 0.9f, 1});
    EXPECT_TRUE(Approximately(tree.WorldBounds().Size(), {6, 5.4f, 0}));
    tree.SetEnabled(true);
    Step(2);
    body.SetVelocity({3, 0});
    // The body moves from 12.2 to 15.2 and so leaves the tree, whose edge is at 13.
    Advance(1s);
    EXPECT_THAT(Reports(), ElementsAre("+tree", "-tree"));
}

} // namespace
} // namespace Vantor
