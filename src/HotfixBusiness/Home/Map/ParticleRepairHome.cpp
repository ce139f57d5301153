/*
 * Starts and stops the trails and particles found below a node, with a timed callback after each
 * start. Init has to come first: until then the lists are empty and there is no action, so Enable
 * and Disable do nothing.
 */
#include "HotfixBusiness/Home/Map/ParticleRepairHome.h"

#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void ParticleRepairHome::Init(const Node& effectParent, Milliseconds time, std::function<void()> action)
{
    // Collected once, so effects added below the node later are not switched.
    m_TrailsList = effectParent.GetAllInChildren<TrailRenderer>();
    m_ParticlesList = effectParent.GetAllInChildren<ParticleSystem>();
    m_Time = time;
    m_Action = std::move(action);
}

void ParticleRepairHome::Enable()
{
    SwitchTrails(true);
    // The loop uses each entry untested, so the null ones have to go first.
    std::erase(m_ParticlesList, nullptr);
    for (const Ref<ParticleSystem>& particles : m_ParticlesList) {
        particles->Play();
        particles->SetSortingLayer(SortingLayer::EffectTop);
    }
    if (m_Action) {
        GameEntry::Timer().AddOnceTimer(this, m_Time, m_Action);
    }
}

void ParticleRepairHome::Disable()
{
    std::erase(m_ParticlesList, nullptr);
    for (const Ref<ParticleSystem>& particles : m_ParticlesList) {
        particles->Stop();
        // Stopping ends the emission; clearing also removes the particles still in the air.
        particles->Clear();
    }
    SwitchTrails(false);
}

void ParticleRepairHome::SwitchTrails(bool isOn)
{
    for (const Ref<TrailRenderer>& trail : m_TrailsList) {
        if (!trail) {
            return;
        }
        trail->SetEnabled(isOn); // off, it is cleared too
        trail->SetEmitting(isOn);
        if (isOn) {
            trail->SetSortingLayer(SortingLayer::EffectTop);
        }
    }
}

} // namespace Vantor
