/*
 * Checks the life cycle of nodes and behaviours, and the references and signals that must survive
 * changes made in the middle of a step. Probes write each step to a trace owned by the fixture and
 * can run an action inside it, such as destroying their own node. Tests take the trace after the
 * setup, so that the next expectation sees only the steps of interest.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/Signal.h"
#include "Support/EngineTest.h"

#include <utility>

namespace Vantor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

// Records its steps as "node.step", and can act in one of them.
struct Probe final : Behaviour {
    explicit Probe(Trace& into, int updateOrder = 0) : trace(into), order(updateOrder) {}

    void Note(const std::string& step)
    {
        // Recorded before the action runs, so the steps that the action sets off come after it in
        // the trace.
        trace.push_back(GetNode().Name() + "." + step);
        if (actions.contains(step)) {
            actions[step]();
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return order; }
    void Hear() { Note("hear"); }

    // Only a reference: the trace must outlive the probe, which still writes to it in its destroy
    // step.
    Trace& trace;
    int order;
    std::map<std::string, std::function<void()>> actions;
};

struct Traced {
    Trace m_Trace; // outlives the application, whose end runs the last steps
};

// Traced is the first base, so it is built before EngineTest and destroyed after it.
struct SceneTest : Traced, EngineTest {
    Probe& Make(std::string name, Ref<Node> parent = nullptr, int order = 0)
    {
        return Node::Create(std::move(name), parent).Add<Probe>(m_Trace, order);
    }
    Trace Take() { return std::exchange(m_Trace, {}); }
};

TEST_F(SceneTest, ABuiltTreeIsCreatedChildrenFirstAndThenEnabled)
{
    Node& root = Node::Create("root");
    Node& hidden = Node::Create("hidden", root);
    Node& shown = Node::Create("shown", root);
    hidden.SetActive(false);
    for (Node* node : {&root, &hidden, &shown}) {
        // A dormant behaviour takes no steps until Awaken, which lets the whole tree be built
        // first.
        node->AddDormant(std::make_unique<Probe>(m_Trace));
    }
    root.Awaken();
    // The inactive node is created with the others but gets no enable, start or frame.
    EXPECT_THAT(Take(), ElementsAre("hidden.create", "shown.create", "root.create", "root.enable", "shown.enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("root.start", "shown.start", "root.frame", "shown.frame"));
    EXPECT_EQ(root.GetAllInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root.GetAllInChildren<Probe>(Search::IncludeInactive).size(), 3u);
    EXPECT_EQ(root.Find("hidden"), &hidden);
    // A search from the scene passes over the inactive node, which its parent's Find does return.
    EXPECT_FALSE(App().GetScene().Find("root/hidden"));
}

TEST_F(SceneTest, ABehaviourMayDestroyWhatItRunsIn)
{
    Probe& parent = Make("parent");
    Probe& child = Make("child", parent.GetNode());
    const Ref<Probe> stale = child;
    Step();
    Take();
    parent.actions["frame"] = [&] {
        parent.GetNode().Destroy();
        // Destroy only marks the node; the object lives until the end of the frame, although the
        // child no longer gets its own frame step.
        EXPECT_TRUE(stale) << "until the frame ends";
    };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("parent.frame", "parent.disable", "child.disable", "parent.destroy", "child.destroy"));

    // New objects may take the freed places. The old reference must not come to life again by
    // pointing to one of them.
    for (int i = 0; i < 4; ++i) {
        Make("reuses a slot");
    }
    EXPECT_FALSE(stale);
    EXPECT_THROW(stale->Hear(), DeadReferenceError);
}

TEST_F(SceneTest, ADestroyStepMayRescueAChild)
{
    Probe& parent = Make("parent");
    const Ref<Probe> child = Make("child", parent.GetNode());
    // Detached during its parent's destroy step, the child is no longer part of what is being
    // destroyed.
    parent.actions["destroy"] = [&] { child->GetNode().SetParent(nullptr); };
    parent.GetNode().Destroy();
    Step();
    EXPECT_TRUE(child->IsRunning());
}

TEST_F(SceneTest, DeactivatingFromAnEnableStepLeavesStepsPaired)
{
    Probe& parent = Make("parent");
    Make("child", parent.GetNode());
    parent.SetActive(false);
    Take();
    // The parent switches itself off before the child's turn comes, so the child is not enabled
    // and gets no disable either.
    parent.actions["enable"] = [&] { parent.SetActive(false); };
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("parent.enable", "parent.disable"));
}

TEST_F(SceneTest, AnErrorEndsOnlyItsOwnStepAndIsLoggedWithItsPlace)
{
    Make("second");
    // The lower order makes this probe run first, though it was made second, so the error comes
    // before the other's frame step.
    Probe& first = Make("first", nullptr, -1);
    Step();
    Take();
    first.actions["frame"] = [&] { first.GetNode().SetLayer(99); };
    Step();
    EXPECT_THAT(Take(), ElementsAre("first.frame", "second.frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("no such layer"), HasSubstr("Node::SetLayer"))));
}

TEST_F(SceneTest, AReferenceNamesOneUseOfAPooledObject)
{
    Probe& pooled = Make("pooled");
    const Ref<Behaviour> showing = Ref<Probe>(pooled);
    const auto lasting = Ref<Probe>::Lasting(&pooled);
    // Ends the current use of the object without destroying it. Ordinary references taken before
    // go null, also after a conversion to a base type; lasting ones and those taken afterwards
    // stay valid.
    pooled.ExpireReferences();
    EXPECT_FALSE(showing);
    EXPECT_FALSE(showing.As<Probe>());
    EXPECT_TRUE(lasting);
    EXPECT_TRUE(Ref<Probe>(pooled));
}

TEST_F(SceneTest, ListenersMayChangeOrDestroyTheListThatCallsThem)
{
    auto signal = std::make_unique<Signal<int>>();
    Probe& first = Make("first");
    Probe& removed = Make("removed");
    Probe& added = Make("added");
    Probe& dead = Make("dead");
    for (Probe* probe : {&first, &removed, &dead}) {
        signal->Add(probe, &Probe::Hear);
    }
    // The signal still lists this listener, but it is skipped in the calls below once its probe is
    // gone.
    dead.Destroy();
    Step();
    Take();

    // Changes to the list take effect at once for removals and only in the next call for
    // additions: in the first call neither "removed" nor "added" is heard.
    first.actions["hear"] = [&] {
        EXPECT_TRUE(signal->Remove(&first, &Probe::Hear));
        EXPECT_TRUE(signal->Remove(&removed, &Probe::Hear));
        signal->Add(&added, &Probe::Hear);
        signal->Add(&removed, [&](int) { ADD_FAILURE() << "called after the list was destroyed"; });
    };
    // "added" was put in before the lambda, so the signal is destroyed while one listener is still
    // to come; that one must not be called.
    added.actions["hear"] = [&] { signal.reset(); };
    (*signal)(1);
    EXPECT_THAT(Take(), ElementsAre("first.hear"));
    (*signal)(2);
    EXPECT_THAT(Take(), ElementsAre("added.hear"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne)
{
    Node& parent = Node::Create("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Node& kept = Node::Create("kept");
    Node& moved = Node::Create("moved");
    kept.SetPosition({0, 0, 1});
    moved.SetPosition({0, 0, 1});

    kept.SetParent(parent);
    // With false the local placement stays. Local (0, 0, 1) is doubled by the scale, turned to (2,
    // 0, 0) by the rotation and moved by 10, which gives 12.
    moved.SetParent(parent, false);
    EXPECT_TRUE(Approximately(kept.Position(), {0, 0, 1}));
    EXPECT_TRUE(Approximately(kept.WorldScale(), Vec3(1)));
    EXPECT_TRUE(Approximately(moved.Position(), {12, 0, 0}));
    parent.SetPosition({0, 5, 0});
    EXPECT_TRUE(Approximately(moved.Position(), {2, 5, 0}));

    moved.SetAsFirstSibling();
    EXPECT_THAT(parent.Children(), ElementsAre(&moved, &kept));
    // A node cannot go under its own child, since that would close the tree into a ring.
    EXPECT_THROW(parent.SetParent(kept), InvalidArgumentError);
}

} // namespace
} // namespace Vantor
