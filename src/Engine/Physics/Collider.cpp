#include "Engine/Physics/Collider.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/ColliderGrid.h"

#include <glm/gtx/component_wise.hpp>

#include <utility>

namespace Vantor {

// The running 3D colliders. In each fixed step it tests the triggers against the others.
class ColliderWorld final : public Object {
public:
    ColliderWorld() { App().On(FramePhase::Physics).Add(this, &ColliderWorld::Step); }

    ColliderGrid& Grid() { return m_Grid; }

    // A trigger leaves the list only at the next step, so that hiding one costs nothing.
    void AddTrigger(Collider& trigger)
    {
        if (!std::exchange(trigger.m_IsListed, true)) {
            m_Triggers.push_back(Ref<Collider>::Lasting(&trigger));
        }
    }

    int Overlap(const Volume& volume, std::span<Ref<Collider>> hits, uint32_t layerMask)
    {
        m_Grid.FindTouching(volume, layerMask, m_Overlapping);
        const size_t count = std::min(hits.size(), m_Overlapping.size());
        std::copy_n(m_Overlapping.begin(), count, hits.begin());
        return static_cast<int>(count);
    }

private:
    void Step()
    {
        for (size_t i = 0, count = m_Triggers.size(); i < count; ++i) {
            if (Collider* trigger = m_Triggers[i].Get(); trigger && trigger->IsRunning()) {
                m_Grid.FindTouching(trigger->WorldVolume(), ~0u, m_Touched);
                trigger->contacts.Update(*trigger, m_Touched);
            }
        }
        for (const Ref<Collider>& trigger : m_Triggers) {
            if (trigger) {
                trigger->m_IsListed = trigger->IsRunning();
            }
        }
        std::erase_if(m_Triggers, [](const Ref<Collider>& trigger) { return !trigger || !trigger->m_IsListed; });
    }

    ColliderGrid m_Grid;
    std::vector<Ref<Collider>> m_Triggers;
    // Two buffers, because a contact's listener may ask for an overlap.
    std::vector<Collider*> m_Touched;
    std::vector<Collider*> m_Overlapping;
};

static ColliderWorld& World()
{
    return App().Service<ColliderWorld>();
}

VANTOR_CLASS(SphereCollider);
VANTOR_CLASS(BoxCollider);

void Collider::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("trigger", m_IsTrigger);
    fields.Read("center", m_Center);
}

void Collider::OnCreate()
{
    if (!m_IsTrigger) {
        GetNode().placementStale.Add(this, [this] { World().Grid().MarkMoved(*this); });
    }
}

void Collider::OnEnable()
{
    m_IsTrigger ? World().AddTrigger(*this) : World().Grid().Add(*this);
}

void Collider::OnDisable()
{
    World().Grid().Remove(*this);
    contacts.EndAll();
    disabled();
}

void SphereCollider::Load(const Fields& fields)
{
    Collider::Load(fields);
    fields.Read("radius", m_Radius);
}

Volume SphereCollider::WorldVolume() const
{
    return Volume::Sphere(WorldCenter(), glm::compMax(glm::abs(m_Radius * GetNode().WorldScale())));
}

void BoxCollider::Load(const Fields& fields)
{
    Collider::Load(fields);
    fields.Read("size", m_Size);
}

Volume BoxCollider::WorldVolume() const
{
    return {WorldCenter(), glm::mat3_cast(GetNode().Rotation()), glm::abs(m_Size * GetNode().WorldScale()) / 2.0f};
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits, uint32_t layerMask)
{
    return radius >= 0 ? World().Overlap(Volume::Sphere(center, radius), hits, layerMask) : 0;
}

} // namespace Vantor
