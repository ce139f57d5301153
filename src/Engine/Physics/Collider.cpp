#include "Engine/Physics/Collider.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/ColliderGrid.h"

#include <glm/gtx/component_wise.hpp>

#include <cmath>
#include <optional>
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
                FindTouchingOnTheWay(*trigger);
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

    // A spherical trigger that has moved further than its own width since the last step touches what lay on its way
    // too, in the order of the way, so that a fast bullet in a long frame cannot pass through a role: spheres at most a
    // width apart cover the whole line of the way. Beams are boxes that turn with their owners, and touch only where
    // they are.
    void FindTouchingOnTheWay(Collider& trigger)
    {
        Volume volume = trigger.WorldVolume();
        const Vec3 end = volume.center;
        const std::optional<Vec3> start = std::exchange(trigger.m_LastCenter, end);
        const float reach = 2 * volume.radius;
        const float way = start && volume.IsSphere() ? glm::distance(*start, end) : 0;
        m_Touched.clear();
        if (reach > 0 && way > reach) {
            const int steps = static_cast<int>(std::ceil(way / reach));
            for (int i = 1; i < steps; ++i) {
                volume.center = glm::mix(*start, end, static_cast<float>(i) / static_cast<float>(steps));
                m_Grid.FindTouching(volume, ~0u, m_Passed);
                for (Collider* passed : m_Passed) {
                    if (std::ranges::count(m_Touched, passed) == 0) {
                        m_Touched.push_back(passed);
                    }
                }
            }
            volume.center = end;
        }
        m_Grid.FindTouching(volume, ~0u, m_Passed);
        for (Collider* touching : m_Passed) {
            if (std::ranges::count(m_Touched, touching) == 0) {
                m_Touched.push_back(touching);
            }
        }
    }

    ColliderGrid m_Grid;
    std::vector<Ref<Collider>> m_Triggers;
    // Buffers of their own, because a contact's listener may ask for an overlap. m_Passed holds what one point of a
    // trigger's way touches.
    std::vector<Collider*> m_Touched;
    std::vector<Collider*> m_Passed;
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
    // A trigger that is shown again starts its way where it is.
    m_LastCenter.reset();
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
