#include "Framework/Pool/InstancePool.h"

#include "Engine/Core/Application.h"
#include "Framework/Pool/ObjectPoolComponent.h"

#include <utility>

namespace Vantor {

class InstancePool::Entry final : public ObjectBase {
public:
    Entry(InstancePool& owner, std::string key, Behaviour& instance, std::function<void(Node&)> release)
        : ObjectBase(std::move(key)),
          m_Owner(Ref<InstancePool>::Lasting(&owner)),
          m_Key(&instance),
          m_Instance(Ref<Behaviour>::Lasting(&instance)),
          m_Release(std::move(release))
    {}

    ~Entry() override
    {
        if (InstancePool* owner = m_Owner.Get()) {
            owner->Forget(m_Key, this);
        }
    }

    // Null if somebody else has destroyed it.
    Behaviour* Instance() const
    {
        return m_Instance && !m_Instance->GetNode().IsDestroyed() ? m_Instance.Get() : nullptr;
    }

    // From its taking until it is given back.
    bool inUse = true;

private:
    void Release(bool isShutdown) override
    {
        if (Instance() && !isShutdown) {
            m_Release(m_Instance->GetNode());
        }
    }

    Ref<InstancePool> m_Owner;
    const Behaviour* m_Key;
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
    while (Entry* entry = static_cast<Entry*>(m_Pool->Spawn(key))) {
        if (Behaviour* instance = entry->Instance()) {
            entry->inUse = true;
            return instance;
        }
        m_Pool->Discard(entry);
    }
    return nullptr;
}

void InstancePool::Add(std::string key, Behaviour& instance, std::function<void(Node&)> release)
{
    auto entry = std::make_unique<Entry>(*this, std::move(key), instance, std::move(release));
    // A destroyed instance whose entry the pool has not dropped yet may have left its address to this one.
    m_Entries[&instance] = entry.get();
    m_Pool->Register(std::move(entry), true);
}

void InstancePool::GiveBack(const Behaviour& instance, std::function<void()> recycle)
{
    const auto found = m_Entries.find(&instance);
    if (found != m_Entries.end() && std::exchange(found->second->inUse, false)) {
        m_Returned.push_back({found->second, std::move(recycle)});
    }
}

void InstancePool::Forget(const Behaviour* instance, const Entry* entry)
{
    if (const auto found = m_Entries.find(instance); found != m_Entries.end() && found->second == entry) {
        m_Entries.erase(found);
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
        m_Pool->Unspawn(*returned.entry);
    }
    returning.clear();
    m_Spare = std::move(returning);
}

} // namespace Vantor
