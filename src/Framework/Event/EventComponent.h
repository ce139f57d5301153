#pragma once

#include "Engine/Core/Signal.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Event/GameEvent.h"

#include <unordered_map>

namespace Vantor {

// The deferred event pool.
//
//     events.Subscribe(this, &Cell::OnCountChange);  // void OnCountChange(const ItemCountChangeEventArgs&)
//     events.Subscribe<WearEventArgs, SellEventArgs>(this, &Cell::Redraw);  // takes nothing, or const GameEventArgs&
//     events.Fire(ItemCountChangeEventArgs::Create(id, before, after));
//
// Handlers run in the order of subscription, each as an error boundary, and end with their owner. One added during a
// delivery misses that record; one removed is not called. A handler keeps no reference to the record.
class EventComponent final : public FrameworkComponent {
public:
    // Subscribing a member function that is subscribed already changes nothing.
    template <typename Owner, typename Class, EventRecord Record>
    void Subscribe(Owner* owner, void (Class::*handler)(const Record&))
    {
        SubscribeTo<Record>(owner, handler);
    }

    // The handler may also be a lambda, which only UnsubscribeAll or the owner's end removes.
    template <EventRecord First, EventRecord... Others, typename Owner, typename Handler>
    void Subscribe(Owner* owner, Handler handler)
    {
        (SubscribeTo<First>(owner, handler), ..., SubscribeTo<Others>(owner, handler));
    }

    // Removing a handler that is not subscribed is a logged error: ask Check where that can happen.
    template <typename Class, EventRecord Record>
    void Unsubscribe(const Object* owner, void (Class::*handler)(const Record&))
    {
        UnsubscribeFrom<Record>(owner, handler);
    }

    template <EventRecord First, EventRecord... Others, typename Handler>
    void Unsubscribe(const Object* owner, Handler handler)
    {
        (UnsubscribeFrom<First>(owner, handler), ..., UnsubscribeFrom<Others>(owner, handler));
    }

    // Removes every handler of `owner`, if it has any.
    void UnsubscribeAll(const Object* owner);

    template <typename Class, EventRecord Record>
    bool Check(const Object* owner, void (Class::*handler)(const Record&))
    {
        return Handlers<Record>().Contains(owner, handler);
    }

    template <EventRecord Record, typename Handler>
    bool Check(const Object* owner, Handler handler)
    {
        return Handlers<Record>().Contains(owner, handler);
    }

    // The number of handlers of one kind of record.
    template <EventRecord Record>
    size_t Count()
    {
        return Handlers<Record>().Count();
    }

    // Queues the record for the pool's next update. One fired by a handler waits for the update after.
    template <EventRecord Record>
    void Fire(std::shared_ptr<Record> record)
    {
        m_Queue.push_back({std::move(record), [](EventComponent& pool, std::shared_ptr<void> queued) {
                               pool.FireNow(std::static_pointer_cast<Record>(std::move(queued)));
                           }});
    }

    // Delivers the record before returning.
    template <EventRecord Record>
    void FireNow(std::shared_ptr<Record> record)
    {
        if (!record) {
            throw InvalidArgumentError("There is no " + TypeName(typeid(Record)) + " to fire");
        }
        Handlers<Record>().CallGuarded(*record);
        ReferencePool::Release(std::move(record));
    }

    size_t QueuedCount() const { return m_Queue.size(); }

private:
    struct Channel {
        virtual ~Channel() = default;
        virtual void RemoveAll(const Object* owner) = 0;
    };

    template <typename Record>
    struct ChannelOf final : Channel {
        void RemoveAll(const Object* owner) override { handlers.RemoveAll(owner); }
        Signal<const Record&> handlers;
    };

    struct Queued {
        std::shared_ptr<void> record;
        void (*deliver)(EventComponent&, std::shared_ptr<void>);
    };

    ComponentStage Stage() const override { return ComponentStage::Events; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    static void ReportNotSubscribed(const Object* owner, const std::type_info& record);

    template <typename Record>
    Signal<const Record&>& Handlers()
    {
        std::unique_ptr<Channel>& channel = m_Channels[Record::EventId()];
        if (!channel) {
            channel.reset(new ChannelOf<Record>());
        }
        return static_cast<ChannelOf<Record>&>(*channel).handlers;
    }

    template <typename Record, typename Owner, typename Handler>
    void SubscribeTo(Owner* owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if (Handlers<Record>().Contains(owner, handler)) {
                return;
            }
        }
        Handlers<Record>().Add(owner, handler);
    }

    template <typename Record, typename Handler>
    void UnsubscribeFrom(const Object* owner, Handler handler)
    {
        if (!Handlers<Record>().Remove(owner, handler)) {
            ReportNotSubscribed(owner, typeid(Record));
        }
    }

    std::unordered_map<int, std::unique_ptr<Channel>> m_Channels;
    std::vector<Queued> m_Queue;
    std::vector<Queued> m_Spare;
};

} // namespace Vantor
