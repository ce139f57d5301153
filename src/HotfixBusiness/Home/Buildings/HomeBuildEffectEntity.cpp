/*
 * Plays the particles found below the node, waits for their duration, and then fires the event
 * that carries the building id from the user data.
 */
#include "HotfixBusiness/Home/Buildings/HomeBuildEffectEntity.h"

#include "Engine/Render/ParticleSystem.h"
#include "HotfixBusiness/Event/HomeEvents.h"

namespace Vantor {

void HomeBuildEffectEntity::OnInit(const UserData& userData)
{
    m_Particles = GetNode().GetInChildren<ParticleSystem>();
}

void HomeBuildEffectEntity::OnShow(const UserData& userData)
{
    // Without particles there is no wait and no event either.
    if (m_Particles) {
        Play(userData.Get<int>());
    }
}

Routine HomeBuildEffectEntity::Play(int buildId)
{
    m_Particles->Play();
    co_await Delay(Seconds(m_Particles->Duration()));
    GameEntry::Event().Fire(HomeCreateBuildEventArgs::Create(buildId));
}

} // namespace Vantor
