#pragma once

#include "Engine/Core/Object.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vantor {

// Names one listener of a Signal; 0 names none.
using ListenerId = uint64_t;

namespace Detail {

// The bits of a pointer to a member function; all zero for any other callable.
using MethodKey = std::array<uintptr_t, 2>;

// The part of a Signal that does not depend on its arguments.
class ListenerList {
public:
    using Invoke = void (*)(void* callback, void* arguments);

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    ListenerId Add(const Object* owner, MethodKey method, std::shared_ptr<void> callback);
    bool Contains(const Object* owner, MethodKey method) const;
    bool Remove(const Object* owner, MethodKey method);
    bool Remove(ListenerId id);
    void RemoveAll(const Object* owner);
    void Clear();
    size_t Count() const;
    // Inline, since most lists that are called have never had a listener.
    void Call(Invoke invoke, void* arguments, bool guardEach) const
    {
        if (m_State) {
            CallEach(invoke, arguments, guardEach);
        }
    }

private:
    void CallEach(Invoke invoke, void* arguments, bool guardEach) const;

    struct State;
    std::shared_ptr<State> m_State; // shared with the calls under way, which may outlive the list
};

} // namespace Detail

// A list of listeners, called in the order added. A listener ends with its owner; one without an owner (null) stays.
// A listener may change the list or destroy it: one added during a call misses that call, one removed is not called.
template <typename... Args>
class Signal {
public:
    // Adds a member function of `owner`, or any callable. It takes the signal's arguments, or none.
    template <typename Owner, typename Callback>
    ListenerId Add(Owner owner, Callback callback)
    {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return m_Listeners.Add(owner, KeyOf(callback), Wrap(std::bind_front(callback, owner)));
        } else {
            return m_Listeners.Add(owner, {}, Wrap(std::move(callback)));
        }
    }

    template <typename Method>
    bool Contains(const Object* owner, Method method) const
    {
        return m_Listeners.Contains(owner, KeyOf(method));
    }

    // Removes that member function of `owner`, once. False if it was not listening.
    template <typename Method>
    bool Remove(const Object* owner, Method method)
    {
        return m_Listeners.Remove(owner, KeyOf(method));
    }

    bool Remove(ListenerId id) { return m_Listeners.Remove(id); }
    void RemoveAll(const Object* owner) { m_Listeners.RemoveAll(owner); }
    void Clear() { m_Listeners.Clear(); }
    size_t Count() const { return m_Listeners.Count(); }

    // Calls the listeners. An error ends the call and reaches the caller.
    void operator()(Args... args) const { Call(false, args...); }

    // Calls the listeners. An error is logged and ends only the listener that raised it.
    void CallGuarded(Args... args) const { Call(true, args...); }

private:
    using Function = std::function<void(Args...)>;

    template <typename Method>
        requires std::is_member_function_pointer_v<Method>
    static Detail::MethodKey KeyOf(Method method)
    {
        return std::bit_cast<Detail::MethodKey>(method);
    }

    template <typename Callback>
    static std::shared_ptr<void> Wrap(Callback callback)
    {
        if constexpr (std::is_invocable_v<Callback&, Args...>) {
            return std::make_shared<Function>(std::move(callback));
        } else {
            return std::make_shared<Function>([callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }

    void Call(bool guardEach, Args&... args) const
    {
        auto call = [&](void* callback) { (*static_cast<Function*>(callback))(args...); };
        m_Listeners.Call([](void* callback, void* context) { (*static_cast<decltype(call)*>(context))(callback); },
                         &call, guardEach);
    }

    Detail::ListenerList m_Listeners;
};

} // namespace Vantor
