#include "Framework/Pool/ObjectPool.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <utility>

namespace Vantor {

ObjectBase::ObjectBase(std::string name, const void* target) : m_Name(std::move(name)), m_Target(target ? target : this)
{}

ObjectPoolBase::ObjectPoolBase(std::string name, SpawnMode mode, PoolSettings settings)
    : m_Name(std::move(name)), m_Mode(mode), m_Settings(settings)
{}

bool ObjectPoolBase::CanSpawn(const std::string& name) const
{
    const auto found = m_Spawnable.find(name);
    return found != m_Spawnable.end() && !found->second.empty();
}

void ObjectPoolBase::Unspawn(const void* target)
{
    UnspawnEntry(EntryOf(target));
}

void ObjectPoolBase::UnspawnEntry(ObjectBase& entry)
{
    if (entry.m_SpawnCount == 0) {
        throw InvalidArgumentError("\"" + entry.Name() + "\" of the pool \"" + m_Name + "\" is not in use");
    }
    MarkUsed(entry);
    if (--entry.m_SpawnCount == 0) {
        ++m_IdleCount;
    }
    if (m_Mode == SpawnMode::Single) {
        entry.m_Peers->push_back(&entry);
    }
}

void ObjectPoolBase::Discard(const void* target)
{
    const ObjectBase& entry = EntryOf(target);
    if (entry.m_SpawnCount == 0) {
        --m_IdleCount;
    }
    std::erase(*entry.m_Peers, &entry);
    m_ByTarget.erase(target);
}

void ObjectPoolBase::SetLocked(const void* target, bool locked)
{
    EntryOf(target).m_IsLocked = locked;
}

ObjectBase& ObjectPoolBase::RegisterEntry(std::unique_ptr<ObjectBase> added, bool spawned)
{
    ObjectBase& entry = *added;
    if (!m_ByTarget.try_emplace(entry.m_Target, std::move(added)).second) {
        throw DuplicateKeyError("The pool \"" + m_Name + "\" has the target of \"" + entry.Name() + "\" already");
    }
    MarkUsed(entry);
    ++(spawned ? entry.m_SpawnCount : m_IdleCount);
    entry.m_Peers = &m_Spawnable[entry.Name()];
    if (!spawned || m_Mode == SpawnMode::Multi) {
        entry.m_Peers->push_back(&entry);
    }
    return entry;
}

ObjectBase* ObjectPoolBase::SpawnEntry(const std::string& name)
{
    if (!CanSpawn(name)) {
        return nullptr;
    }
    // The one used last, so that a surplus can expire.
    std::vector<ObjectBase*>& spawnable = m_Spawnable[name];
    ObjectBase* entry = spawnable.back();
    if (m_Mode == SpawnMode::Single) {
        spawnable.pop_back();
    }
    if (entry->m_SpawnCount++ == 0) {
        --m_IdleCount;
    }
    return entry;
}

void ObjectPoolBase::Update(float realElapseSeconds)
{
    m_SinceAutoRelease += realElapseSeconds;
    if (m_SinceAutoRelease >= m_Settings.autoReleaseInterval || m_IdleCount > m_Settings.capacity) {
        m_SinceAutoRelease = 0;
        ReleaseIdle(m_Settings.capacity, Time::UnscaledNow() - m_Settings.expireTime);
    }
}

void ObjectPoolBase::Shutdown()
{
    m_Spawnable.clear();
    m_IdleCount = 0;
    for (const auto& [target, entry] : std::exchange(m_ByTarget, {})) {
        Guarded([&] { entry->Release(true); });
    }
}

ObjectBase& ObjectPoolBase::EntryOf(const void* target) const
{
    const auto found = m_ByTarget.find(target);
    if (found == m_ByTarget.end()) {
        throw MissingKeyError("The pool \"" + m_Name + "\" has no such target");
    }
    return *found->second;
}

void ObjectPoolBase::MarkUsed(ObjectBase& entry)
{
    entry.m_LastUseTime = Time::UnscaledNow();
    entry.m_LastUseOrder = ++m_UseCount;
}

void ObjectPoolBase::ReleaseIdle(int keep, double expiredAt)
{
    std::vector<const ObjectBase*> candidates;
    for (const auto& [target, entry] : m_ByTarget) {
        if (entry->m_SpawnCount == 0 && !entry->m_IsLocked) {
            candidates.push_back(entry.get());
        }
    }
    std::ranges::sort(candidates, {}, &ObjectBase::m_LastUseOrder);

    // All are taken out before the first is told, as that may use the pool.
    std::vector<std::unique_ptr<ObjectBase>> dropped;
    for (const ObjectBase* entry : candidates) {
        if (m_IdleCount > keep || entry->m_LastUseTime <= expiredAt) {
            dropped.push_back(std::move(m_ByTarget.extract(entry->m_Target).mapped()));
            --m_IdleCount;
        }
    }
    for (auto& [name, entries] : m_Spawnable) {
        std::erase_if(entries, [this](const ObjectBase* entry) { return !m_ByTarget.contains(entry->m_Target); });
    }
    for (const auto& entry : dropped) {
        Guarded([&] { entry->Release(false); });
    }
}

} // namespace Vantor
