#include "Framework/Pool/InstancePool.h"

#include "Engine/Core/Application.h"
#include "Framework/Pool/ObjectPoolComponent.h"

#include <utility>

namespace Vantor {

class InstancePool::Entry final : public ObjectBase {
public:
    Entry(const InstancePool& owner, std::string key, Behaviour& instance, std::function<void(Node&)> release,
          Handle& handle)
        : ObjectBase(std::move(key)),
          m_Owner(&owner),
          m_Instance(Ref<Behaviour>::Lasting(&instance)),
          m_Release(std::move(release))
    {
        Bind(handle);
    }

    ~Entry() override { Unbind(); }

    // Null if somebody else has destroyed it.
    Behaviour* Instance() const
    {
        return m_Instance && !m_Instance->GetNode().IsDestroyed() ? m_Instance.Get() : nullptr;
    }

    const InstancePool* Owner() const { return m_Owner; }

    // The handle and the entry know each other, and each lets go of the other as it ends.
    void Bind(Handle& handle)
    {
        if (handle.m_Entry) {
            handle.m_Entry->Unbind();
        }
        Unbind();
        handle.m_Entry = this;
        m_Handle = &handle;
    }

    void Unbind()
    {
        if (m_Handle) {
            m_Handle->m_Entry = nullptr;
            m_Handle = nullptr;
        }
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

    const InstancePool* m_Owner;
    Ref<Behaviour> m_Instance;
    std::function<void(Node&)> m_Release;
    Handle* m_Handle = nullptr;
};

InstancePool::Handle::~Handle()
{
    if (m_Entry) {
        m_Entry->Unbind();
    }
}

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

void InstancePool::Add(std::string key, Behaviour& instance, std::function<void(Node&)> release, Handle& handle)
{
    m_Pool->Register(std::make_unique<Entry>(*this, std::move(key), instance, std::move(release), handle), true);
}

void InstancePool::GiveBack(Handle& handle, std::function<void()> recycle)
{
    Entry* entry = handle.m_Entry;
    if (entry && entry->Owner() == this && std::exchange(entry->inUse, false)) {
        m_Returned.push_back({entry, std::move(recycle)});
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
