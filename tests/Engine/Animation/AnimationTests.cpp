/*
 * Plays clips on a skeleton and on plain UI nodes, and checks the poses and the reports that
 * result. The fixture writes clips, a rig and a picture to a temporary folder, and skeletons
 * append their events and ends to one string that the tests read and empty. Time moves only
 * through Step and Advance; the expected numbers rest on a step of 20 ms.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/UI/Canvas.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

// Times of events and keys are fractions of the clip's length: "hit" at 0.5 of 0.4 s comes after
// 200 ms, and "late" at the very end. An Active value of -1 leaves the node as it is. The rig has
// no "tail", and a skeleton passes over such a track without an error.
constexpr std::string_view kFigureClips = R"([
    {"name": "idle", "length": 0.2, "loop": true, "events": [{"time": 0, "name": "step"}]},
    {"name": "attack", "length": 0.4, "events": [{"time": 0.5, "name": "hit"}, {"time": 1, "name": "late"}], "tracks": [
        {"target": "arm", "channel": "Rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]},
        {"target": "hand", "channel": "Active", "keys": [{"value": -1}, {"time": 0.5, "value": 1, "ease": "Step"}]},
        {"target": "tail", "channel": "X", "keys": [{"value": 5}]}]}])";

// At 50 pixels per unit the arm sits 1 unit above the root and the hand 2 units to the right of
// the arm. The hand starts hidden, so its part is not drawn until a clip shows it.
constexpr std::string_view kRig = R"({"ppu": 50, "clips": ["figure.clips"],
    "bones": [{"name": "root"}, {"name": "arm", "parent": 0, "position": [0, 50]},
              {"name": "hand", "parent": 1, "position": [100, 0], "hidden": true}],
    "parts": [{"bone": 1, "pictures": {"rest": "dot.png"}}, {"bone": 2, "pictures": {"rest": "dot.png"}}]})";

// "rise" and "sway" share no channel, so a change from one to the other shows what becomes of
// values that the new clip does not drive.
constexpr std::string_view kViewClips = R"([
    {"name": "rise", "length": 0.2, "tracks": [
        {"target": "Text", "channel": "Y", "keys": [{"value": 0}, {"time": 1, "value": 100}]},
        {"target": ".", "channel": "Alpha", "keys": [{"value": 1}, {"time": 1, "value": 0.5}]}]},
    {"name": "sway", "length": 0.4, "loop": true, "tracks": [
        {"target": "Text", "channel": "Rotation", "keys": [{"value": 0}], "wave": {"amplitude": 30}},
        {"target": "Gone", "channel": "X", "keys": [{"value": 0}]}]},
    {"name": "toast", "length": 0.1, "tracks": [
        {"target": ".", "channel": "Active", "keys": [{"value": -1}, {"time": 1, "value": 0, "ease": "Step"}]}]}])";

class AnimationTest : public EngineTest {
protected:
    AnimationTest()
    {
        Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
        m_Temp.Write("figure.clips", kFigureClips);
        m_Temp.Write("view.clips", kViewClips);
        m_Temp.Write("figure.rig", kRig);
        m_Temp.Write("dot.png", Bitmap{2, 2, std::vector<Pixel>(4)}.EncodePng());
    }

    template <typename T>
    static T& Add(Node& node, std::string_view json)
    {
        // The fields are read before the node takes the behaviour, so its first steps already find
        // them set.
        auto behaviour = std::make_unique<T>();
        ReadJson(json, [&](const FieldValue& fields) { fields.Read(*behaviour); });
        return static_cast<T&>(node.Add(std::move(behaviour)));
    }

    SkeletonRenderer& MakeSkeleton()
    {
        auto& skeleton = Add<SkeletonRenderer>(Node::Create("model"), R"({"rig": "figure.rig"})");
        skeleton.eventRaised.Add(&skeleton, [this](const std::string& name) { m_Reports += name + " "; });
        skeleton.completed.Add(&skeleton, [this](const std::string& name) { m_Reports += "end:" + name + " "; });
        return skeleton;
    }

    // Empties the record, so each expectation covers only what came since the last one.
    std::string Reports() { return std::exchange(m_Reports, ""); }

    std::string m_Reports;
};

TEST_F(AnimationTest, ReportsEventsAndEveryEndButNoInterruption)
{
    SkeletonRenderer& skeleton = MakeSkeleton();
    skeleton.SetEnabled(false);
    skeleton.SetAnimation("attack", false);
    Advance(380ms);
    EXPECT_EQ(Reports(), "hit ");
    // Restarts the clip 20 ms before its end, so the first run reports neither "late" nor an end.
    skeleton.SetAnimation("attack", false);
    Advance(200ms);
    // Naming the clip that is already playing does not restart it, or "hit" would be reported
    // twice. The unknown "dance" is logged and leaves the running clip alone.
    skeleton.SetAnimationName("attack");
    skeleton.SetAnimation("dance", false);
    Advance(1s);
    EXPECT_EQ(Reports(), "hit late end:attack ");
    EXPECT_TRUE(skeleton.IsComplete());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("dance")));

    skeleton.SetAnimationName("idle");
    // One step of 20 ms at 25 times the speed covers 0.5 s, which is two and a half rounds of the
    // 0.2 s clip. Each round reports its event and its end.
    skeleton.SetTimeScale(25);
    Step();
    EXPECT_EQ(Reports(), "step end:idle step end:idle step ");
}

TEST_F(AnimationTest, AQueuedClipFollowsTheEndOfTheFirstAlsoInUnscaledTime)
{
    Time::SetScale(0);
    SkeletonRenderer& skeleton = MakeSkeleton();
    skeleton.SetUnscaled(true);
    skeleton.SetAnimation("attack", false);
    // The delay counts from the start of the first clip, not from its end: "idle" begins at 400
    // ms, just as "attack" is over.
    skeleton.QueueAnimation("idle", true, 400ms);
    Advance(420ms);
    EXPECT_EQ(Reports(), "hit late end:attack step ");
}

TEST_F(AnimationTest, AListenerMayEndWhatItListensTo)
{
    const std::vector<std::function<void(SkeletonRenderer&)>> endings{
        [](SkeletonRenderer& skeleton) { skeleton.ClearTrack(); },
        [](SkeletonRenderer& skeleton) { skeleton.SetActive(false); },
        [](SkeletonRenderer& skeleton) { skeleton.GetNode().Destroy(); },
    };
    for (const auto& end : endings) {
        SkeletonRenderer& skeleton = MakeSkeleton();
        skeleton.eventRaised.Add(&skeleton, [&] { end(skeleton); });
        skeleton.SetAnimation("attack", true);
        // A step now covers 2 s, or five rounds of the clip. A single "hit" therefore proves that
        // the remaining events are dropped as soon as a listener ends the animation, also within
        // the same step.
        skeleton.SetTimeScale(100);
        Step(2);
        EXPECT_EQ(Reports(), "hit ");
    }
}

TEST_F(AnimationTest, AFollowerRidesItsBoneThroughMirrorFadeAndSetupPose)
{
    SkeletonRenderer& skeleton = MakeSkeleton();
    skeleton.GetNode().SetLocalScale({-1, 1, 1});
    Node& bag = Node::Create("bag", skeleton.GetNode());
    Add<BoneFollower>(bag, R"({"bone": "hand"})");
    // The setup pose puts the hand at (2, 1), and the negative scale mirrors it to -2.
    EXPECT_TRUE(Approximately(bag.Position(), {-2, 1, 0}));

    skeleton.SetAnimation("attack", false);
    Advance(200ms);
    // After 200 ms the arm has turned by 90 degrees, so the hand stands 2 units above the arm's
    // height of 1.
    EXPECT_TRUE(Approximately(bag.Position(), {0, 3, 0}));
    skeleton.SetAnimation("idle", true);
    Step(2);
    // Two steps are 40 ms of the fade, and 40 percent of the 90 degrees are gone by then, which
    // leaves 54.
    EXPECT_NEAR(bag.LocalEulerAngles().z, 54, 0.01f);
    skeleton.ClearTrack();
    // The flip and the negative scale cancel out, so the hand is back on the right.
    skeleton.SetFlipX(true);
    Step();
    EXPECT_TRUE(Approximately(bag.Position(), {2, 1, 0}));
}

TEST_F(AnimationTest, AnAnimatorWithoutClipsDrivesTheSkeletonThatIsDrawn)
{
    SkeletonRenderer& skeleton = MakeSkeleton();
    skeleton.GetNode().SetLocalScale(Vec3(0.2f));
    Animator& animator = skeleton.GetNode().Add<Animator>();
    const auto drawnQuads = [&] {
        DrawList list;
        list.Reset({100, 100});
        list.SetView(Mat4(1));
        skeleton.Draw(list);
        // Each quad has four vertices, so this is the number of parts drawn.
        return list.Vertices().size() / 4;
    };
    animator.Completed().Add(&animator, [&](const std::string& name) { m_Reports += "animator "; });
    animator.Play("attack");
    EXPECT_EQ(drawnQuads(), 1u);
    Advance(1s);
    EXPECT_EQ(drawnQuads(), 2u);
    // The skeleton reports the end to its own listeners before the animator passes it on.
    EXPECT_EQ(Reports(), "hit late end:attack animator ");
}

TEST_F(AnimationTest, AnAnimatorMovesNodesFromWhereCodeHasPutThem)
{
    auto& view = Node::Create<RectNode>("view");
    auto& text = Node::Create<RectNode>("Text", view);
    const CanvasGroup& group = view.Add<CanvasGroup>();
    text.SetAnchoredPosition({0, 10});
    Animator& animator = Add<Animator>(view, R"({"clips": "view.clips", "play": "rise"})");
    Advance(1s);
    // The track's 100 is added to the 10 that code had set before the clip began.
    EXPECT_EQ(text.AnchoredPosition(), Vec2(0, 110));
    EXPECT_EQ(group.Alpha(), 0.5f);

    view.SetActive(false);
    text.SetAnchoredPosition({0, -500});
    // Activation plays "rise" again from the new base: half of the clip adds 50 to -500.
    view.SetActive(true);
    Advance(100ms);
    EXPECT_NEAR(text.AnchoredPosition().y, -450, 0.01f);

    text.SetLocalEulerAngles({90, 0, 0});
    animator.Play("sway");
    // 500 ms are one and a quarter rounds of 0.4 s, where the wave stands at its peak of 30
    // degrees. The turn is applied on top of the rotation set by code, while the position and
    // alpha that "sway" does not drive return to their base.
    Advance(500ms);
    EXPECT_EQ(text.AnchoredPosition().y, -500);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_LT(Angle(text.LocalRotation(), FromEuler({90, 0, 0}) * FromEuler({0, 0, 30})), 0.1f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gone")));
}

TEST_F(AnimationTest, AClipMayHideItsOwnNodeTimeAfterTime)
{
    Node& toast = Node::Create("toast");
    Animator& animator = Add<Animator>(toast, R"({"clips": "view.clips"})");
    for (int i = 0; i < 2; ++i) {
        // In the second round the node is still hidden by the first, so Play must also work on an
        // inactive node.
        animator.Play("toast");
        toast.SetActive(true);
        Advance(80ms);
        EXPECT_TRUE(toast.IsActive());
        // This step reaches 100 ms, the end of the clip, where the Step key switches the node off.
        Step();
        EXPECT_FALSE(toast.IsActive());
    }
}

TEST_F(AnimationTest, AMalformedAssetIsAnErrorThatNamesTheFile)
{
    const auto namesFile = testing::ThrowsMessage<Error>(testing::HasSubstr("bad."));
    // In turn: JSON that breaks off, a clip without length, a track without keys and an unknown
    // channel.
    for (const char* clips : {"[{", R"([{"length": 0}])", R"([{"length": 1, "tracks": [{"keys": []}]}])",
                              R"([{"length": 1, "tracks": [{"channel": 99, "keys": [{}]}]}])"}) {
        m_Temp.Write("bad.clips", clips);
        EXPECT_THAT([] { Assets::Load<ClipSet>("bad.clips"); }, namesFile) << clips;
    }
    // In turn: a number in place of an object, a bone that is its own parent, a part whose bone
    // does not exist and a clip that is null.
    for (const char* rig :
         {"3", R"({"bones": [{"parent": 0}]})", R"({"parts": [{"bone": 0}]})", R"({"clips": [null]})"}) {
        m_Temp.Write("bad.rig", rig);
        EXPECT_THAT([] { Assets::Load<Rig>("bad.rig"); }, namesFile) << rig;
    }
}

} // namespace
} // namespace Vantor
