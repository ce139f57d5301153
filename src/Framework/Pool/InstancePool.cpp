#include "Framework/Pool/InstancePool.h"

#include "Engine/Core/Application.h"
#include "Framework/Pool/ObjectPoolComponent.h"

#include <utility>

namespace Vantor {

class InstancePool::Entry final : public ObjectBase {
public:
    Entry(std::string key, Behaviour& instance, std::function<void(Node&)> release)
        : ObjectBase(std::move(key)), m_Instance(Ref<Behaviour>::Lasting(&instance)), m_Release(std::move(release))
    {}

    // Null if somebody else has destroyed it.
    Behaviour* Instance() const
    {
        return m_Instance && !m_Instance->GetNode().IsDestroyed() ? m_Instance.Get() : nullptr;
    }

private:
    void Release(bool isShutdown) override
    {
        if (Instance() && !isShutdown) {
            m_Release(m_Instance->GetNode());
        }
    }

    Ref<Behaviour> m_Instance;
    std::function<void(Node&)> m_Release;
};

InstancePool::InstancePool(std::string name, PoolSettings settings)
    : m_Pool(Components::Get<ObjectPoolComponent>().CreateObjectPool<ObjectBase>(std::move(name), SpawnMode::Single,
                                                                                 settings))
{
    App().On(FramePhase::EndOfFrame).Add(this, &InstancePool::RecycleReturned);
}

Ref<Behaviour> InstancePool::Take(const std::string& key)
{
    while (const Entry* entry = static_cast<const Entry*>(m_Pool->Spawn(key))) {
        if (Behaviour* instance = entry->Instance()) {
            m_InUse[instance] = entry;
            return instance;
        }
        m_Pool->Discard(entry);
    }
    return nullptr;
}

void InstancePool::Add(std::string key, Behaviour& instance, std::function<void(Node&)> release)
{
    auto entry = std::make_unique<Entry>(std::move(key), instance, std::move(release));
    m_InUse[&instance] = entry.get();
    m_Pool->Register(std::move(entry), true);
}

void InstancePool::GiveBack(const Behaviour& instance, std::function<void()> recycle)
{
    if (auto used = m_InUse.extract(&instance)) {
        m_Returned.push_back({used.mapped(), std::move(recycle)});
    }
}

void InstancePool::RecycleReturned()
{
    // The list's storage is kept, as a battle gives back hundreds at once.
    std::vector<Returned> returning = std::exchange(m_Returned, std::move(m_Spare));
    for (const Returned& returned : returning) {
        if (returned.entry->Instance()) {
            Guarded(returned.recycle);
        }
        m_Pool->Unspawn(returned.entry);
    }
    returning.clear();
    m_Spare = std::move(returning);
}

} // namespace Vantor
