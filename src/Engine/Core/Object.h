#pragma once

#include "Engine/Core/Error.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vantor {

template <typename T>
class Ref;

namespace Detail {

class TaskState;

// The counters that references compare with. They outlive their object: a slot is reused, never freed.
struct Slot {
    uint64_t life = 0; // rises when the object is destroyed
    uint64_t use = 0;  // rises then too, and whenever a pooled object ends one use
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type, bool wasSet);

} // namespace Detail

// The base of everything that can be the target of a Ref and the owner of tasks, listeners, timers and tweens.
// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Ends one use of a pooled object: the references made so far test false, but for lasting ones.
    // Its tasks and listeners go on.
    void ExpireReferences() { ++m_Slot->use; }

protected:
    // Cancels the tasks that are members of this object, or only its routines.
    void CancelTasks(bool routinesOnly = false);

private:
    template <typename>
    friend class Ref;
    friend class Detail::TaskState;
    friend class Scene;

    // From here on no reference reaches the object and none of its tasks resumes.
    void EndLife();

    Detail::Slot* m_Slot;
    std::vector<Detail::TaskState*> m_Tasks;
};

// A weak handle. It tests false when it is empty or its target is gone, and using it then throws.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target, &Detail::Slot::use); }
    Ref(T& target) : Ref(&target) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Counter(other.m_Counter), m_Expected(other.m_Expected)
    {}

    // A reference that lasts for all uses of a pooled target, as those between the parts of one template do.
    static Ref Lasting(T* target)
    {
        Ref ref;
        ref.Bind(target, &Detail::Slot::life);
        return ref;
    }

    // The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return m_Counter && *m_Counter == m_Expected ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        T* target = Get();
        if (!target) [[unlikely]] {
            Detail::ThrowDeadReference(typeid(T*), m_Counter != nullptr);
        }
        return target;
    }

    // The same target as a U; empty if it is none.
    template <typename U>
    Ref<U> As() const
    {
        Ref<U> ref;
        if ((ref.m_Target = dynamic_cast<U*>(Get()))) {
            ref.m_Counter = m_Counter;
            ref.m_Expected = m_Expected;
        }
        return ref;
    }

    // References that test false equal each other and nullptr.
    template <typename U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename>
    friend class Ref;

    void Bind(T* target, uint64_t Detail::Slot::* counter)
    {
        if (target) {
            m_Target = target;
            m_Counter = &(static_cast<const Object*>(target)->m_Slot->*counter);
            m_Expected = *m_Counter;
        }
    }

    T* m_Target = nullptr;
    const uint64_t* m_Counter = nullptr;
    uint64_t m_Expected = 0;
};

// Wraps a callback so that it does nothing once `owner` is destroyed.
template <typename Callback>
auto WhileAlive(const Object* owner, Callback callback)
{
    return [alive = Ref<const Object>::Lasting(owner), callback = std::move(callback)](auto&&... args) mutable {
        if (alive) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace Vantor
