/*
 * Drives one model through the Animator and Renderer that are looked up on creation, when the
 * animator's signals are subscribed too. Clip ends go out through Complete, and a clip event named
 * "hit" through EventAni. A damage flash is a flag, a colour and a one-shot timer that leads back
 * to ResetColor.
 */
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {
namespace {

constexpr auto kFlashTime = 400ms;
constexpr std::string_view kPlaceholderClip = "anim_monster_temp";
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

} // namespace

VANTOR_CLASS(AnimatorPlayer);

void AnimatorPlayer::OnCreate()
{
    m_Animator = Get<Animator>();
    m_Renderer = Get<Renderer>();
    if (m_Animator) {
        m_Animator->Completed().Add(this, &AnimatorPlayer::OnAniComplete);
        m_Animator->EventRaised().Add(this, &AnimatorPlayer::OnClipEvent);
    }
}

void AnimatorPlayer::PlayAnimation(const std::string& aniName, float speed, bool loop, bool restart)
{
    const ClipPtr clip = GetAnimationWithDefault(aniName);
    // The comparison is with the name asked for, not the clip found. If "run" fell back to "idle",
    // a second "run" without `restart` still counts as the same and is left alone.
    if (!clip || (!restart && aniName == m_CurAnimation)) {
        return;
    }
    m_CurAnimation = aniName;
    m_IsLoop = loop;
    m_Animator->SetSpeed(speed);
    m_Animator->Play(clip->name);
}

ClipPtr AnimatorPlayer::GetAnimationWithDefault(std::string_view val) const
{
    for (const std::string_view name : std::initializer_list<std::string_view>{val, "idle", "move"}) {
        if (ClipPtr clip = FindClip(name)) {
            return clip;
        }
    }
    return nullptr;
}

ClipPtr AnimatorPlayer::FindClip(std::string_view name) const
{
    // A name containing the placeholder counts as missing, so callers get the fallback clips. Null
    // without an animator also stops PlayAnimation before it uses one.
    return m_Animator && name.find(kPlaceholderClip) == name.npos ? m_Animator->FindClip(name) : nullptr;
}

void AnimatorPlayer::OnClipEvent(const std::string& name)
{
    if (name == "hit") {
        EventAni.CallGuarded(MonsterEventAniType::Hit);
    }
}

void AnimatorPlayer::DamageColor()
{
    if (!m_IsFlashing) {
        SetFlash(true);
        m_ColorTimer = GameEntry::Timer().AddOnceTimer(this, kFlashTime, [this] { ResetColor(); });
    }
}

void AnimatorPlayer::ResetColor()
{
    if (m_IsFlashing) {
        SetFlash(false);
        // The timers may go first as the application quits.
        if (const auto timers = Components::Find<TimerComponent>()) {
            // Matters when Reset ends a flash early: the old timer would otherwise cut short a
            // flash begun later.
            timers->CancelTimer(m_ColorTimer);
        }
    }
}

void AnimatorPlayer::SetFlash(bool isShown)
{
    m_IsFlashing = isShown;
    // A skeleton flashes through its dark colour, which rests at black, and a sprite through its
    // main colour.
    if (m_Renderer.As<SkeletonRenderer>()) {
        m_Renderer->SetColor({});
        m_Renderer->SetDarkColor(isShown ? kRed : kBlack);
    } else if (m_Renderer.As<SpriteRenderer>()) {
        m_Renderer->SetColor(isShown ? kRed : Color{});
    }
}

void AnimatorPlayer::Reset()
{
    m_CurAnimation.clear();
    m_IsLoop = false;
    Complete.Clear();
    ResetColor();
}

void AnimatorPlayer::SetFace(int iFace)
{
    if (const auto skeleton = m_Renderer.As<SkeletonRenderer>()) {
        skeleton->SetFlipX(iFace < 0);
    } else if (const auto sprite = m_Renderer.As<SpriteRenderer>()) {
        sprite->SetFlipX(iFace == -1);
    }
}

} // namespace Vantor
