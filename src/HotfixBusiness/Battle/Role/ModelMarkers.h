#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

class RoleEntity;

// Marks the mount of a turret. Template fields: dir.
class TurretFix final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    int Dir = 0;
};

// Marks a collider as a role's.
class ColliderWrapper final : public Behaviour {
public:
    Ref<RoleEntity> Owner;
};

// Marks a model as that of a piece of equipment.
class EquipBattleAttributes final : public Behaviour {};

// Tints the model on its node. Template fields: color.
class SkeletonColorConfig final : public Behaviour {
public:
    void Load(const Fields& fields) override;
    void SetColor() const;

    Color color;

private:
    void OnStart() override { SetColor(); }
};

// For nodes that only help in authoring a template: it destroys its node as soon as that is active.
class DestroyOnAwake final : public Behaviour {
    void OnEnable() override { GetNode().Destroy(); }
};

} // namespace Vantor
