/*
 * Plays one of several named frame sets by putting sprites on the node's SpriteRenderer as time
 * passes. Load fills the map from names to atlases, Play chooses the name, direction, looping and
 * end action, and OnFrame gathers time and moves m_CurFrame. A sprite is found by a path made from
 * its frame number, so the images of a set are expected to be numbered from 0 without gaps.
 */
#include "HotfixFramework.Runtime/Widgets/SpriteAnimation.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/Format.h"

namespace Vantor {
namespace {

struct NamedFrames {
    void Load(const Fields& fields)
    {
        fields.Read("name", name);
        fields.Read("collection", collection);
    }

    std::string name;
    std::shared_ptr<const Atlas> collection;
};

} // namespace

VANTOR_CLASS(SpriteAnimation);

SpritePtr FrameOf(const Atlas& frames, int index)
{
    if (frames.sprites.empty()) {
        return nullptr;
    }
    // The first sprite's path supplies the folder for all frames: with "fx/run/0.png" first, index
    // 3 looks for "fx/run/3.png".
    const std::string_view anyPath = frames.sprites.begin()->first;
    return frames.Find(Format("{0}/{1}.png", anyPath.substr(0, anyPath.rfind('/')), index));
}

void SpriteAnimation::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("fps", m_FPS);
    std::vector<NamedFrames> animations;
    fields.Read("animations", animations);
    for (const auto& [name, collection] : animations) {
        if (name.empty() || !collection) {
            throw FormatError("An animation needs a name and a collection");
        }
        // If a name is listed twice, the later collection replaces the earlier one.
        m_SpriteFrames[name] = collection;
    }
}

void SpriteAnimation::Play(const std::string& animation, bool loop, int startFrame, Action action, bool ignoreScaleTime)
{
    if (!HaveAnimation(animation)) {
        return;
    }
    m_CurAnimation = animation;
    m_IgnoreScaleTime = ignoreScaleTime;
    m_IsPlaying = m_Forward = true;
    m_Loop = loop;
    m_PlayEndAction = std::move(action);
    m_CurFrame = startFrame;
    SetSprite(m_CurFrame);
}

void SpriteAnimation::PlayReverse(const std::string& animation, bool loop, int startFrame, Action action)
{
    // Checked here as well as in Play, so that an unknown name does not turn round the animation
    // that is running.
    if (HaveAnimation(animation)) {
        Play(animation, loop, startFrame, std::move(action), m_IgnoreScaleTime);
        // Must follow Play, which sets the direction to forward.
        m_Forward = false;
    }
}

void SpriteAnimation::Stop()
{
    m_IsPlaying = false;
    m_CurFrame = 0;
    SetSprite(m_CurFrame);
}

void SpriteAnimation::SetAlpha(float alpha)
{
    SpriteRenderer& renderer = *Get<SpriteRenderer>();
    renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

void SpriteAnimation::SetFace(int face)
{
    Get<SpriteRenderer>()->SetFlipX(face == -1);
}

void SpriteAnimation::SetSprite(int index)
{
    Get<SpriteRenderer>()->SetSprite(GetSpriteByIndex(index));
}

int SpriteAnimation::FrameCount() const
{
    // Load refuses empty names, so before the first Play this gives 0 and OnFrame has nothing to
    // step.
    return HaveAnimation(m_CurAnimation) ? static_cast<int>(m_SpriteFrames.at(m_CurAnimation)->sprites.size()) : 0;
}

SpritePtr SpriteAnimation::GetSpriteByIndex(int index) const
{
    return HaveAnimation(m_CurAnimation) ? FrameOf(*m_SpriteFrames.at(m_CurAnimation), index) : nullptr;
}

void SpriteAnimation::OnFrame()
{
    const int last = FrameCount() - 1;
    if (!m_IsPlaying || last < 0) {
        return;
    }
    m_Delta += m_IgnoreScaleTime ? Time::UnscaledDelta() : Time::Delta();
    const float framesDue = m_Delta * m_FPS;
    // At 5 frames a second, more than 0.2 seconds must have gathered before the frame changes.
    if (!(framesDue > 1)) {
        return;
    }
    m_Delta = 0;
    // More steps than there are frames lead to the same end.
    const int steps = static_cast<int>(std::min(framesDue, last + 1.0f));
    // With 4 frames, 2.7 due frames make 2 steps, from frame 1 to 3. 50 due frames are cut to 4
    // steps, enough to pass either end from any frame.
    m_CurFrame += m_Forward ? steps : -steps;

    if (m_CurFrame < 0 || m_CurFrame > last) {
        // A loop restarts at the opposite end and drops the surplus: with 4 frames, 3 + 2 goes to
        // 0, not 1. Without a loop it stays on 3.
        m_CurFrame = m_Loop ? (m_CurFrame < 0 ? last : 0) : std::clamp(m_CurFrame, 0, last);
        // Set before the action runs, so that a Play inside the action is not switched off again.
        m_IsPlaying = m_Loop;
        // A copy, as the action may start another animation.
        if (const Action action = m_PlayEndAction) {
            action();
        }
    }
    SetSprite(m_CurFrame);
}

} // namespace Vantor
