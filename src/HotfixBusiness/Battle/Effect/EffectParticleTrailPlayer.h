#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

class ParticleSystem;
class TrailRenderer;

// Switches the trails and particles below a node on and off.
class EffectParticleTrailPlayer {
public:
    // It sees the nodes that are active now.
    void Init(const Node& owner);
    void Init(const Behaviour& target) { Init(target.GetNode()); }
    // They are drawn on the sorting layer EffectTop.
    void Enable() const;
    // Nothing of them is left to see.
    void Disable() const;

private:
    std::vector<Ref<TrailRenderer>> m_TrailsList;
    std::vector<Ref<ParticleSystem>> m_ParticlesList;
};

using ParticleTrailPlayer = EffectParticleTrailPlayer;

} // namespace Vantor
