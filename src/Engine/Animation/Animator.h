#pragma once

#include "Engine/Animation/AnimatedValue.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/PhaseBehaviour.h"

#include <map>

namespace Vantor {

// Plays named states on the nodes from its own down; or, without clips of its own, on the skeleton of its node.
// Disabling or hiding it ends the state. Template fields: clips, play (the state to start whenever it is enabled and
// has none), timeScale (1), unscaled (false).
class Animator final : public PhaseBehaviour<FramePhase::Animation> {
public:
    void Load(const Fields& fields) override;

    // Starts a state from time 0; it loops if its clip does. On an inactive node it waits for the activation.
    // A missing state is logged and changes nothing.
    void Play(std::string_view state);

    // Null when there is none.
    ClipPtr FindClip(std::string_view name) { return Player().Clips().Find(name); }
    const std::vector<ClipPtr>& Clips() { return Player().Clips().clips; }
    const std::string& CurrentState() { return Player().AnimationName(); }

    float Speed() { return Player().TimeScale(); }
    void SetSpeed(float speed) { Player().SetTimeScale(speed); }
    void SetUnscaled(bool unscaled) { Player().SetUnscaled(unscaled); }

    // As those of ClipPlayer.
    Signal<const std::string&>& Completed() { return Player().completed; }
    Signal<const std::string&>& EventRaised() { return Player().eventRaised; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase() override;

    ClipPlayer& Player();
    void Bind(const ClipPtr& clip);
    void Show();

    ClipPlayer m_Player;
    std::string m_FirstState;
    std::map<std::pair<std::string, ClipChannel>, AnimatedValue> m_Values;
    ClipPtr m_BoundClip;
    std::vector<AnimatedValue*> m_Bound; // one for each of that clip's tracks
    std::optional<float> m_ShownShare;
};

} // namespace Vantor
