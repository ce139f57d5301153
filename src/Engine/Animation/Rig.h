#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Render/Sprite.h"

#include <map>
#include <unordered_map>

namespace Vantor {

// A figure of jointed parts, with its clips. Its units are those of its drawing, with y up.
struct Rig final : Asset {
    struct Bone {
        void Load(const Fields& fields);

        std::string name;
        int parent = -1; // an earlier bone
        Vec2 position{}; // of its joint, from that of its parent
        bool isHidden = false;
    };

    // The pictures on one bone. Their pivot is its joint.
    struct Part {
        void Load(const Fields& fields);
        // The swap of that name if it has one, or else its picture at rest, which may be none.
        const Sprite* Picture(const std::string* name) const;

        int bone = 0;
        std::map<std::string, SpritePtr, std::less<>> pictures;
        const Sprite* rest = nullptr;
    };

    static std::shared_ptr<const Rig> Load(const std::string& path);

    // Until the pictures of all its parts are decoded.
    bool IsReady() const override;

    std::optional<size_t> FindBone(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Part> parts; // from back to front
    std::shared_ptr<const ClipSet> clips;
    // For each track of each clip, its bone if the rig has it.
    std::unordered_map<const Clip*, std::vector<std::optional<size_t>>> trackBones;
    Rect restBox;
    float unitsPerWorldUnit = Sprite::kDefaultPixelsPerUnit;
};

// Where a part's picture lies about its joint, in the rig's units.
Rect RigRect(const Sprite& picture);

} // namespace Vantor
