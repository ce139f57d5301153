#pragma once

#include "Engine/Core/Node.h"
#include "Framework/Pool/ObjectPool.h"

namespace Vantor {

// The pooled instances of forms, or of one group of entities, each known by the logic on its root. One that is given
// back is idle from the end of the frame, so that it is never reused while its own code may still be running.
class InstancePool final : public Object {
public:
    InstancePool(std::string name, PoolSettings settings);

    // An idle instance, or empty.
    Ref<Behaviour> Take(const std::string& key);
    // Adds an instance that is in use. `release` gets its node when the pool drops it.
    void Add(std::string key, Behaviour& instance, std::function<void(Node&)> release);
    // `recycle` runs just before the instance becomes idle.
    void GiveBack(const Behaviour& instance, std::function<void()> recycle);

private:
    class Entry;
    struct Returned {
        Entry* entry;
        std::function<void()> recycle;
    };

    void RecycleReturned();
    // Called as the pool drops an entry.
    void Forget(const Behaviour* instance, const Entry* entry);

    Ref<ObjectPool<ObjectBase>> m_Pool;
    // Every entry that the pool holds, in use or idle, so that a round of use adds and removes no map entries.
    std::unordered_map<const Behaviour*, Entry*> m_Entries;
    std::vector<Returned> m_Returned;
    std::vector<Returned> m_Spare;
};

} // namespace Vantor
