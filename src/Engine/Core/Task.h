#pragma once

#include "Engine/Core/Object.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Tasks: work that spans frames, written as coroutines on the main thread.
//
// - A task runs at once, up to its first real wait. Nobody has to await it; an error that nobody takes is logged.
// - A task that is a member function is cancelled when its object is destroyed.
// - A cancelled task runs no more code (its locals are destroyed), and a task that awaits it is cancelled in turn.
//   Await Settled(task) to go on however it ends.
// - The compiler refuses the coroutines that could dangle: reference or view parameters, lambdas, and
//   members of classes that are no Object.

namespace Vantor {

using namespace std::chrono_literals;

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What the handles of one task share: its outcome, who waits for it and, for a coroutine, its frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    TaskStatus Status() const { return m_Status; }
    bool IsRoutine() const { return m_IsRoutine; }
    std::exception_ptr TakeError();
    void SetError(std::exception_ptr error) { m_Error = std::move(error); }

    // Ends the task, unless it has ended, and tells those who wait.
    void Finish(TaskStatus status);
    void Cancel();
    // Cancels several so that none resumes because another has ended.
    static void CancelTogether(std::span<const std::shared_ptr<TaskState>> tasks);
    static void CancelEveryCoroutine();
    // Calls `listener` when the task ends; at once if it has.
    void WhenEnded(std::function<void()> listener);

    void Start(std::coroutine_handle<> frame, Object* owner, bool isRoutine);
    void Resume();
    // Suspends this coroutine until `other` ends. False if it can go on at once.
    bool Await(TaskState& other, bool shareCancellation);

private:
    bool MayGoOn() const;

    TaskStatus m_Status = TaskStatus::Pending;
    std::exception_ptr m_Error;
    std::vector<std::function<void()>> m_Listeners;
    std::coroutine_handle<> m_Frame;
    Ref<Object> m_Owner;
    Object* m_ListedIn = nullptr; // the owner, for as long as its list of tasks holds this one
    bool m_HasOwner = false;
    bool m_IsRoutine = false;
    bool m_IsRunning = false;
    bool m_IsDoomed = false;
    bool m_MustReportError = false;
};

template <typename T>
struct TaskStateOf : TaskState {
    std::optional<Stored<T>> value;
};

template <typename T>
struct PromiseBase {
    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <typename T>
struct PromiseResult : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase<void> {
    void return_void() {}
};

template <typename Handle, typename T>
struct Promise : PromiseResult<T> {
    Object* owner = nullptr;

    Promise() = default;

    template <typename First, typename... Rest>
        requires std::derived_from<std::remove_const_t<First>, Object>
    Promise(First& self, Rest&...) : owner(const_cast<std::remove_const_t<First>*>(&self))
    {}

    // The body is entered through Resume(), like every later step, so one place decides when a frame is destroyed.
    struct Launch : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
        {
            frame.promise().state->Start(frame, frame.promise().owner, Handle::kIsRoutine);
        }
    };

    Handle get_return_object() { return Handle(this->state); }
    Launch initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }
};

template <typename T>
constexpr bool kIsHeldByValue = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

template <typename T, size_t N>
constexpr bool kIsHeldByValue<std::span<T, N>> = false;

template <typename... Parameters>
constexpr bool kCannotDangle = true;

// A member function's object comes as a first parameter by reference. So does a lambda's closure, which is still
// incomplete at that point.
template <typename T>
concept OwnerParameter =
    std::is_reference_v<T> && requires { sizeof(T); } && std::derived_from<std::remove_cvref_t<T>, Object>;

template <typename First, typename... Rest>
constexpr bool kCannotDangle<First, Rest...> =
    (OwnerParameter<First> || kIsHeldByValue<First>) && (kIsHeldByValue<Rest> && ...);

template <typename Handle, typename T, typename... Parameters>
struct CoroutineTraits {
    static_assert(kCannotDangle<Parameters...>,
                  "A coroutine takes its arguments by value, is no lambda, and is a member only of an Object");
    using promise_type = Promise<Handle, T>;
};

} // namespace Detail

// A handle to a running or finished task. It may be copied, dropped, and awaited by several tasks.
template <typename T>
class Task {
public:
    static constexpr bool kIsRoutine = false;

    // A handle that names no task. It counts as cancelled.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : m_State(std::move(state)) {}

    TaskStatus Status() const { return m_State ? m_State->Status() : TaskStatus::Cancelled; }
    bool IsPending() const { return Status() == TaskStatus::Pending; }

    // Ends the task where it waits; one that is running ends at its next wait. Harmless when it has ended.
    void Cancel() const
    {
        if (const auto state = m_State) {
            state->Cancel();
        }
    }

    // The value of a task that has succeeded. Throws its error if it failed.
    T Result() const
    {
        if (Status() == TaskStatus::Failed) {
            std::rethrow_exception(m_State->TakeError());
        }
        if (Status() != TaskStatus::Succeeded) {
            throw Error("The task has no result");
        }
        if constexpr (!std::is_void_v<T>) {
            return *m_State->value;
        }
    }

    // The shared state, for combinators.
    std::shared_ptr<Detail::TaskState> State() const
    {
        if (m_State) {
            return m_State;
        }
        auto none = std::make_shared<Detail::TaskState>();
        none->Cancel();
        return none;
    }

    bool await_ready() const { return false; }
    T await_resume() const { return Result(); }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return waiter.promise().state->Await(*State(), true);
    }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> m_State;
};

// A task of a Behaviour that is also cancelled when the behaviour's node is deactivated.
class Routine : public Task<> {
public:
    static constexpr bool kIsRoutine = true;
    using Task::Task;
};

// Completes a task from outside. The waiters resume inside the completing call, and a second completion is ignored.
// Copies share the task, which is cancelled when the last of them is dropped, so nothing waits for ever.
template <typename T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_Shared->state); }
    bool IsPending() const { return m_Shared->state->Status() == TaskStatus::Pending; }
    void Cancel() const { GetTask().Cancel(); }

    void SetResult(Detail::Stored<T> value = {}) const
    {
        if (const auto state = m_Shared->state; IsPending()) {
            state->value.emplace(std::move(value));
            state->Finish(TaskStatus::Succeeded);
        }
    }

    // Fails the task. If nobody awaits it, the error is dropped without a word.
    void SetError(std::exception_ptr error) const
    {
        if (const auto state = m_Shared->state; IsPending()) {
            state->SetError(std::move(error));
            state->Finish(TaskStatus::Failed);
        }
    }

    template <std::derived_from<std::exception> E>
    void SetError(E error) const
    {
        SetError(std::make_exception_ptr(std::move(error)));
    }

private:
    struct Shared {
        std::shared_ptr<Detail::TaskStateOf<T>> state = std::make_shared<Detail::TaskStateOf<T>>();
        ~Shared() { state->Cancel(); }
    };

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

// Awaits a task however it ends, and gives its status. A failure counts as handled.
class [[nodiscard]] Settled {
public:
    template <typename T>
    explicit Settled(const Task<T>& task) : m_State(task.State())
    {}

    bool await_ready() const { return false; }
    TaskStatus await_resume() const;

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return waiter.promise().state->Await(*m_State, false);
    }

private:
    std::shared_ptr<Detail::TaskState> m_State;
};

namespace Detail {
Task<> WhenAll(const std::vector<std::shared_ptr<TaskState>>& tasks);
}

// Succeeds when all have. Ends with the first that fails or is cancelled, and leaves the others running.
template <typename T>
Task<> WhenAll(const std::vector<Task<T>>& tasks)
{
    std::vector<std::shared_ptr<Detail::TaskState>> states;
    for (const Task<T>& task : tasks) {
        states.push_back(task.State());
    }
    return Detail::WhenAll(states);
}

template <typename... T>
Task<> WhenAll(const Task<T>&... tasks)
{
    return Detail::WhenAll({tasks.State()...});
}

// Tells a wait or an operation that it is no longer wanted. An empty token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return m_Flag && *m_Flag; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : m_Flag(std::move(flag)) {}

    std::shared_ptr<const bool> m_Flag;
};

// Hands out tokens. Cancelling only sets their flag: the waits notice at their next poll. Copies share the flag.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(m_Flag); }
    bool IsCancelled() const { return *m_Flag; }
    void Cancel() { *m_Flag = true; }

    // Cancels the tokens handed out so far and starts afresh.
    void Renew()
    {
        Cancel();
        m_Flag = std::make_shared<bool>(false);
    }

private:
    std::shared_ptr<bool> m_Flag = std::make_shared<bool>(false);
};

// A wait that the frame loop polls. It never ends inside the co_await, and a cancelled token cancels its task.
class [[nodiscard]] Wait {
public:
    enum class Moment { TaskStep, EndOfFrame };

    Wait(std::function<bool()> isOver, CancellationToken token, Moment moment = Moment::TaskStep)
        : m_IsOver(std::move(isOver)), m_Token(std::move(token)), m_Moment(moment)
    {}

    bool await_ready() const { return false; }
    void await_resume() const;

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        Schedule(waiter.promise().state);
    }

private:
    friend class WaitList;
    void Schedule(std::shared_ptr<Detail::TaskState> waiter);

    std::function<bool()> m_IsOver;
    CancellationToken m_Token;
    Moment m_Moment;
    std::exception_ptr m_Error;
};

// A length of time: write 120ms, 1.5s or Seconds(x).
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::milliseconds;

// These end in a later frame, however short they are.
Wait Delay(Seconds gameTime, CancellationToken token = {});
Wait DelayUnscaled(Seconds time, CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});

// Tests the condition once a frame, for as long as the task waits. An error in it is thrown in the task.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Ends after the frame has been drawn.
Wait EndOfFrame();

} // namespace Vantor

template <typename T, typename... Parameters>
struct std::coroutine_traits<Vantor::Task<T>, Parameters...>
    : Vantor::Detail::CoroutineTraits<Vantor::Task<T>, T, Parameters...> {};

template <typename... Parameters>
struct std::coroutine_traits<Vantor::Routine, Parameters...>
    : Vantor::Detail::CoroutineTraits<Vantor::Routine, void, Parameters...> {};
