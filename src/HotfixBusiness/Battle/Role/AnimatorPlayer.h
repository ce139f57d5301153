#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Renderer.h"

namespace Vantor {

enum class MonsterEventAniType { Hit };

// Plays the clips of a monster's or turret's model, reports their ends, and flashes the model when it is hit.
class AnimatorPlayer final : public Behaviour {
public:
    // A missing clip gives way to "idle", or else to "move". Whether it loops is the clip's own matter.
    void PlayAnimation(const std::string& aniName, float speed = 1, bool loop = true, bool restart = true);
    ClipPtr GetAnimationWithDefault(std::string_view val) const;
    bool HasAnimation(std::string_view val) const { return FindClip(val) != nullptr; }
    // The name last asked for.
    const std::string& CurAnimation() const { return m_CurAnimation; }
    bool IsLoop() const { return m_IsLoop; }

    // A flash that is showing is not prolonged.
    void DamageColor();
    void ResetColor();
    // Between two lives of the role. It drops the listeners of Complete.
    void Reset();

    Renderer& GetRenderer() const { return *m_Renderer; }
    // -1 mirrors the model.
    void SetFace(int iFace);
    void SetIgnoreScaleTime(bool val) { m_Animator->SetUnscaled(val); }
    void Show() { m_Renderer->SetEnabled(true); }
    void Hide() { m_Renderer->SetEnabled(false); }
    void Pause() { m_Animator->SetSpeed(0); }
    void Resume() { m_Animator->SetSpeed(1); }

    // With the name of the clip that has ended.
    Signal<const std::string&> Complete;
    Signal<MonsterEventAniType> EventAni;

private:
    void OnCreate() override;

    ClipPtr FindClip(std::string_view name) const;
    void OnAniComplete(const std::string& aniName) { Complete.CallGuarded(aniName); }
    void OnClipEvent(const std::string& name);
    void SetFlash(bool isShown);

    Ref<Animator> m_Animator;
    Ref<Renderer> m_Renderer;
    std::string m_CurAnimation;
    int m_ColorTimer = 0;
    bool m_IsFlashing = false;
    bool m_IsLoop = false;
};

} // namespace Vantor
