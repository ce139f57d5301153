/*
 * Checks the order in which events reach their handlers, and how event records are reused. Fire
 * queues an event for the next step, while FireNow delivers within the call. Listeners note their
 * calls in a trace, and code hooked into a noted step runs in the middle of a delivery, which is
 * how the tests change subscriptions or fail there.
 */
#include "Support/FrameworkTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

struct CountEventArgs : GameEvent<CountEventArgs> {
    int ItemId = 0;
    double Count = 0;
};

// Unlike CountEventArgs, this kind is emptied when it is given back, so that a pooled record does
// not keep the shared object alive.
struct ListEventArgs : ClearedGameEvent<ListEventArgs> {
    std::shared_ptr<int> Shared;
};

struct Listener : Object {
    explicit Listener(std::string name) : name(std::move(name)) {}

    void OnCount(const CountEventArgs& e) { Trace::Note(fmt::format("{} {}", name, e.ItemId)); }
    void OnAny(const GameEventArgs& e) { Trace::Note(e.As<ListEventArgs>() ? "list" : "other"); }

    std::string name;
};

struct EventTest : FrameworkTest {
    Trace trace;
    Listener a{"a"}, b{"b"}, c{"c"};
};

TEST_F(EventTest, DeliversInOrderAndNeverNested)
{
    m_Events.Subscribe(&a, &Listener::OnCount);
    m_Events.Subscribe(&b, &Listener::OnCount);
    // A second subscription of the same handler changes nothing: "a" is noted once per event.
    m_Events.Subscribe(&a, &Listener::OnCount);
    // Fired during a delivery, event 3 waits for the following step, so handlers are not entered
    // again from within.
    Trace::During("a 1", [&] { m_Events.Fire(CountEventArgs::Create(3)); });
    m_Events.Fire(CountEventArgs::Create(1, 5));
    m_Events.Fire(CountEventArgs::Create(2, 5));
    // Overtakes the two events already queued.
    m_Events.FireNow(CountEventArgs::Create(9));
    EXPECT_EQ(Trace::Take(), "a 9, b 9");
    Step();
    EXPECT_EQ(Trace::Take(), "a 1, b 1, a 2, b 2");
    Step();
    EXPECT_EQ(Trace::Take(), "a 3, b 3");
}

TEST_F(EventTest, HandlersMayChangeTheListAndFailDuringADelivery)
{
    auto doomed = std::make_unique<Listener>("doomed");
    for (Listener* listener : {&a, &b, doomed.get()}) {
        m_Events.Subscribe(listener, &Listener::OnCount);
    }
    // After this handler, b and the destroyed listener get nothing, not even the event under way.
    // The new c gets only the next one. The error is logged and does not hold up event 2.
    Trace::During("a 1", [&] {
        m_Events.Unsubscribe(&a, &Listener::OnCount);
        m_Events.UnsubscribeAll(&b);
        m_Events.Subscribe(&c, &Listener::OnCount);
        doomed.reset();
        throw Error("broken handler");
    });
    m_Events.Fire(CountEventArgs::Create(1));
    m_Events.Fire(CountEventArgs::Create(2));
    Step();
    EXPECT_EQ(Trace::Take(), "a 1, c 2");
    EXPECT_FALSE(m_Events.Check(&a, &Listener::OnCount));

    // Removing what is not subscribed is logged as an error and does not throw.
    m_Events.Unsubscribe(&a, &Listener::OnCount);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("broken handler"), testing::HasSubstr("not subscribed")));
}

TEST_F(EventTest, OneHandlerServesSeveralKinds)
{
    m_Events.Subscribe<CountEventArgs, ListEventArgs>(&a, &Listener::OnAny);
    m_Events.FireNow(ListEventArgs::Create());
    m_Events.FireNow(CountEventArgs::Create());
    m_Events.Unsubscribe<CountEventArgs, ListEventArgs>(&a, &Listener::OnAny);
    m_Events.FireNow(ListEventArgs::Create());
    EXPECT_EQ(Trace::Take(), "list, other");
}

TEST_F(EventTest, RecordsAreClearedAndReusedButNeverWhileHeld)
{
    const auto shared = std::make_shared<int>();
    m_Events.FireNow(ListEventArgs::Create(shared));
    // Only the test's own pointer is left, so the record let go of its copy after the delivery.
    EXPECT_EQ(shared.use_count(), 1);

    m_Events.FireNow(CountEventArgs::Create(7, 8));
    auto held = ReferencePool::Acquire<CountEventArgs>();
    // The pool returned the record just delivered, with its old value: this kind is not emptied on
    // release.
    EXPECT_EQ(held->ItemId, 7);
    // The test still holds the record, so releasing it, even twice, must not let the pool give it
    // to someone else.
    ReferencePool::Release(held);
    ReferencePool::Release(held);
    EXPECT_NE(ReferencePool::Acquire<CountEventArgs>(), held);

    // Moved in, nobody else holds the record and it can be reused. Create must then reset the
    // Count that is not passed, or the 8 from before could show up.
    ReferencePool::Release(std::move(held));
    EXPECT_EQ(CountEventArgs::Create(1)->Count, 0);
}

} // namespace
} // namespace Vantor
