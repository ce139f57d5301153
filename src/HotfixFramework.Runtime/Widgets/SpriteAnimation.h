#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Render/Sprite.h"

#include <map>

namespace Vantor {

class SpriteRenderer;

// The sprite "<index>.png" of a collection of frames; null when there is none.
SpritePtr FrameOf(const Atlas& frames, int index);

// Plays named frame-by-frame animations on its node's sprite renderer.
// Template fields: animations (a list of {name collection}), fps (5).
class SpriteAnimation final : public Behaviour {
public:
    using Action = std::function<void()>;

    void Load(const Fields& fields) override;

    // An unknown name changes nothing. `action` runs whenever an end is reached.
    void Play(const std::string& animation, bool loop = true, int startFrame = 0, Action action = {},
              bool ignoreScaleTime = false);
    void PlayReverse(const std::string& animation, bool loop = true, int startFrame = 0, Action action = {});
    void Pause() { m_IsPlaying = false; }
    void Resume() { m_IsPlaying = true; }
    void Stop();
    // Restarts forward, in game time and without an end action.
    void Rewind() { Play(m_CurAnimation, m_Loop); }

    void SetFps(int fps) { m_FPS = static_cast<float>(fps); }
    void SetAlpha(float alpha);
    // -1 faces the other way.
    void SetFace(int face);
    void SetSprite(int index);

    bool IsPlaying() const { return m_IsPlaying; }
    const std::string& GetCurAnimation() const { return m_CurAnimation; }
    bool HaveAnimation(const std::string& animation) const { return m_SpriteFrames.contains(animation); }
    int FrameCount() const;
    SpritePtr GetSpriteByIndex(int index) const;

private:
    void OnFrame() override;

    std::map<std::string, std::shared_ptr<const Atlas>> m_SpriteFrames;
    std::string m_CurAnimation;
    Action m_PlayEndAction;
    float m_FPS = 5;
    float m_Delta = 0;
    int m_CurFrame = 0;
    bool m_IsPlaying = false;
    bool m_IgnoreScaleTime = false;
    bool m_Forward = true;
    bool m_Loop = true;
};

} // namespace Vantor
