/*
 * Drives tweens frame by frame and checks the values they write, when they complete and what ends
 * them early. Creating a tween only registers it; Step and Advance run the frames in which it
 * reads its start, writes its values and reports completion. The tests watch an ending from
 * several sides: the handle's IsPlaying, a completion callback, and a task that awaits the tween
 * and ends as succeeded or cancelled. The expected frame counts rest on a fixed step of 20 ms.
 */
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

class TweenTest : public EngineTest {
protected:
    Node& m_Node = Node::Create("node");
    int m_Completions = 0;
    const std::function<void()> m_Count = [this] { ++m_Completions; };
};

// Turns waiting for a tween into a task whose status can be checked. The tween is taken by value
// so that the coroutine keeps its own handle after the caller's temporary is gone.
Task<> Await(Tween tween)
{
    co_await tween;
}

TEST_F(TweenTest, LandsExactlyAndThenCompletes)
{
    const Vec3 end(0.1f, 1e6f, -3.3f);
    // At 20 ms a frame, 110 ms needs 5.5 frames and so ends in the sixth, while a tween without
    // duration still takes one.
    for (const auto [duration, frames] : {std::pair(0ms, 1), {100ms, 5}, {110ms, 6}}) {
        // From 7.7 to ends of such different size, adding up start and difference would leave
        // rounding errors; the comparison below is exact, so the last frame must write the end
        // itself.
        m_Node.SetLocalPosition(Vec3(7.7f));
        Vec3 atCompletion{};
        const Tween tween = Tweens::LocalMove(m_Node, end, duration).SetEase(Ease::OutBack);
        const Task<> waiter = Await(tween.OnComplete(&m_Node, [&] { atCompletion = m_Node.LocalPosition(); }));
        Step(frames - 1);
        EXPECT_TRUE(tween.IsPlaying());
        Step();
        EXPECT_EQ(atCompletion, end);
        EXPECT_EQ(waiter.Status(), TaskStatus::Succeeded);
    }
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstActsAndLeavesOtherAxesAlone)
{
    // Both Y tweens act in the same first frame, in order of creation. The second therefore starts
    // from the 10 that the first has just set and is at 15 halfway. Z uses the default ease, which
    // has covered three quarters by then: 6 of 8.
    Tweens::Move(m_Node, Coordinate::Y, 10, 0s);
    Tweens::Move(m_Node, Coordinate::Y, 20, 200ms).SetEase(Ease::Linear);
    Tweens::Move(m_Node, Coordinate::Z, 8, 200ms);
    Advance(100ms);
    EXPECT_TRUE(Approximately(m_Node.Position(), {0, 15, 6}));
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessUnscaled)
{
    Time::SetScale(2);
    const Tween scaled = Tweens::Scale(m_Node, Vec3(2), 200ms);
    const Tween unscaled = Tweens::Move(m_Node, Vec3(2), 200ms).Unscaled();
    // At double speed, 100 ms cover the whole 200 ms of the scaled tween but half of the unscaled
    // one.
    Advance(100ms);
    EXPECT_FALSE(scaled.IsPlaying());
    EXPECT_TRUE(unscaled.IsPlaying());
}

TEST_F(TweenTest, EveryKindOfKillStopsItWithoutCompleting)
{
    using Ending = std::function<void(Tween, Node & target, Node & owner)>;
    // In order: through the handle, by target, from an ancestor, by destroying the target, by
    // expiring the target's references, by expiring those of the callback's owner, and from within
    // the tween's own step.
    const std::vector<Ending> endings{
        [](Tween tween, Node&, Node&) { tween.Kill(); },
        [](Tween, Node& target, Node&) { Tweens::Kill(target); },
        [](Tween, Node& target, Node&) { Tweens::KillBelow(*target.Parent()); },
        [](Tween, Node& target, Node&) { target.Destroy(); },
        [](Tween, Node& target, Node&) { target.ExpireReferences(); },
        [](Tween, Node&, Node& owner) { owner.ExpireReferences(); },
        [](Tween tween, Node& target, Node&) { tween.OnStep(&target, [tween] { tween.Kill(); }); },
    };
    const Tween bystander = Tweens::Move(Node::Create("other"), Vec3(1), 1h);
    for (const Ending& end : endings) {
        Node& target = Node::Create("target", m_Node);
        Node& owner = Node::Create("owner");
        float value = 0;
        // Target and owner are different nodes, so the ending that expires just the owner shows
        // that losing it is enough to cancel the tween.
        const Tween tween =
            Tweens::Value(target, 0, 1, 100ms, [&](float now) { value = now; }).OnComplete(&owner, m_Count);
        const Task<> waiter = Await(tween);
        Step();
        end(tween, target, owner);
        Advance(1s);
        // A kill leaves the value where it was and does not jump to the end.
        EXPECT_LT(value, 1);
        EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
    }
    EXPECT_EQ(m_Completions, 0);
    EXPECT_TRUE(bystander.IsPlaying());
}

TEST_F(TweenTest, AKillByNodeReachesThatNodeAndWhatIsBelowItNow)
{
    struct Marker final : Behaviour {};
    // Many figures alike, each with tweens on its root, on its arm and on the arm's behaviour.
    struct Figure {
        Node* root;
        Node* arm;
        std::array<Tween, 3> tweens;
    };
    std::vector<Figure> figures;
    for (int i = 0; i < 30; ++i) {
        Node& root = Node::Create("figure");
        Node& arm = Node::Create("arm", root);
        const Tween onMarker = Tweens::Value(arm.Add<Marker>(), 0, 1, 1h, [](float) {});
        figures.push_back({&root, &arm, {Tweens::Move(root, Vec3(1), 1h), Tweens::Scale(arm, Vec3(2), 1h), onMarker}});
    }
    const auto playing = [&](int figure) { return std::ranges::count_if(figures[figure].tweens, &Tween::IsPlaying); };
    Step();
    // The arm changes parents after its tweens have begun. KillBelow goes by the tree at the time
    // of the call, so figure 4 takes the arm's two tweens with it and figure 3 keeps the one on
    // its root.
    figures[3].arm->SetParent(*figures[4].root);
    Tweens::KillBelow(*figures[4].root);
    Tweens::KillBelow(*figures[7].root);
    // Kill reaches tweens whose target is the node itself; the one on the arm's Marker has the
    // behaviour as its target and plays on.
    Tweens::Kill(*figures[8].arm);
    EXPECT_EQ(playing(3), 1) << "the arm went to another figure";
    EXPECT_EQ(playing(4), 0);
    EXPECT_EQ(playing(7), 0);
    EXPECT_FALSE(figures[8].tweens[1].IsPlaying());
    EXPECT_EQ(playing(8), 2) << "its behaviour's tween goes on";
    for (const int other : {0, 5, 6, 9, 29}) {
        EXPECT_EQ(playing(other), 3) << other;
    }

    // A node that was cleared takes new tweens, which are found again.
    Step();
    const Tween again = Tweens::Move(*figures[7].root, Vec3(3), 1h);
    Step();
    Tweens::KillBelow(*figures[7].root);
    EXPECT_FALSE(again.IsPlaying());
}

TEST_F(TweenTest, AFailingTweenEndsAloneAndACompletionMayStartAnother)
{
    // Throws in its first frame and is dropped there, so two frames log a single error.
    Tweens::Value(m_Node, 0, 1, 1s, [](float) { throw Error("broken"); });
    Tweens::Move(m_Node, Vec3(1), 0s).OnComplete(&m_Node, [this] {
        // Kills by node while one of that node's tweens is still completing; the new tween started
        // next must not be caught by it.
        Tweens::Kill(m_Node);
        Tweens::Move(m_Node, Vec3(2), 0s);
    });
    Step();
    // A tween started from a completion first acts in the following frame, so the node is not yet
    // at 2.
    EXPECT_EQ(m_Node.Position(), Vec3(1));
    Step();
    EXPECT_EQ(m_Node.Position(), Vec3(2));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(TweenTest, ASequenceCompletesAfterItsLongestPartAndItsInterval)
{
    const auto start = [this] {
        return Tweens::Join({Tweens::Move(m_Node, Vec3(1), 100ms), Tweens::Scale(m_Node, Vec3(3), 200ms)});
    };
    // With game time stopped, the parts can move only if Unscaled, set on the sequence, reaches
    // them as well.
    Time::SetScale(0);
    start().ThenWait(100ms).Unscaled().OnComplete(&m_Node, m_Count);
    // The longest part takes 200 ms and the wait 100 ms, so at 280 ms one frame of 20 ms is left.
    Advance(280ms);
    EXPECT_EQ(m_Node.LocalScale(), Vec3(3));
    EXPECT_EQ(m_Completions, 0);
    Step();
    EXPECT_EQ(m_Completions, 1);

    // Back to zero, so that any movement by the two sequences killed below would be seen; one is
    // killed through its handle, the other by node.
    m_Node.SetPosition(Vec3(0));
    start().Unscaled().Kill();
    start().Unscaled().OnComplete(&m_Node, m_Count);
    Tweens::Kill(m_Node);
    Advance(1s);
    EXPECT_EQ(m_Node.Position(), Vec3(0));
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, ShapesPassTheirMarksAndEnd)
{
    struct Case {
        const char* name;
        std::function<Tween()> start;
        Vec3 halfway;
        Vec3 end;
    };
    // One jump is at its full height of 3 halfway, while two jumps touch the ground there. An
    // empty path must be harmless and leave the node in place.
    const std::vector<Case> cases{
        {"jump", [&] { return Tweens::Jump(m_Node, {4, 0, 2}, 3, 1, 1s); }, {2, 3, 1}, {4, 0, 2}},
        {"two jumps", [&] { return Tweens::Jump(m_Node, {4, 0, 0}, 3, 2, 1s); }, {2, 0, 0}, {4, 0, 0}},
        {"path", [&] { return Tweens::Path(m_Node, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1s); }, {1, 2, 0}, {2, 0, 0}},
        {"no path", [&] { return Tweens::Path(m_Node, {}, 1s); }, {}, {}},
        {"there and back",
         [&] { return Tweens::Move(m_Node, Vec3(2), 500ms).Loop(LoopKind::ThereAndBack); },
         Vec3(2),
         {}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        m_Node.SetPosition(Vec3(0));
        // Linear easing makes half the time half the way, which the halfway marks rely on.
        shape.start().SetEase(Ease::Linear);
        Advance(500ms);
        EXPECT_LT(glm::distance(m_Node.Position(), shape.halfway), 1e-3f);
        Advance(500ms);
        EXPECT_LT(glm::distance(m_Node.Position(), shape.end), 1e-3f);
    }
}

TEST_F(TweenTest, ShakeAndPunchEndWhereTheyBegan)
{
    m_Node.SetPosition({1, 2, 3});
    Tweens::Shake(m_Node, {0.2f, 0, 0.2f}, 20, 500ms);
    Tweens::PunchScale(m_Node, Vec3(0.5f), 10, 500ms);
    Advance(100ms);
    EXPECT_NE(m_Node.Position().x, 1);
    EXPECT_EQ(m_Node.Position().y, 2);
    // The punch is at its full 0.5 above the resting scale of 1 at this moment.
    EXPECT_NEAR(m_Node.LocalScale().x, 1.5f, 1e-3f);
    Advance(400ms);
    EXPECT_EQ(m_Node.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(m_Node.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, RotateTakesTheShortWayAndSpinTheWholeCircle)
{
    Node& wheel = Node::Create("wheel");
    // This angle may read back as 359.999. A spin that turned towards 360 instead of by 360 would
    // then hardly move.
    wheel.SetLocalEulerAngles({0, 0, -0.001f});
    Tweens::Spin(wheel, {0, 0, 360}, 400ms).SetEase(Ease::Linear).Loop();
    // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350.
    Tweens::LocalRotate(m_Node, {0, 0, 340}, 1s).SetEase(Ease::Linear);
    // One round of 400 ms and a quarter of the next put the wheel at 90.
    Advance(500ms);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 90, 0.01f);
    EXPECT_NEAR(m_Node.LocalEulerAngles().z, 350, 0.01f);
}

} // namespace
} // namespace Vantor
