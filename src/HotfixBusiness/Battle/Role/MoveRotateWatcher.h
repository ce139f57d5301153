#pragma once

#include "Engine/Physics/Body3D.h"
#include "HotfixBusiness/Battle/Role/RoleEnums.h"

namespace Vantor {

// Tells, frame by frame, which way a ship moves and turns.
class MoveRotateWatcher {
public:
    void OnShow(const Node& ship);
    void OnUpdate(const Node& ship);

    ShipMoveType GetShipMoveType() const { return m_ShipMoveType; }
    ShipRotateDir ShipRotateType() const { return m_ShipRotateType; }

private:
    ShipMoveType MoveState(Vec3 forward) const;
    ShipRotateDir DirState(Vec3 forward) const;

    Ref<Body3D> m_Rigidbody;
    Vec3 m_OwnerLastForward{0};
    ShipMoveType m_ShipMoveType = ShipMoveType::Idle;
    ShipRotateDir m_ShipRotateType = ShipRotateDir::None;
};

} // namespace Vantor
