/*
 * Follows entities from the request to show them, through loading, to hiding and reuse. The logic
 * classes note their steps with the entity's id in a trace, and a test compares the whole
 * sequence, which also proves what did not happen. A missing "init" means that a pooled instance
 * was taken. Showing normally finishes on a later step; ShowNow makes it finish within the call.
 * Trace::During hooks code into a step, to act from inside an entity's own methods.
 */
#include "Engine/Tween/Tween.h"
#include "Framework/Entity/EntityEvents.h"
#include "Support/FrameworkTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Monster : public EntityLogic {
    void Note(const char* step) { Trace::Note(fmt::format("{} {}", step, Id())); }
    void OnInit(const UserData&) override { Note("init"); }
    void OnShow(const UserData&) override { Note("show"); }
    void OnHide(bool, const UserData&) override { Note("hide"); }
    void OnUpdate(float, float) override { Note("update"); }
    void OnDetachFrom(EntityLogic&, const UserData&) override { Note("detach"); }
};

class Boss final : public Monster {};

struct EntityTest : FrameworkTest {
    EntityTest()
    {
        m_Entities.AddEntityGroup("Roles");
        m_Entities.showCancelled.Add(nullptr, [](int id) { Trace::Note(fmt::format("cancel {}", id)); });
    }

    Ref<Monster> ShowNow(int id)
    {
        // The final true makes the loading immediate. The reference returned is empty if the
        // entity was hidden during its own init or show.
        m_Entities.ShowEntity<Monster>(id, asset, "Roles", 0, {}, true);
        return m_Entities.GetEntity<Monster>(id);
    }

    Trace trace;
    const std::string asset = WriteTemplate("Slime.template");
    // References to lists that go on filling, so a test reads them after the events and need not
    // fetch them again.
    const std::vector<ShowEntitySuccessEventArgs>& shown = Collect<ShowEntitySuccessEventArgs>();
    const std::vector<ShowEntityFailureEventArgs>& failed = Collect<ShowEntityFailureEventArgs>();
};

TEST_F(EntityTest, AnInstanceIsReusedAndAReferenceNamesOneShowing)
{
    m_Entities.ShowEntity<Monster>(1, asset, "Roles", 0, 42);
    // A requested entity does not exist yet, but its id is already taken, as the next line shows.
    EXPECT_FALSE(m_Entities.HasEntity(1));
    EXPECT_THROW(ShowNow(1), DuplicateKeyError);
    Step();
    EXPECT_EQ(Trace::Take(), "init 1, show 1, update 1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].UserData.Get<int>(), 42);

    const Ref<EntityLogic> first = shown[0].Entity;
    const EntityLogic& instance = *first;
    const Tween move = Tweens::Move(instance.GetNode(), Vec3(5), 1s);
    m_Entities.HideEntity(first);
    EXPECT_FALSE(instance.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    // An instance hidden in this frame is not handed out until a later one, so id 2 gets a new
    // one.
    EXPECT_NE(ShowNow(2).Get(), &instance) << "its own code may still be running in this frame";
    Step();

    // The pooled Monster is free by now but does not serve a Boss, which is why "init 3" appears.
    // Id 1 then gets the old instance with "show 1" alone.
    m_Entities.ShowEntity<Boss>(3, asset, "Roles", 0, {}, true);
    EXPECT_EQ(ShowNow(1).Get(), &instance);
    // The object is alive and shown again, yet the old reference is empty, because it stood for
    // the earlier showing. Hiding through it must not touch the new one.
    EXPECT_FALSE(first);
    m_Entities.HideEntity(first);
    EXPECT_EQ(Trace::Take(), "hide 1, init 2, show 2, update 2, init 3, show 3, show 1");
}

TEST_F(EntityTest, HidingOneOfManyKillsOnlyItsTweens)
{
    std::vector<Tween> tweens;
    for (int id = 1; id <= 40; ++id) {
        // An hour long, so that a tween can stop in this test only by the hiding.
        tweens.push_back(Tweens::Move(ShowNow(id)->GetNode(), Vec3(id), 1h));
    }
    Step();
    m_Entities.HideEntity(m_Entities.GetEntity(17));
    for (int id = 1; id <= 40; ++id) {
        EXPECT_EQ(tweens[id - 1].IsPlaying(), id != 17) << id;
    }
}
TEST_F(EntityTest, HidingWhileLoadingCancelsOnlyThatRequest)
{
    m_Entities.ShowEntity<Monster>(1, asset, "Roles");
    // Cancels the pending request and frees the id at once, so the second call finds nothing and
    // the Boss can use the same id. Only one "cancel 1" may appear.
    m_Entities.HideEntity(1);
    m_Entities.HideEntity(1);
    m_Entities.ShowEntity<Boss>(1, asset, "Roles");
    Step();
    EXPECT_EQ(Trace::Take(), "cancel 1, init 1, show 1, update 1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].LogicType.Is<Boss>());
}

TEST_F(EntityTest, MayBeHiddenFromAnyOfItsOwnSteps)
{
    // Hidden before the showing is complete, an entity counts as cancelled; a "hide" comes only if
    // its show had begun. The later cases lack "init" because they reuse the first one's instance.
    const std::pair<std::string, std::string> cases[] = {{"init 1", "init 1, cancel 1"},
                                                         {"show 1", "show 1, hide 1, cancel 1"},
                                                         {"update 1", "show 1, update 1, hide 1"}};
    for (const auto& [step, expected] : cases) {
        Trace::During(step, [&] { m_Entities.HideEntity(1); });
        // Hiding again from within the hiding must do nothing, neither recurse nor note a second
        // step.
        Trace::During("hide 1", [&] { m_Entities.HideEntity(1); });
        ShowNow(1);
        Step(2);
        EXPECT_EQ(Trace::Take(), expected);
        EXPECT_EQ(m_Entities.EntityCount(), 0);
    }
    // Only the last case got through its show, so only it reported success.
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(EntityTest, AFailedShowIsLoggedAndFreesTheId)
{
    // A missing file, an unknown group and an unknown class in the template. The same id serves
    // all three, which works only if a failure releases it.
    const std::pair<std::string, std::string> cases[] = {
        {"Missing.template", "Roles"}, {asset, "Nowhere"}, {WriteTemplate("Bad.template", "NoSuchClass"), "Roles"}};
    for (const auto& [path, group] : cases) {
        m_Entities.ShowEntity<Monster>(1, path, group);
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
    EXPECT_EQ(failed.size(), std::size(cases));
    EXPECT_TRUE(shown.empty());
}

TEST_F(EntityTest, AttachedEntitiesAreHiddenFirstAndBorrowedOnesReturn)
{
    const Ref<Monster> ship = ShowNow(1), turret = ShowNow(2), effect = ShowNow(3);
    const Node& effectNode = effect->GetNode();
    m_Entities.AttachEntity(*turret, *ship);
    // The turret already hangs on the ship, so this would close a circle.
    EXPECT_THROW(m_Entities.AttachEntity(*ship, *turret), InvalidArgumentError);
    // Only the node is moved, the entity is not attached. It therefore survives the ship's hiding,
    // and its node goes back under the group when it is hidden itself.
    effect->GetNode().SetParent(ship->GetNode());
    Trace::Take();

    m_Entities.HideEntity(ship);
    Step();
    m_Entities.HideEntity(effect);
    EXPECT_EQ(Trace::Take(), "detach 2, hide 2, hide 1, update 3, hide 3");
    EXPECT_EQ(effectNode.Parent(), &m_Entities.GetEntityGroup("Roles")->Root());
}

TEST_F(EntityTest, OneThatIsDestroyedWithItsHostIsHiddenAndNotReused)
{
    Node& host = Node::Create("Host");
    ShowNow(1)->GetNode().SetParent(host);
    // Takes effect at the end of the frame, so one more update is noted before the hiding. The
    // instance is gone with its node, hence the second "init 1".
    host.Destroy();
    Step(2);
    ShowNow(1);
    EXPECT_EQ(Trace::Take(), "init 1, show 1, update 1, hide 1, init 1, show 1");
}

} // namespace
} // namespace Vantor
