/*
 * Keeps the listeners of a Signal without knowing its argument types; callbacks are stored as
 * untyped pointers and run through the Invoke function that the caller passes. Removing a listener
 * only marks it, and Compact drops marked and ownerless-by-death ones once no call is under way. A
 * call holds the shared state itself, so a listener may change the list or destroy it in the
 * middle of a walk.
 */
#include "Engine/Core/Signal.h"

#include <algorithm>

namespace Vantor::Detail {

struct ListenerList::State {
    struct Listener {
        ListenerId id;
        Ref<const Object> owner;
        bool hasOwner;
        MethodKey method;
        std::shared_ptr<void> callback;
        bool removed = false;

        // An empty reference and a dead one both test false, so hasOwner tells a listener that
        // never had an owner from one whose owner is gone.
        bool IsLive() const { return !removed && (!hasOwner || owner); }
        bool Is(const Object* who, MethodKey what) const { return IsLive() && owner == who && method == what; }
    };

    std::vector<Listener> listeners;
    // Calls can nest: at 2, the end of the inner call leaves 1, and the list stays as it is until
    // the outer one ends.
    int callsUnderWay = 0;

    // Ended listeners keep their place while the list is being walked.
    void Compact()
    {
        if (callsUnderWay > 0) {
            return;
        }
        // Their captures are destroyed last, as that may run code which changes the list.
        std::vector<std::shared_ptr<void>> ended;
        for (Listener& listener : listeners) {
            if (!listener.IsLive()) {
                ended.push_back(std::move(listener.callback));
            }
        }
        // Moving a callback out left it null, which is the mark that is tested here.
        std::erase_if(listeners, [](const Listener& listener) { return !listener.callback; });
    }

    template <typename Matches>
    bool Remove(Matches matches, bool all)
    {
        bool found = false;
        for (Listener& listener : listeners) {
            // Checking for life first matters for a null owner: a dead owner also compares equal
            // to null, but its listener is not matched.
            if ((all || !found) && listener.IsLive() && matches(listener)) {
                listener.removed = found = true;
            }
        }
        Compact();
        return found;
    }
};

ListenerId ListenerList::Add(const Object* owner, MethodKey method, std::shared_ptr<void> callback)
{
    // One count serves all lists, so an id from one signal matches nothing in another. The first
    // id is 1, which leaves 0 to name none.
    static ListenerId lastId = 0;
    if (!m_State) {
        m_State = std::make_shared<State>();
    }
    // Dropping dead listeners before growing keeps a list that is never called from growing for ever.
    if (m_State->listeners.size() == m_State->listeners.capacity()) {
        m_State->Compact();
    }
    m_State->listeners.push_back(
        {++lastId, Ref<const Object>::Lasting(owner), owner != nullptr, method, std::move(callback)});
    return lastId;
}

bool ListenerList::Contains(const Object* owner, MethodKey method) const
{
    return m_State && std::ranges::any_of(m_State->listeners, [&](const auto& it) { return it.Is(owner, method); });
}

bool ListenerList::Remove(const Object* owner, MethodKey method)
{
    return m_State && m_State->Remove([&](const auto& it) { return it.Is(owner, method); }, false);
}

bool ListenerList::Remove(ListenerId id)
{
    return m_State && m_State->Remove([&](const auto& it) { return it.id == id; }, false);
}

void ListenerList::RemoveAll(const Object* owner)
{
    if (m_State) {
        m_State->Remove([&](const auto& it) { return it.owner == owner; }, true);
    }
}

void ListenerList::Clear()
{
    if (m_State) {
        m_State->Remove([](const auto&) { return true; }, true);
    }
}

size_t ListenerList::Count() const
{
    return m_State ? std::ranges::count_if(m_State->listeners, &State::Listener::IsLive) : 0;
}

void ListenerList::CallEach(Invoke invoke, void* arguments, bool guardEach) const
{
    // A destructor does this so that the count also drops when a listener throws. The state is
    // released only after its body, so Compact still has a list to work on.
    struct Walk {
        std::shared_ptr<State> state;
        ~Walk()
        {
            --state->callsUnderWay;
            state->Compact();
        }
    } walk{m_State};
    State& state = *walk.state;
    ++state.callsUnderWay;

    // Goes by index, since a listener may add others and make the vector reallocate. The count is
    // fixed at the start, which is why new ones miss this call.
    for (size_t i = 0, count = state.listeners.size(); i < count; ++i) {
        if (!state.listeners[i].IsLive()) {
            continue;
        }
        const auto call = [&] { invoke(state.listeners[i].callback.get(), arguments); };
        guardEach ? void(Guarded(call)) : call();
    }
}

} // namespace Vantor::Detail
