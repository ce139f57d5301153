/*
 * Runs the clock of one clip and reports its events and ends. Advance adds a frame's scaled time,
 * lets RaiseNext report what has fallen due, one signal at a time, and only then starts a queued
 * clip. The time within the present turn is m_Elapsed less m_TurnStart, and Now derives the share
 * from it. SetAnimation resets everything through ClearTrack, so no event or queue of the former
 * clip survives.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Time.h"

#include <utility>

namespace Vantor {
namespace {

constexpr double kFadeSeconds = 0.1;
constexpr double kTolerance = 1e-6; // frame times do not add up exactly

} // namespace

void ClipPlayer::SetClips(std::shared_ptr<const ClipSet> clips)
{
    ClearTrack();
    m_Clips = std::move(clips);
}

void ClipPlayer::LoadTiming(const Fields& fields)
{
    fields.Read("unscaled", m_IsUnscaled);
    fields.Read("timeScale", m_TimeScale);
    SetTimeScale(m_TimeScale);
}

void ClipPlayer::SetAnimation(std::string_view name, bool loop)
{
    ClipPtr clip = m_Clips->Find(name);
    if (!clip) {
        Log::Error("There is no clip \"{}\"", name);
        return;
    }
    // A clip that was replaced before it was ever seen leaves the fade as it was.
    Moment fading = m_Elapsed > 0 ? Now() : m_Fading;
    // This wipes m_Fading too, which is why the fade is worked out before and put back after.
    ClearTrack();
    m_Fading = std::move(fading);
    m_Clip = std::move(clip);
    m_Loops = loop;
}

void ClipPlayer::QueueAnimation(std::string_view name, bool loop, Seconds delay)
{
    if (m_Clip) {
        // Without a delay, the end of the present turn counts: a 2-second loop in its third turn
        // began that turn at 4, so the next clip is due at 6.
        m_Queued = {std::string(name), loop, delay > 0s ? delay.count() : m_TurnStart + m_Clip->length};
    } else {
        SetAnimation(name, loop);
    }
}

void ClipPlayer::ClearTrack()
{
    // Tells Advance that a listener has started or stopped a clip, even if it is the same clip
    // again.
    ++m_Starts;
    m_Clip = nullptr;
    m_Fading = {};
    m_Queued.reset();
    m_Elapsed = m_TurnStart = 0;
    m_NextEvent = 0;
    m_IsComplete = false;
}

const std::string& ClipPlayer::AnimationName() const
{
    static const std::string kNone;
    return m_Clip ? m_Clip->name : kNone;
}

void ClipPlayer::SetTimeScale(float scale)
{
    constexpr float kFastest = 1000; // scales come from data, and every turn of a loop is reported
    // Zero, negative and NaN scales all stop the clock.
    m_TimeScale = scale > 0 ? std::min(scale, kFastest) : 0;
}

ClipPlayer::Moment ClipPlayer::Now() const
{
    return {m_Clip, m_Clip ? Clamp01(static_cast<float>((m_Elapsed + kTolerance - m_TurnStart) / m_Clip->length)) : 0};
}

void ClipPlayer::Seek(float share)
{
    if (m_Clip) {
        m_Fading = {};
        m_Elapsed = m_TurnStart + Clamp01(share) * m_Clip->length;
        m_NextEvent = std::ranges::lower_bound(m_Clip->events, share, {}, &Clip::Event::time) - m_Clip->events.begin();
    }
}

float ClipPlayer::FadingWeight() const
{
    // A clip that stands still has to be seen as it is.
    return m_Fading.clip && m_TimeScale > 0 ? Clamp01(static_cast<float>(1 - m_Elapsed / kFadeSeconds)) : 0;
}

void ClipPlayer::Advance(const Node& node)
{
    if (!m_Clip || !node.IsActiveInHierarchy()) {
        return;
    }
    m_Elapsed += (m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta()) * m_TimeScale;
    const uint64_t starts = m_Starts;
    while (RaiseNext()) {
        // After such a change the rest of this frame's reports belong to a clip that is over or
        // hidden, so they are dropped.
        if (starts != m_Starts || !node.IsActiveInHierarchy()) {
            return;
        }
    }
    if (m_Queued && m_Elapsed + kTolerance >= m_Queued->delay) {
        // Taken out of the queue first, so that a missing clip is logged once and not at every
        // frame.
        const Queued next = *std::exchange(m_Queued, std::nullopt);
        SetAnimation(next.name, next.loop);
    }
}

// False when nothing more is due.
bool ClipPlayer::RaiseNext()
{
    const Clip& clip = *m_Clip; // the set keeps it, whatever a listener plays
    const double time = m_Elapsed + kTolerance - m_TurnStart;
    // Events are checked before the end, so one at time 1 is raised before `completed`.
    if (m_NextEvent < clip.events.size() && time >= clip.events[m_NextEvent].time * clip.length) {
        eventRaised.CallGuarded(clip.events[m_NextEvent++].name);
        return true;
    }
    if (time < clip.length || (m_IsComplete && !m_Loops)) {
        return false;
    }
    m_IsComplete = true;
    if (m_Loops) {
        // Moving the start by one length keeps the overshoot: a loop of 0.5 seconds at 1.2 reports
        // two ends and is then 0.2 into its third turn.
        m_TurnStart += clip.length;
        m_NextEvent = 0;
    }
    // Called after the state is updated, because a listener may start another clip, whose fresh
    // state must not be changed afterwards.
    completed.CallGuarded(clip.name);
    return true;
}

} // namespace Vantor
