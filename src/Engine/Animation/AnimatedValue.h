#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Core/Node.h"

#include <functional>

namespace Vantor {

// One property of one node under an animator's control, with the value that it has at rest.
class AnimatedValue {
public:
    // Looks the track's target up from `root`. If it is missing or has no such property, that is logged once.
    AnimatedValue(Node& root, const ClipTrack& track);

    void Show(const ClipTrack& track, float share);
    void Restore();

private:
    bool Bind(Node& node);
    template <typename Target, typename Get, typename Set>
    bool Use(Ref<Target> target, Get get, Set set);
    template <typename Target, typename Vector>
    bool UseComponent(Ref<Target> target, Vector (Target::*get)() const, void (Target::*set)(Vector), int index);
    template <typename Target>
    bool UseColor(Ref<Target> target, float Color::* channel);
    template <typename Target>
    bool UsePicture(Ref<Target> target);
    bool UseRotation(Node& node);
    void TakeOutsideChange();
    void Write(float value);

    ClipChannel m_Channel;
    Ref<Object> m_Target;
    std::function<float()> m_Get;
    std::function<void(float)> m_Set;
    std::function<void(const std::string*)> m_SetPicture; // null: the one at rest
    float m_Rest = 0;
    float m_LastSeen = 0;
};

} // namespace Vantor
