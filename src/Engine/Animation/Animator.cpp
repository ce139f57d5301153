/*
 * Writes the time kept by a clip player to the nodes as property values. In each phase m_Player
 * advances, and Show binds the tracks when the clip has changed and then passes its share to each
 * bound value. Without clips of its own, the animator passes its calls on to the player of the
 * node's skeleton, and no phase is needed.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

#include <utility>

namespace Vantor {

VANTOR_CLASS(Animator);

void Animator::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    if (std::shared_ptr<const ClipSet> clips; fields.Read("clips", clips) && clips) {
        m_Player.SetClips(std::move(clips));
    }
    m_Player.LoadTiming(fields);
    fields.Read("play", m_FirstState);
}

ClipPlayer& Animator::Player()
{
    const Ref<SkeletonRenderer> skeleton = m_Player.Clips().clips.empty() ? Get<SkeletonRenderer>() : nullptr;
    return skeleton ? *skeleton : m_Player;
}

void Animator::Play(std::string_view state)
{
    const ClipPtr clip = FindClip(state);
    Player().SetAnimation(state, clip && clip->loops);
    // Forces the next Show to write, even if the new state stands at the same share as the old
    // one, such as 0.
    m_ShownShare.reset();
}

void Animator::OnEnable()
{
    // A skeleton keeps its own time, and hundreds of monsters need no step here.
    if (&Player() == &m_Player) {
        PhaseBehaviour::OnEnable();
    }
    if (!m_FirstState.empty() && CurrentState().empty()) {
        Play(m_FirstState);
    }
}

void Animator::OnDisable()
{
    PhaseBehaviour::OnDisable();
    // This also empties CurrentState, so the next OnEnable starts m_FirstState again.
    Player().ClearTrack();
}

void Animator::OnPhase()
{
    m_Player.Advance(GetNode());
    Show();
}

// What only the last clip changed goes back to rest.
void Animator::Bind(const ClipPtr& clip)
{
    std::vector<AnimatedValue*> bound;
    for (const ClipTrack& track : clip->tracks) {
        // Clips that move the same property share one entry, and so one value at rest. Entries of
        // a std::map do not move, which keeps the pointers in m_Bound valid as more are added.
        bound.push_back(&m_Values.try_emplace({track.target, track.channel}, GetNode(), track).first->second);
    }
    m_BoundClip = clip;
    for (AnimatedValue* value : std::exchange(m_Bound, bound)) {
        if (std::ranges::count(bound, value) == 0) {
            value->Restore();
        }
    }
}

void Animator::Show()
{
    const auto [clip, share] = m_Player.Now();
    // An ended clip stays at share 1, so after its last pose nothing more is written.
    if (!clip || std::exchange(m_ShownShare, share) == share) {
        return;
    }
    if (clip != m_BoundClip) {
        Bind(clip);
    }
    for (size_t i = 0; i < m_Bound.size(); ++i) {
        m_Bound[i]->Show(clip->tracks[i], share);
    }
}

} // namespace Vantor
