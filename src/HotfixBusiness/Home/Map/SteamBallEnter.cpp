/*
 * Gathers the skeletons below its node once at start and loops their animation; a later change of
 * alpha goes to that same list, empty before then.
 */
#include "HotfixBusiness/Home/Map/SteamBallEnter.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

VANTOR_CLASS(SteamBallEnter);

void SteamBallEnter::OnStart()
{
    m_Children = GetNode().GetAllInChildren<SkeletonRenderer>();
    for (const Ref<SkeletonRenderer>& ball : m_Children) {
        ball->SetAnimation("animation", true);
    }
}

void SteamBallEnter::SetAlpha(float alpha)
{
    for (const Ref<SkeletonRenderer>& ball : m_Children) {
        ball->SetSkeletonColor(Color().WithAlpha(alpha));
    }
}

} // namespace Vantor
