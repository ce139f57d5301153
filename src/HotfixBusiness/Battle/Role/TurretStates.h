#pragma once

#include "Framework/Fsm/Fsm.h"
#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"

namespace Vantor {

// Points ahead, and looks for a monster within reach.
class TurretIdleState final : public FsmState<ShipTurretEntity> {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void FindTarget() const;
};

// Turns toward the target, and fires when it points closely enough.
class TurretAttackState final : public FsmState<ShipTurretEntity> {
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void LookTarget() const;
    void Attack();
};

} // namespace Vantor
