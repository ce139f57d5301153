#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Enum.h"
#include "Engine/Tween/Ease.h"

#include <optional>
#include <vector>

namespace Vantor {

class Fields;

// What a track changes. Positions and the rotation add to the rest pose, and scales multiply it.
// Active is 0 or 1 and Picture an index into the track's pictures; for both, -1 means as authored.
VANTOR_ENUM(ClipChannel, X, Y, Z, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Picture);

// One number of one bone or node over the length of a clip: keys, with an optional wave on top.
struct ClipTrack {
    struct Key {
        void Load(const Fields& fields);

        float time = 0; // as a share of the clip
        float value = 0;
        Ease ease = Ease::Linear; // of the way to this key
    };

    struct Wave {
        void Load(const Fields& fields);

        float amplitude = 0;
        float cycles = 1;
        float delay = 0;
        bool hops = false;
    };

    void Load(const Fields& fields);
    float At(float share) const;
    // The entry of `pictures` that a value stands for; null for the authored picture.
    const std::string* PictureOf(float value) const;

    std::string target;
    ClipChannel channel = ClipChannel::X;
    std::vector<Key> keys;
    std::optional<Wave> wave;
    std::vector<std::string> pictures;
};

// A named motion, with the events that happen in it.
struct Clip {
    struct Event {
        void Load(const Fields& fields);

        float time = 0; // as a share of the clip
        std::string name;
    };

    void Load(const Fields& fields);

    std::string name;
    float length = 0; // seconds
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<Event> events; // in the order of their times
};

using ClipPtr = std::shared_ptr<const Clip>;

// The clips of one figure or view.
struct ClipSet final : Asset {
    static std::shared_ptr<const ClipSet> Load(const std::string& path);

    // Null when there is none.
    ClipPtr Find(std::string_view name) const;

    std::vector<ClipPtr> clips;
};

} // namespace Vantor
