/*
 * Collects the trails and particle systems below a node in Init, and later starts or stops them
 * all together from those two lists.
 */
#include "HotfixBusiness/Battle/Effect/EffectParticleTrailPlayer.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "HotfixBusiness/Battle/ConstLayerDefine.h"

namespace Vantor {

void EffectParticleTrailPlayer::Init(const Node& owner)
{
    m_TrailsList = owner.GetAllInChildren<TrailRenderer>();
    m_ParticlesList = owner.GetAllInChildren<ParticleSystem>();
}

void EffectParticleTrailPlayer::Enable() const
{
    // An empty Ref is passed over, here and in the other loops.
    for (const Ref<TrailRenderer>& trail : m_TrailsList) {
        if (trail) {
            trail->SetEnabled(true);
            trail->SetEmitting(true);
            trail->SetSortingLayer(ConstSortLayerDefine::EffectTop);
        }
    }
    for (const Ref<ParticleSystem>& particles : m_ParticlesList) {
        if (particles) {
            particles->Play();
            particles->SetSortingLayer(ConstSortLayerDefine::EffectTop);
        }
    }
}

void EffectParticleTrailPlayer::Disable() const
{
    for (const Ref<ParticleSystem>& particles : m_ParticlesList) {
        if (particles) {
            // Stop ends the emission, and Clear removes the particles that are already out.
            particles->Stop();
            particles->Clear();
        }
    }
    for (const Ref<TrailRenderer>& trail : m_TrailsList) {
        if (trail) {
            trail->SetEnabled(false);
            trail->SetEmitting(false);
            // Without Clear, a trail that is enabled again could begin with its old streak.
            trail->Clear();
        }
    }
}

} // namespace Vantor
