#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Volume.h"

#include <optional>
#include <span>

namespace Vantor {

// A volume in 3D that is turned and scaled with its node. A trigger (a bullet) reports its contacts with the colliders
// that are none (the roles); nothing is ever pushed. Template fields: trigger (false), center.
class Collider : public Behaviour {
public:
    void Load(const Fields& fields) override;

    bool IsTrigger() const { return m_IsTrigger; }
    // These are right while the collider is disabled too.
    virtual Volume WorldVolume() const = 0;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldVolume().WorldBounds().ClosestPoint(point); }

    // Of a trigger: contacts.entered.Add(this, &Bullet::OnTouch).
    Contacts<Collider> contacts;
    Signal<> disabled;

protected:
    explicit Collider(bool isTrigger) : m_IsTrigger(isTrigger) {}

    Vec3 WorldCenter() const { return GetNode().ToWorld(m_Center); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderWorld;

    Vec3 m_Center{0};
    std::optional<Vec3> m_LastCenter; // of a trigger, at the last fixed step
    bool m_IsTrigger;
    bool m_IsListed = false;
};

// Grows with the largest of its node's scales. Template fields: radius (0.5).
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, bool isTrigger = false) : Collider(isTrigger), m_Radius(radius) {}

    void Load(const Fields& fields) override;
    Volume WorldVolume() const override;

private:
    float m_Radius;
};

// Template fields: size (1).
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), bool isTrigger = false) : Collider(isTrigger), m_Size(size) {}

    void Load(const Fields& fields) override;
    Volume WorldVolume() const override;

private:
    Vec3 m_Size;
};

namespace Physics {

// Fills `hits` with the running colliders, other than triggers, that lie on a layer of the mask and touch the sphere
// now; the nearest come first. Gives how many it wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits, uint32_t layerMask);

} // namespace Physics
} // namespace Vantor
