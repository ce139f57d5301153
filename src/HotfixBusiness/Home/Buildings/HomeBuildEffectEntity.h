#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

class ParticleSystem;

// The dust of a construction, shown with the id of the new level, which it has built once it has played.
class HomeBuildEffectEntity final : public EntityLogic {
private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    Routine Play(int buildId);

    Ref<ParticleSystem> m_Particles;
};

} // namespace Vantor
