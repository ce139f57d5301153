/*
 * Keeps the pools sorted by priority and walks them in that order for the frame update, the
 * release of idle entries and the shutdown.
 */
#include "Framework/Pool/ObjectPoolComponent.h"

#include <algorithm>

namespace Vantor {

Ref<ObjectPoolBase> ObjectPoolComponent::GetObjectPool(std::string_view name) const
{
    const auto found = std::ranges::find(m_Pools, name, &ObjectPoolBase::Name);
    return found == m_Pools.end() ? nullptr : found->get();
}

std::vector<Ref<ObjectPoolBase>> ObjectPoolComponent::GetAllObjectPools() const
{
    std::vector<Ref<ObjectPoolBase>> pools;
    for (const auto& pool : m_Pools) {
        pools.emplace_back(pool.get());
    }
    return pools;
}

void ObjectPoolComponent::ReleaseAllUnused()
{
    for (const auto& pool : GetAllObjectPools()) {
        pool->ReleaseAllUnused();
    }
}

void ObjectPoolComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    // Walks a copy of the list, so a pool added during an update cannot invalidate the iteration;
    // it gets its first update at the next call.
    for (const auto& pool : GetAllObjectPools()) {
        pool->Update(realElapseSeconds);
    }
}

// Later than OnShutdown, as forms and entities give their instances back until the very end of the shutdown.
void ObjectPoolComponent::OnDestroy()
{
    for (const auto& pool : GetAllObjectPools()) {
        pool->Shutdown();
    }
}

ObjectPoolBase& ObjectPoolComponent::Add(std::unique_ptr<ObjectPoolBase> pool)
{
    if (GetObjectPool(pool->Name())) {
        throw DuplicateKeyError("There is already an object pool \"" + pool->Name() + "\"");
    }
    const auto priorityOf = [](const auto& it) { return it->Settings().priority; };
    // Goes behind the pools of equal priority, so these keep the order of their creation: with 0,
    // 5, 5 in the list, another 0 lands at index 1.
    const auto place = std::ranges::upper_bound(m_Pools, priorityOf(pool), {}, priorityOf);
    return **m_Pools.insert(place, std::move(pool));
}

} // namespace Vantor
