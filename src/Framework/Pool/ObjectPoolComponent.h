#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Pool/ObjectPool.h"

namespace Vantor {

// Owns the object pools and lets them drop what has expired.
class ObjectPoolComponent final : public FrameworkComponent {
public:
    // Throws if the name is taken.
    template <std::derived_from<ObjectBase> Entry>
    ObjectPool<Entry>& CreateObjectPool(std::string name, SpawnMode mode, PoolSettings settings)
    {
        return static_cast<ObjectPool<Entry>&>(
            Add(std::make_unique<ObjectPool<Entry>>(std::move(name), mode, settings)));
    }

    Ref<ObjectPoolBase> GetObjectPool(std::string_view name) const;
    std::vector<Ref<ObjectPoolBase>> GetAllObjectPools() const;

    // Drops every idle, unlocked entry of every pool.
    void ReleaseAllUnused();

private:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy() override;
    ObjectPoolBase& Add(std::unique_ptr<ObjectPoolBase> pool);

    std::vector<std::unique_ptr<ObjectPoolBase>> m_Pools; // by priority
};

} // namespace Vantor
