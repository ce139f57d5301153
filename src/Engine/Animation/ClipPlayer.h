#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Task.h"

#include <optional>

namespace Vantor {

class Node;

// Plays one clip at a time. It only keeps the time and raises the events; its owner turns the time into a pose.
// A listener may start another clip, remove itself, or hide the owner.
class ClipPlayer {
public:
    // A clip at a share of its length.
    struct Moment {
        ClipPtr clip;
        float share = 0;
    };

    const ClipSet& Clips() const { return *m_Clips; }
    bool HasAnimation(std::string_view name) const { return m_Clips->Find(name) != nullptr; }

    // Starts the clip anew and drops the queued one. A missing clip is logged and changes nothing.
    void SetAnimation(std::string_view name, bool loop);
    // Plays a clip once the current one has run for `delay`, counted from its start; with 0, at its end.
    void QueueAnimation(std::string_view name, bool loop, Seconds delay);
    // Stops without a report, and returns to the setup pose at once: an empty track is the setup pose.
    void ClearTrack();

    // The current clip, which stays current after it has ended. Without one: "", 0 and false.
    const std::string& AnimationName() const;
    float Duration() const { return m_Clip ? m_Clip->length : 0; }
    // It has reached its end at least once.
    bool IsComplete() const { return m_IsComplete; }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale);
    void SetUnscaled(bool unscaled) { m_IsUnscaled = unscaled; }

    Moment Now() const;
    // Jumps to a share of the current clip, past its events and any fade.
    void Seek(float share);

    // With the clip's name: at its end, and at every end of a loop, but never when it is interrupted.
    Signal<const std::string&> completed;
    // With the name of an authored event, such as "hit".
    Signal<const std::string&> eventRaised;

    // For the owner: the clips to play, the fields timeScale and unscaled, and one frame's time.
    // Time stands still while the node is inactive.
    void SetClips(std::shared_ptr<const ClipSet> clips);
    void LoadTiming(const Fields& fields);
    void Advance(const Node& node);

protected:
    // Where the last clip was left, and the weight that it still has.
    const Moment& Fading() const { return m_Fading; }
    float FadingWeight() const;

private:
    struct Queued {
        std::string name;
        bool loop;
        double delay;
    };

    bool RaiseNext();

    std::shared_ptr<const ClipSet> m_Clips = std::make_shared<ClipSet>();
    ClipPtr m_Clip;
    Moment m_Fading;
    std::optional<Queued> m_Queued;
    double m_Elapsed = 0;   // since the clip began
    double m_TurnStart = 0; // when its present turn did
    size_t m_NextEvent = 0;
    uint64_t m_Starts = 0;
    float m_TimeScale = 1;
    bool m_Loops = false;
    bool m_IsComplete = false;
    bool m_IsUnscaled = false;
};

} // namespace Vantor
