#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Render/Sprite.h"

namespace Vantor {

// Plays the frames "0", "1" and so on of one collection on its node's image.
// Template fields: collection, fps (5), autoPlay (false), loop (false), nativeSize (true).
class UISpriteAnimation final : public Behaviour {
public:
    using Action = std::function<void()>;

    void Load(const Fields& fields) override;

    // Both go on from the present frame. `action` runs when the last frame has passed without a loop.
    void Play(Action action = {}) { Start(true, std::move(action)); }
    void PlayReverse(Action action = {}) { Start(false, std::move(action)); }
    void Pause() { m_IsPlaying = false; }
    void Resume() { m_IsPlaying = true; }
    void Stop();
    void Rewind();

    bool IsPlaying() const { return m_IsPlaying; }
    int FrameCount() const { return m_SpriteFrames ? static_cast<int>(m_SpriteFrames->sprites.size()) : 0; }
    SpritePtr GetSpriteByIndex(int index) const;
    void SetSprite(int index);

private:
    void OnStart() override;
    void OnFrame() override;
    void Start(bool forward, Action action);

    std::shared_ptr<const Atlas> m_SpriteFrames;
    Action m_PlayEndAction;
    float m_FPS = 5;
    float m_Delta = 0;
    int m_CurFrame = 0;
    bool m_IsPlaying = false;
    bool m_Forward = true;
    bool m_AutoPlay = false;
    bool m_Loop = false;
    bool m_IsNativeSize = true;
};

} // namespace Vantor
