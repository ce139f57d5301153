/*
 * Exercises coroutine tasks: when they resume, what ends them and where their errors go. Small
 * coroutines wrap a wait, a result or a failure; the tests start them, move frames on with Step or
 * Advance, and read the task's status. A coroutine runs inside the call up to its first unfinished
 * wait, so whatever is checked before a Step has happened without a frame.
 */
#include "Engine/Core/Task.h"

#include "Engine/Core/Node.h"
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

struct Worker final : Behaviour {
    Task<> Count(int* ticks, std::shared_ptr<int> local = nullptr)
    {
        // The count rises only after a wait is over, so starting the task leaves it at 0. The
        // coroutine keeps its own copy of local, whose use count shows when the coroutine is
        // freed.
        for (;; ++*ticks) {
            co_await NextFrame();
        }
    }

    Task<> WaitForFlag()
    {
        co_await WaitUntil([this] { return flag; });
    }

    bool flag = false;
};

Task<> Await(Wait wait)
{
    co_await wait;
}

Task<int> Double(Task<int> input)
{
    co_return 2 * co_await input;
}

Task<TaskStatus> Outcome(Task<> task)
{
    // Settled turns an error or a cancellation into a status, so this task itself succeeds where a
    // plain co_await would pass the failure on.
    co_return co_await Settled(task);
}

Task<> FailAfter(int frames, std::string message)
{
    co_await DelayFrames(frames);
    throw Error(message);
}

// A coroutine can outlive the statement that calls it, so reference and view parameters count as
// dangling. The leading const Worker& of the last case is accepted, as is a string held by value.
static_assert(!Detail::kCannotDangle<const std::string&> && !Detail::kCannotDangle<Worker&, std::string_view> &&
              !Detail::kCannotDangle<int, int&> && Detail::kCannotDangle<const Worker&, std::string>);

TEST_F(TaskTest, ResumesInsideTheCompletionAndIgnoresASecondOne)
{
    const TaskSource<int> source;
    const Task<int> first = Double(source.GetTask());
    const Task<int> second = Double(source.GetTask());
    EXPECT_TRUE(first.IsPending());
    source.SetResult(4);
    // Both waiters already ran inside the first SetResult, giving 2 * 4 = 8; had the 5 counted,
    // they would hold 10.
    source.SetResult(5);
    EXPECT_EQ(first.Result(), 8);
    EXPECT_EQ(second.Result(), 8);
    EXPECT_EQ(Double(source.GetTask()).Result(), 8) << "a finished task does not yield";
}

TEST_F(TaskTest, AnAbandonedSourceCancelsItsWaiters)
{
    // The temporary source dies at the end of this statement, and the cancellation passes through
    // both nested tasks.
    const Task<int> waiter = Double(Double(TaskSource<int>().GetTask()));
    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, EndsWithItsOwnerButNotWithItsActivity)
{
    auto& worker = Node::Create("worker").Add<Worker>();
    int ticks = 0;
    const auto local = std::make_shared<int>();
    const auto outcome = Outcome(worker.Count(&ticks, local));
    worker.WaitForFlag();

    worker.SetActive(false);
    worker.ExpireReferences();
    Step(2);
    EXPECT_EQ(ticks, 2);

    worker.GetNode().Destroy();
    Step(3);
    // One more tick comes after Destroy and then no more, though three frames pass.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(local.use_count(), 1);
    EXPECT_EQ(outcome.Result(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, AnOwnerDeletedByItsOwnTaskEndsItAtTheNextWait)
{
    struct Suicidal final : Object {
        Task<> Run(std::unique_ptr<Suicidal>* holder, bool* wentOn)
        {
            co_await NextFrame();
            // This deletes the object whose member function is running. The coroutine's parameters
            // live in its own frame, so only the object's members are out of reach afterwards.
            holder->reset();
            co_await NextFrame();
            *wentOn = true;
        }
    };
    auto holder = std::make_unique<Suicidal>();
    bool wentOn = false;
    const Task<> task = holder->Run(&holder, &wentOn);
    Step(3);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, RoutinesEndWithTheActivityOfTheirNode)
{
    Node& parent = Node::Create("parent");
    auto& worker = Node::Create("worker", parent).Add<Worker>();
    int calls = 0;
    worker.Repeat(100ms, [&] { ++calls; });
    Advance(200ms);
    // The calls fall at 0, 100 and 200 ms, as the first one does not wait for the interval.
    EXPECT_EQ(calls, 3);

    parent.SetActive(false);
    // A routine started under an inactive parent is over at once, and activating the parent does
    // not revive it.
    const Routine late = worker.Repeat(100ms, [] {});
    parent.SetActive(true);
    Advance(1s);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(late.IsPending());
}

TEST_F(TaskTest, DelaysFollowTheirClocks)
{
    Time::SetScale(2);
    const Task<> instant = Await(Delay(0ms));
    const Task<> scaled = Await(Delay(200ms));
    const Task<> unscaled = Await(DelayUnscaled(200ms));
    const auto frameWhenOver = [&](const Task<>& task) {
        EXPECT_TRUE(StepUntil([&] { return !task.IsPending(); }));
        return Time::FrameCount();
    };
    // The frame count runs on through these three checks, so they must go from the shortest wait
    // to the longest. At scale 2 the scaled 200 ms take half as many frames as the unscaled ones,
    // and a delay of 0 still takes one.
    EXPECT_EQ(frameWhenOver(instant), 1);
    EXPECT_EQ(frameWhenOver(scaled), 5);
    EXPECT_EQ(frameWhenOver(unscaled), 10);
}

TEST_F(TaskTest, ATokenCancelsAtTheNextPollAndSilently)
{
    CancellationSource source;
    const Task<> task = Await(Delay(1s, source.Token()));
    // Renew cancels the token handed out before it, while the one taken afterwards stays valid.
    source.Renew();
    const Task<> later = Await(Delay(1s, source.Token()));
    EXPECT_TRUE(task.IsPending());
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(later.IsPending());
}

TEST_F(TaskTest, OnlyErrorsThatNobodyTakesAreLogged)
{
    FailAfter(1, "dropped");
    Outcome(FailAfter(1, "handled"));
    Await(WaitUntil([]() -> bool { throw Error("in a condition"); }));
    // A source that fails with no task waiting on it logs nothing, so "refused" is absent from the
    // list below.
    TaskSource<>().SetError(Error("refused"));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped"), HasSubstr("in a condition")));
}

TEST_F(TaskTest, WhenAllEndsAtTheFirstErrorAndLeavesTheRest)
{
    const Task<> slow = Await(DelayFrames(5));
    const Task<> all = WhenAll(slow, FailAfter(3, "late"), FailAfter(2, "early"));
    const Task<> fine = WhenAll(slow, Await(NextFrame()));
    Step(2);
    // The error of frame 2 ends the whole before "late" is thrown in frame 3. The shared slow task
    // is not cancelled, which lets fine succeed in frame 5.
    EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<Error>("early"));
    EXPECT_TRUE(fine.IsPending());
    Step(3);
    EXPECT_EQ(fine.Status(), TaskStatus::Succeeded);
}

} // namespace
} // namespace Vantor
