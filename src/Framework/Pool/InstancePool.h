#pragma once

#include "Engine/Core/Node.h"
#include "Framework/Pool/ObjectPool.h"

namespace Vantor {

// The pooled instances of forms, or of one group of entities, each known by the logic on its root. One that is given
// back is idle from the end of the frame, so that it is never reused while its own code may still be running.
class InstancePool final : public Object {
    class Entry;

public:
    // Kept by the instance: it leads back to the instance's entry without a search. It is empty until the instance is
    // added, and again once the pool drops the entry.
    class Handle {
    public:
        Handle() = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle();

    private:
        friend class InstancePool;
        friend class Entry;

        Entry* m_Entry = nullptr;
    };

    InstancePool(std::string name, PoolSettings settings);

    // An idle instance, or empty.
    Ref<Behaviour> Take(const std::string& key);
    // Adds an instance that is in use, and binds the handle that it keeps. `release` gets its node when the pool drops
    // it.
    void Add(std::string key, Behaviour& instance, std::function<void(Node&)> release, Handle& handle);
    // `recycle` runs just before the instance becomes idle. Nothing happens for an instance that is not in use here.
    void GiveBack(Handle& handle, std::function<void()> recycle);

private:
    struct Returned {
        Entry* entry;
        std::function<void()> recycle;
    };

    void RecycleReturned();

    Ref<ObjectPool<ObjectBase>> m_Pool;
    std::vector<Returned> m_Returned;
    std::vector<Returned> m_Spare;
};

} // namespace Vantor
