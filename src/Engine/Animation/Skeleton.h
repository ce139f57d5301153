#pragma once

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Graphic.h"

namespace Vantor {

// A rig in motion: what a skeleton in the world and one on a canvas share. The pose is worked out only when it is drawn
// or asked for. Template fields: rig, play (the first clip), loop (true), timeScale (1), unscaled (false), flipX
// (false).
class Skeleton : public ClipPlayer {
public:
    const std::shared_ptr<const Rig>& GetRig() const { return m_Rig; }
    void SetRig(std::shared_ptr<const Rig> rig);

    // Plays with the template's loop flag, unless the clip is current already.
    void SetAnimationName(std::string_view name);

    void SetFlipX(bool flip) { m_FlipX = flip; }

    bool HasBone(std::string_view name) const { return m_Rig && m_Rig->FindBone(name); }

protected:
    void LoadSkeleton(const Fields& fields);
    // These take and give the rig's units. A bone that the rig lacks throws.
    Mat4 BoneToRig(std::string_view name) const;
    void DrawPose(DrawList& list, const Mat4& rigToWorld, Paint paint) const;
    // How far the parts may go from the rig's origin: no part is drawn beyond it.
    std::optional<Vec2> Reach() const;
    // The box around the parts that are drawn now, placed by the matrix.
    std::optional<Bounds> PosedBox(const Mat4& rigToWorld) const;

private:
    struct PosedBone {
        Mat4 toRig{1};
        Color color;
        const std::string* picture = nullptr;
        bool isShown = true;
    };

    // Valid until the next call, on any skeleton.
    const std::vector<PosedBone>& Pose() const;

    std::shared_ptr<const Rig> m_Rig;
    bool m_LoopsByName = true;
    bool m_FlipX = false;
};

// A skeleton in its node's X-Y plane. Disabling it hides it; its clips run on for as long as the node is active.
class SkeletonRenderer final : public Renderer, public Skeleton {
public:
    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Bounds> DrawnBounds() const override;
    // The box around the parts that are drawn now, as the clip has posed them; nothing while none is.
    std::optional<Bounds> PosedBounds() const;

    // Multiplied with the renderer's own colour.
    Color SkeletonColor() const { return m_SkeletonColor; }
    void SetSkeletonColor(Color color) { m_SkeletonColor = color; }

    Mat4 BoneToWorld(std::string_view name) const { return RigToWorld() * BoneToRig(name); }

private:
    void OnCreate() override;
    Mat4 RigToWorld() const;

    Color m_SkeletonColor;
};

// A skeleton on a canvas, with the rig's origin on its node's pivot. It takes no touches unless the template says so.
class SkeletonGraphic final : public Graphic, public Skeleton {
public:
    SkeletonGraphic() { SetTakesTouches(false); }

    void Load(const Fields& fields) override;
    void Draw(DrawList& list, Color tint) override;

private:
    void OnCreate() override;
};

// Keeps its node on a bone: there, and turned as far as the bone is. Template fields: bone, skeleton (@node; by default
// the nearest above).
class BoneFollower final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    // Moves the node onto the bone at once.
    void Follow(Ref<SkeletonRenderer> skeleton, std::string bone);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SkeletonRenderer> m_Skeleton;
    std::string m_Bone;
};

} // namespace Vantor
