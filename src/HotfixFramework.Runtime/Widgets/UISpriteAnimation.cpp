/*
 * Plays the frames of one atlas on the node's Image. Play and PlayReverse only set the direction,
 * the end action and the playing flag through Start; OnFrame does the stepping, one frame at a
 * time, and wraps or stops at the ends.
 */
#include "HotfixFramework.Runtime/Widgets/UISpriteAnimation.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "HotfixFramework.Runtime/Widgets/SpriteAnimation.h"

namespace Vantor {

VANTOR_CLASS(UISpriteAnimation);

void UISpriteAnimation::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("collection", m_SpriteFrames);
    fields.Read("fps", m_FPS);
    fields.Read("autoPlay", m_AutoPlay);
    fields.Read("loop", m_Loop);
    fields.Read("nativeSize", m_IsNativeSize);
}

void UISpriteAnimation::Stop()
{
    m_IsPlaying = false;
    m_CurFrame = 0;
    SetSprite(m_CurFrame);
}

void UISpriteAnimation::Rewind()
{
    // Stop returns to frame 0, since Play alone goes on from the present frame. Play without an
    // argument also drops the stored end action.
    Stop();
    Play();
}

SpritePtr UISpriteAnimation::GetSpriteByIndex(int index) const
{
    return m_SpriteFrames ? FrameOf(*m_SpriteFrames, index) : nullptr;
}

void UISpriteAnimation::SetSprite(int index)
{
    Image& image = *Get<Image>();
    image.SetSprite(GetSpriteByIndex(index));
    if (m_IsNativeSize) {
        image.SetNativeSize();
    }
}

// What was started before the first frame goes on.
void UISpriteAnimation::OnStart()
{
    if (m_AutoPlay && !m_IsPlaying) {
        Play();
    }
}

void UISpriteAnimation::OnFrame()
{
    const int count = FrameCount();
    if (!m_IsPlaying || count == 0) {
        return;
    }
    m_Delta += Time::Delta();
    // At 5 frames a second a step needs more than 0.2 seconds. A longer delay still moves one
    // frame only.
    if (!(m_Delta * m_FPS > 1)) {
        return;
    }
    m_Delta = 0;
    const int next = m_CurFrame + (m_Forward ? 1 : -1);
    if (m_Loop || (next >= 0 && next < count)) {
        // Adding count keeps the remainder from being negative: with 4 frames, -1 becomes 3 and 4
        // becomes 0.
        m_CurFrame = (next + count) % count;
        return SetSprite(m_CurFrame);
    }
    // m_CurFrame is left alone, so the frame at the end stays visible.
    m_IsPlaying = false;
    // A copy, as the action may play again.
    if (const Action action = m_PlayEndAction; action && m_Forward) {
        action();
    }
}

void UISpriteAnimation::Start(bool forward, Action action)
{
    m_PlayEndAction = std::move(action);
    m_IsPlaying = true;
    m_Forward = forward;
}

} // namespace Vantor
