#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"

namespace Vantor {

// Switches the trails and particles of an effect together, and calls back a while after each switching on.
class ParticleRepairHome final : public Object {
public:
    void Init(const Node& effectParent, Milliseconds time, std::function<void()> action);
    void Enable();
    void Disable();

private:
    void SwitchTrails(bool isOn);

    std::vector<Ref<TrailRenderer>> m_TrailsList;
    std::vector<Ref<ParticleSystem>> m_ParticlesList;
    Milliseconds m_Time{0};
    std::function<void()> m_Action;
};

} // namespace Vantor
