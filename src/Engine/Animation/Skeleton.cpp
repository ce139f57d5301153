/*
 * Turns the playing clips of a rig into posed bones and draws the parts on them. Clips advance in
 * the Animation phase; drawing, box queries and bone lookups then call Pose, which samples the
 * current clip, blends in the fading one and chains the bones from parent to child.
 * SkeletonRenderer scales the result into the world, SkeletonGraphic places it by its node alone,
 * and BoneFollower copies one bone's place and turn to its node. Pose works in static buffers, so
 * its result has to be used up before the next call, and calls must not run in parallel.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

namespace Vantor {
namespace {

// What the tracks of a clip say about one bone.
struct BoneValues {
    // By channel: X, Y, Z, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha and Fill, which blend; then Active.
    std::array<float, static_cast<size_t>(ClipChannel::Picture)> numbers{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, -1};
    // Null when no track picks a picture, which makes Part::Picture fall back on the one at rest.
    const std::string* picture = nullptr;

    // The array ends just before Picture, so that channel must never be used as an index here;
    // Sample branches off before it.
    float& operator[](ClipChannel channel) { return numbers[static_cast<size_t>(channel)]; }
};

void Sample(const Rig& rig, const ClipPlayer::Moment& moment, std::vector<BoneValues>& values)
{
    // The buffers are reused between skeletons, so every bone is set back to its defaults first.
    // Without a clip these defaults are the whole result.
    values.assign(rig.bones.size(), {});
    if (!moment.clip) {
        return;
    }
    // The table is keyed by clip pointer and at() throws for a clip of another rig, so the player
    // must hold the clips of this very rig.
    const auto& bones = rig.trackBones.at(moment.clip.get());
    for (size_t i = 0; i < bones.size(); ++i) {
        const ClipTrack& track = moment.clip->tracks[i];
        if (!bones[i]) {
            continue;
        }
        if (track.channel == ClipChannel::Picture) {
            values[*bones[i]].picture = track.PictureOf(track.At(moment.share));
        } else {
            values[*bones[i]][track.channel] = track.At(moment.share);
        }
    }
}

// Weight 0 keeps the current values and 1 gives the fading ones. With rotations of 350 now and 10
// fading, the latter becomes 370, so halfway is 360 and not 180. The picture and Active are not
// mixed: they come from the current clip at once.
void BlendIn(BoneValues& values, BoneValues fading, float weight)
{
    using enum ClipChannel;
    // A wheel that has turned almost all the way goes on, not back.
    fading[Rotation] = values[Rotation] + DeltaAngle(values[Rotation], fading[Rotation]);
    for (const ClipChannel channel : {X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha}) {
        values[channel] = Lerp(values[channel], fading[channel], weight);
    }
}

Mat4 BoneToParent(const Rig::Bone& bone, BoneValues& values)
{
    using enum ClipChannel;
    const float angle = glm::radians(values[Rotation]);
    const Vec2 right(std::cos(angle), std::sin(angle));
    // The columns are the x axis, the y axis, kForward and the joint. The y axis is the x axis
    // turned a quarter: at 90 degrees they are (-1, 0) and (0, 1). Clip X and Y add to the bone's
    // own position and do not replace it.
    return {Vec4(right * values[ScaleX], 0, 0), Vec4(Vec2(-right.y, right.x) * values[ScaleY], 0, 0), Vec4(kForward, 0),
            Vec4(bone.position + Vec2(values[X], values[Y]), 0, 1)};
}

Mat4 Mirror(bool flipX)
{
    return glm::scale(Mat4(1), Vec3(flipX ? -1 : 1, 1, 1));
}

// The clips go by the node and not by the behaviour, which is disabled merely to hide the picture.
void AdvanceEveryFrame(Behaviour& owner, Skeleton& skeleton)
{
    // The callback keeps references to the skeleton and the node, so it must not outlive either.
    App().On(FramePhase::Animation).Add(&owner, [&skeleton, &node = owner.GetNode()] { skeleton.Advance(node); });
}

} // namespace

VANTOR_CLASS(SkeletonRenderer);
VANTOR_CLASS(SkeletonGraphic);
VANTOR_CLASS(BoneFollower);

void Skeleton::LoadSkeleton(const Fields& fields)
{
    // The rig comes first because it brings the clips that "play" chooses from, and "loop" is read
    // before "play" because SetAnimationName uses it.
    if (std::shared_ptr<const Rig> rig; fields.Read("rig", rig)) {
        SetRig(std::move(rig));
    }
    fields.Read("loop", m_LoopsByName);
    fields.Read("flipX", m_FlipX);
    LoadTiming(fields);
    // The field is read before m_Rig is tested, so that it counts as read even without a rig;
    // building a template rejects unread fields.
    if (std::string first; fields.Read("play", first) && m_Rig) {
        SetAnimationName(first);
    }
}

void Skeleton::SetRig(std::shared_ptr<const Rig> rig)
{
    m_Rig = std::move(rig);
    // Rig and clips change together, since Sample looks up the player's clip in the rig's table.
    // Without a rig the player gets an empty set.
    SetClips(m_Rig ? m_Rig->clips : std::make_shared<ClipSet>());
}

void Skeleton::SetAnimationName(std::string_view name)
{
    if (name != AnimationName()) {
        SetAnimation(name, m_LoopsByName);
    }
}

// Needs a rig: the callers check for one first, through HasBone, Reach or m_Rig itself.
const std::vector<Skeleton::PosedBone>& Skeleton::Pose() const
{
    using enum ClipChannel;
    // Shared by all skeletons, so that hundreds of them are posed without allocating.
    static std::vector<BoneValues> current, fading;
    static std::vector<PosedBone> pose;

    Sample(*m_Rig, Now(), current);
    if (const float weight = FadingWeight(); weight > 0) {
        Sample(*m_Rig, Fading(), fading);
        for (size_t i = 0; i < current.size(); ++i) {
            BlendIn(current[i], fading[i], weight);
        }
    }
    pose.clear();
    for (const Rig::Bone& bone : m_Rig->bones) {
        // The number of bones posed so far is also the index of this one.
        BoneValues& values = current[pose.size()];
        // The parent is copied, as push_back may move the elements. A bone without a parent hangs
        // from the mirror matrix, which is how flipX turns the whole figure.
        const PosedBone parent = bone.parent < 0 ? PosedBone{Mirror(m_FlipX)} : pose[bone.parent];
        // Active stays at -1 when no track sets it, and then isHidden decides; 0 hides the bone
        // and 1 shows even a hidden one. A bone whose parent is not shown is not shown either,
        // whatever its own tracks say.
        pose.push_back({parent.toRig * BoneToParent(bone, values),
                        parent.color * Color{values[Red], values[Green], values[Blue], Clamp01(values[Alpha])},
                        values.picture, parent.isShown && (values[Active] < 0 ? !bone.isHidden : values[Active] > 0)});
    }
    return pose;
}

Mat4 Skeleton::BoneToRig(std::string_view name) const
{
    if (!HasBone(name)) {
        throw MissingKeyError(fmt::format("There is no bone \"{}\"", name));
    }
    return Pose()[*m_Rig->FindBone(name)].toRig;
}

std::optional<Vec2> Skeleton::Reach() const
{
    // How far a clip may carry a part, in sizes of the figure, before it is cut off at the edge of the screen.
    constexpr float kLongestSwing = 2;
    // The diagonal is used so that turning the figure makes no difference: a rest box of 30 by 40
    // has a diagonal of 50 and reaches 100 each way from the origin.
    return m_Rig ? std::optional(Vec2(kLongestSwing * glm::length(m_Rig->restBox.Size()))) : std::nullopt;
}

std::optional<Bounds> Skeleton::PosedBox(const Mat4& rigToWorld) const
{
    if (!m_Rig) {
        return std::nullopt;
    }
    std::optional<Bounds> box;
    const std::vector<PosedBone>& pose = Pose();
    for (const Rig::Part& part : m_Rig->parts) {
        const PosedBone& bone = pose[part.bone];
        // The same test as in DrawPose; the two must change together, or the box no longer matches
        // what is drawn.
        if (const Sprite* picture = part.Picture(bone.picture); picture && bone.isShown && bone.color.a > 0) {
            const Rect rect = RigRect(*picture);
            const Bounds drawn = Bounds::Around(rect.min, rect.max, rigToWorld * bone.toRig);
            box = box ? Bounds{glm::min(box->min, drawn.min), glm::max(box->max, drawn.max)} : drawn;
        }
    }
    return box;
}

void Skeleton::DrawPose(DrawList& list, const Mat4& rigToWorld, Paint paint) const
{
    const std::optional<Vec2> reach = Reach();
    // Tested against the reach and not the pose, so a figure out of view costs no sampling.
    if (!reach || !list.IsVisible({-*reach, *reach}, rigToWorld)) {
        return;
    }
    // Kept aside because paint.tint is overwritten for each part; multiplying it in place would
    // carry one part's colour into the next.
    const Color tint = paint.tint;
    const std::vector<PosedBone>& pose = Pose();
    for (const Rig::Part& part : m_Rig->parts) {
        const PosedBone& bone = pose[part.bone];
        if (const Sprite* picture = part.Picture(bone.picture); picture && bone.isShown && bone.color.a > 0) {
            paint.texture = picture->texture.get();
            paint.tint = tint * bone.color;
            list.AddQuad(RigRect(*picture), picture->outerUv, rigToWorld * bone.toRig, paint);
        }
    }
}

void SkeletonRenderer::Load(const Fields& fields)
{
    Renderer::Load(fields);
    LoadSkeleton(fields);
}

void SkeletonRenderer::OnCreate()
{
    Renderer::OnCreate();
    AdvanceEveryFrame(*this, *this);
}

Mat4 SkeletonRenderer::RigToWorld() const
{
    // At 100 units per world unit, a joint 50 units from the origin lies 0.5 from the node.
    return glm::scale(GetNode().LocalToWorld(), Vec3(GetRig() ? 1 / GetRig()->unitsPerWorldUnit : 1));
}

void SkeletonRenderer::Draw(DrawList& list)
{
    Paint paint = PaintWith(nullptr);
    paint.tint = paint.tint * m_SkeletonColor;
    DrawPose(list, RigToWorld(), paint);
}

std::optional<Bounds> SkeletonRenderer::DrawnBounds() const
{
    const std::optional<Vec2> reach = Reach();
    // Built from the reach, so it does not change with the pose and needs no call to Pose.
    return reach ? Bounds::Around(-*reach, *reach, RigToWorld()) : Nothing();
}

std::optional<Bounds> SkeletonRenderer::PosedBounds() const
{
    return PosedBox(RigToWorld());
}

void SkeletonGraphic::Load(const Fields& fields)
{
    Graphic::Load(fields);
    LoadSkeleton(fields);
}

void SkeletonGraphic::OnCreate()
{
    Graphic::OnCreate();
    AdvanceEveryFrame(*this, *this);
}

void SkeletonGraphic::Draw(DrawList& list, Color tint)
{
    // No division by unitsPerWorldUnit here: one rig unit is one unit of the node's space.
    DrawPose(list, GetNode().LocalToWorld(), {.material = GetMaterial().get(), .tint = tint * GetColor() * Tint()});
}

void BoneFollower::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("skeleton", m_Skeleton);
    fields.Read("bone", m_Bone);
}

void BoneFollower::OnCreate()
{
    if (!m_Bone.empty()) {
        // A skeleton named in the template wins over the nearest one above. With no bone name, the
        // node stays put until Follow is called.
        Follow(m_Skeleton ? m_Skeleton : GetNode().GetInParents<SkeletonRenderer>(Search::IncludeInactive), m_Bone);
    }
}

void BoneFollower::Follow(Ref<SkeletonRenderer> skeleton, std::string bone)
{
    m_Skeleton = skeleton;
    m_Bone = std::move(bone);
    OnLateFrame();
}

void BoneFollower::OnLateFrame()
{
    if (!m_Skeleton) {
        return;
    }
    if (!m_Skeleton->HasBone(m_Bone)) {
        // Dropped before the throw, so the error is raised once and later frames return early.
        m_Skeleton = nullptr;
        throw MissingKeyError(fmt::format("{} follows no bone \"{}\"", GetNode().Path(), m_Bone));
    }
    // The turn is measured in the parent's space, so that it is right below a mirrored figure too.
    Node& node = GetNode();
    const Mat4 toWorld = m_Skeleton->BoneToWorld(m_Bone);
    const auto inParent = [&](Vec3 point) { return node.Parent() ? node.Parent()->ToLocal(point) : point; };
    const Vec3 joint = inParent(toWorld[3]);
    // A point up the bone's y axis, less the joint, leaves a direction free of the parent's
    // offset. Its length does not affect the angle.
    const Vec3 up = inParent(toWorld * Vec4(0, Sprite::kDefaultPixelsPerUnit, 0, 1)) - joint;
    node.SetLocalPosition(joint);
    // An up of (0, 1) gives 0 degrees and (-1, 0) gives 90, which agrees with BoneToParent.
    node.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-up.x, up.y))});
}

} // namespace Vantor
