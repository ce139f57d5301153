#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Node.h"

namespace Vantor {

// Gives a kind of behaviour a step in one of the frame's phases for as long as it runs.
template <FramePhase Phase, typename Base = Behaviour>
class PhaseBehaviour : public Base {
protected:
    virtual void OnPhase() = 0;

    void OnEnable() override
    {
        Base::OnEnable();
        App().On(Phase).Add(this, &PhaseBehaviour::OnPhase);
    }

    void OnDisable() override
    {
        App().On(Phase).Remove(this, &PhaseBehaviour::OnPhase);
        Base::OnDisable();
    }
};

} // namespace Vantor
