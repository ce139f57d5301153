/*
 * Loads a rig from JSON and works out once what posing needs later: the box of the figure at rest,
 * one merged set of clips, and the bone index behind each clip track. The order of these steps
 * counts. RestBox checks the bone indexes that Skeleton later uses unchecked, and the track table
 * is keyed by clip pointers, so it is built from the merged set.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Readiness.h"

namespace Vantor {
namespace {

// A clip replaces one of the same name from an earlier set.
std::shared_ptr<const ClipSet> Merged(const std::vector<std::shared_ptr<const ClipSet>>& sets)
{
    auto merged = std::make_shared<ClipSet>();
    for (const auto& set : sets) {
        if (!set) {
            throw FormatError("A set of clips is named by its path");
        }
        for (const ClipPtr& clip : set->clips) {
            // The earlier clip leaves before the new one is appended, so sets {walk, run} and
            // {walk} merge into run, walk.
            std::erase(merged->clips, merged->Find(clip->name));
            merged->clips.push_back(clip);
        }
    }
    return merged;
}

// Also proves the indexes sound, which posing relies on.
Rect RestBox(const Rig& rig)
{
    std::vector<Vec2> joints;
    for (const Rig::Bone& bone : rig.bones) {
        // Only earlier bones are in joints by now, so bone 2 may name 0 or 1, or a negative index
        // for no parent. One forward pass is therefore enough here and in Skeleton::Pose.
        if (bone.parent >= std::ssize(joints)) {
            throw FormatError("The bone \"" + bone.name + "\" does not follow its parent");
        }
        // Bones have no turn or scale at rest, so offsets simply add up: (0, 5) below (10, 20)
        // gives (10, 25).
        joints.push_back(bone.position + (bone.parent < 0 ? Vec2(0) : joints[bone.parent]));
    }
    Rect box;
    for (const Rig::Part& part : rig.parts) {
        if (part.bone < 0 || part.bone >= std::ssize(joints)) {
            throw FormatError("A part has no bone");
        }
        if (part.rest) {
            const Rect rect = RigRect(*part.rest);
            box = {glm::min(box.min, joints[part.bone] + rect.min), glm::max(box.max, joints[part.bone] + rect.max)};
        }
    }
    return box;
}

} // namespace

Rect RigRect(const Sprite& picture)
{
    // The pivot is a share of the size: pivot (0.5, 0) on a 100 by 40 picture gives (-50, 0) to
    // (50, 40).
    return {-picture.pivot * picture.NativeSize(), (1.0f - picture.pivot) * picture.NativeSize()};
}

void Rig::Bone::Load(const Fields& fields)
{
    fields.Read("name", name);
    fields.Read("parent", parent);
    fields.Read("position", position);
    fields.Read("hidden", isHidden);
}

void Rig::Part::Load(const Fields& fields)
{
    static const std::string kRest = "rest";
    fields.Read("bone", bone);
    fields.Read("pictures", pictures);
    // Picture falls back on rest itself, which is null by default, so a part without a "rest"
    // entry keeps null. The pointer borrows from the map, which must go on holding that sprite.
    rest = Picture(&kRest);
}

const Sprite* Rig::Part::Picture(const std::string* name) const
{
    // A null name is treated like an unknown one. An entry that exists but holds null gives null,
    // not the rest picture.
    const auto found = name ? pictures.find(*name) : pictures.end();
    return found == pictures.end() ? rest : found->second.get();
}

std::shared_ptr<const Rig> Rig::Load(const std::string& path)
{
    auto rig = std::make_shared<Rig>();
    std::vector<std::shared_ptr<const ClipSet>> sets;
    ReadJson(Assets::ReadBytes(path), [&](const FieldValue& root) {
        const Fields fields(root.Json());
        fields.Read("ppu", rig->unitsPerWorldUnit);
        fields.Read("bones", rig->bones);
        fields.Read("parts", rig->parts);
        fields.Read("clips", sets);
    });
    if (rig->unitsPerWorldUnit <= 0) {
        throw FormatError("A rig's ppu is above 0");
    }
    rig->restBox = RestBox(*rig);
    rig->clips = Merged(sets);
    for (const ClipPtr& clip : rig->clips->clips) {
        // Indexing adds an entry even for a clip without tracks, so that at() in Sample finds it.
        // The list runs parallel to clip->tracks, with an empty place for a bone the rig lacks.
        auto& bones = rig->trackBones[clip.get()];
        for (const ClipTrack& track : clip->tracks) {
            bones.push_back(rig->FindBone(track.target));
        }
    }
    return rig;
}

bool Rig::IsReady() const
{
    return AreAllReady(parts, [](const Part& part) {
        return AreAllReady(part.pictures, [](const auto& entry) { return !entry.second || entry.second->IsReady(); });
    });
}

std::optional<size_t> Rig::FindBone(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<size_t>(found - bones.begin());
}

} // namespace Vantor
