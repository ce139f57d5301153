#include "Engine/Core/Time.h"
#include "HotfixFramework.Runtime/Dispatcher/MainThreadDispatcherComponent.h"
#include "Support/GameEntryTest.h"
#include "Support/Trace.h"

#include <thread>

namespace Vantor {
namespace {

struct TimerTest : GameEntryTest {
    static std::function<void()> Noting(std::string name)
    {
        return [name] { Trace::Note(name); };
    }

    // What runs in that time.
    std::string During(Seconds time)
    {
        Advance(time);
        return Trace::Take();
    }

    Trace trace;
    TimerComponent& timers = GameEntry::Timer();
};

TEST_F(TimerTest, DueTimersRunInOrderAndMayChangeEachOther)
{
    Time::SetScale(0);
    auto owner = std::make_unique<Object>();
    timers.AddOnceTimer(nullptr, 15ms, Noting("late"));
    timers.AddOnceTimer(nullptr, 10ms, Noting("first"));
    const int cancelled = timers.AddOnceTimer(nullptr, 10ms, Noting("cancelled"));
    const int moved = timers.AddOnceTimer(nullptr, 10ms, Noting("moved"));
    timers.AddOnceTimer(owner.get(), 10ms, Noting("orphan"));
    timers.AddOnceTimer(nullptr, 10ms, Noting("second"));
    Trace::During("first", [&] {
        timers.CancelTimer(cancelled);
        timers.ChangeTime(moved, 1ms);
        timers.AddOnceTimer(nullptr, 0ms, Noting("added"));
        owner.reset();
        throw Error("broken callback");
    });
    EXPECT_EQ(During(kFrame), "first, second, late");
    EXPECT_EQ(During(kFrame), "moved, added");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(TimerTest, RepeatsUntilItsCountOrItsOwnCancellation)
{
    const int thrice = timers.AddRepeatedTimer(nullptr, 1s, 3, Noting("a"), {}, true);
    const int endless = timers.AddRepeatedTimer(nullptr, 1500ms, TimerComponent::kEndless, Noting("b"));
    EXPECT_EQ(During(5s), "a, a, b, a, b, b");
    EXPECT_FALSE(timers.IsExistTimer(thrice));
    Trace::During("b", [&] { timers.CancelTimer(endless); });
    EXPECT_EQ(During(5s), "b");
}

TEST_F(TimerTest, PausingAndChangingKeepWhatIsLeft)
{
    int64_t left = 0;
    const int id =
        timers.AddRepeatedTimer(nullptr, 1s, TimerComponent::kEndless, Noting("tick"), [&](int64_t ms) { left = ms; });
    Advance(400ms);
    timers.PauseTimer(id);
    EXPECT_EQ(During(5s), "");
    EXPECT_EQ(left, 600);
    timers.ResumeTimer(id);
    timers.ChangeTime(id, 500ms, false);
    EXPECT_EQ(During(1100ms), "tick");
    Step();
    EXPECT_EQ(left, 980);
    timers.ChangeTime(id, 500ms, true);
    EXPECT_EQ(During(3s), "tick, tick");
    EXPECT_EQ(left, 1480);
}

TEST_F(TimerTest, AWaitRunsOutOrIsCancelled)
{
    const TimerCancellationToken token;
    token.Cancel();
    EXPECT_TRUE(timers.OnceTimerAsync(0ms, token).Result());
    const Task<bool> brief = timers.OnceTimerAsync(100ms, token), lengthy = timers.OnceTimerAsync(5s, token);
    token.CancelAfter(1s);
    Advance(1s);
    EXPECT_TRUE(brief.Result());
    EXPECT_FALSE(lengthy.Result());
    EXPECT_THROW(timers.FrameAsync(token).Result(), InvalidArgumentError);
}

TEST_F(TimerTest, TheDispatcherRunsTheWorkOfOtherThreadsInOrder)
{
    auto& dispatcher = MainThreadDispatcherComponent::Instance();
    Task<> failing;
    std::thread([&] {
        dispatcher.Enqueue(Noting("a"));
        failing = dispatcher.EnqueueAsync([] { throw FormatError("handed back"); });
        dispatcher.Enqueue(Noting("b"));
        dispatcher.Enqueue(Noting("c"));
    }).join();
    Trace::During("a", [&] { dispatcher.Enqueue(Noting("d")); });
    Trace::During("b", [] { throw Error("logged"); });
    EXPECT_EQ(During(kFrame), "a, b");
    EXPECT_EQ(During(kFrame), "c, d");
    EXPECT_THROW(failing.Result(), FormatError);
    EXPECT_EQ(TakeErrors().size(), 1);
}

} // namespace
} // namespace Vantor
