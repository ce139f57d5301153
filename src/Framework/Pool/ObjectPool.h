#pragma once

#include "Engine/Core/Object.h"

#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantor {

// When a pool drops its idle entries. Times are unscaled seconds.
struct PoolSettings {
    float autoReleaseInterval = 60; // between two looks for expired entries
    int capacity = 60;              // the most idle entries that outlast a frame
    float expireTime = 60;          // of idleness
    int priority = 0;               // pools of a lower one are emptied first
};

// An entry of an object pool: a name, which others may share, and the thing that it stands for.
class ObjectBase {
public:
    // Without a target the entry is its own.
    explicit ObjectBase(std::string name, const void* target = nullptr);
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase() = default;

    const std::string& Name() const { return m_Name; }
    int SpawnCount() const { return m_SpawnCount; }

protected:
    // The pool drops the entry.
    virtual void Release(bool isShutdown) {}

private:
    friend class ObjectPoolBase;

    std::string m_Name;
    const void* m_Target;
    std::vector<ObjectBase*>* m_Peers = nullptr; // the pool's spawnable entries of this name
    int m_SpawnCount = 0;
    double m_LastUseTime = 0;
    uint64_t m_LastUseOrder = 0;
    bool m_IsLocked = false;
};

// Whether an entry serves one user at a time, or any number at once.
enum class SpawnMode { Single, Multi };

// The part of a pool that does not depend on the class of its entries.
class ObjectPoolBase : public Object {
public:
    ObjectPoolBase(std::string name, SpawnMode mode, PoolSettings settings);

    const std::string& Name() const { return m_Name; }
    const PoolSettings& Settings() const { return m_Settings; }
    size_t Count() const { return m_ByTarget.size(); }

    bool CanSpawn(const std::string& name) const;
    // Counts one use less. Throws for a target that is not in use.
    void Unspawn(const void* target);
    // Forgets an entry whose target has become useless, without its Release.
    void Discard(const void* target);
    // A locked entry is never dropped.
    void SetLocked(const void* target, bool locked);
    void ReleaseAllUnused() { ReleaseIdle(0, std::numeric_limits<double>::infinity()); }

protected:
    ObjectBase& RegisterEntry(std::unique_ptr<ObjectBase> entry, bool spawned);
    ObjectBase* SpawnEntry(const std::string& name);
    void UnspawnEntry(ObjectBase& entry);

private:
    friend class ObjectPoolComponent;

    void Update(float realElapseSeconds);
    void Shutdown();
    ObjectBase& EntryOf(const void* target) const;
    void MarkUsed(ObjectBase& entry);
    // Drops the idle entries last used up to `expiredAt`, and the oldest of those beyond `keep`.
    void ReleaseIdle(int keep, double expiredAt);

    std::string m_Name;
    SpawnMode m_Mode;
    PoolSettings m_Settings;
    std::unordered_map<const void*, std::unique_ptr<ObjectBase>> m_ByTarget;
    // A name's list stays once made, so that an entry reaches it without a search.
    std::unordered_map<std::string, std::vector<ObjectBase*>> m_Spawnable;
    int m_IdleCount = 0;
    uint64_t m_UseCount = 0;
    float m_SinceAutoRelease = 0;
};

// Keeps things that are costly to make, counts their users, and drops them when they have been idle for a while.
template <std::derived_from<ObjectBase> Entry>
class ObjectPool final : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    // Throws if the pool has the entry's target already.
    Entry& Register(std::unique_ptr<Entry> entry, bool spawned)
    {
        return static_cast<Entry&>(RegisterEntry(std::move(entry), spawned));
    }

    // Counts one use more of an entry of that name, which stays until it is unspawned. Null when there is none.
    Entry* Spawn(const std::string& name) { return static_cast<Entry*>(SpawnEntry(name)); }

    // The same as by its target, for an entry of this pool, without looking it up.
    using ObjectPoolBase::Unspawn;
    void Unspawn(Entry& entry) { UnspawnEntry(entry); }
};

} // namespace Vantor
