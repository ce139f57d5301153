/*
 * Drives coroutines and the outcomes that their handles share. Start registers a frame and enters
 * it through Resume, which runs it to its next wait and then decides whether it has finished, goes
 * on waiting or is cancelled. Await leaves a listener with the awaited task, and Finish calls the
 * listeners, so the end of one task resumes or cancels its waiters within the same call. Owners
 * list their tasks by plain pointer, so a task has to leave that list when it ends.
 */
#include "Engine/Core/Task.h"

#include "Engine/Core/Node.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Vantor {
namespace Detail {
namespace {

// Every suspended or running coroutine. Its frame keeps its state alive.
std::unordered_set<TaskState*>& Coroutines()
{
    static auto* all = new std::unordered_set<TaskState*>;
    return *all;
}

// Unlike a source, a coroutine logs an error that nobody takes.
Task<> Reported(Task<> task)
{
    // A failure is rethrown here and so lands in this coroutine's own state, for which Start has
    // set m_MustReportError.
    co_await task;
}

} // namespace

TaskState::~TaskState()
{
    if (m_Error && m_MustReportError) {
        LogError(m_Error);
    }
}

std::exception_ptr TaskState::TakeError()
{
    m_MustReportError = false;
    return m_Error;
}

void TaskState::Finish(TaskStatus status)
{
    if (m_Status != TaskStatus::Pending) {
        return;
    }
    // The promise inside the frame may hold the last reference to this state, so destroying the
    // frame could otherwise end the object halfway through.
    const auto keepAlive = shared_from_this();
    // Set before the frame is destroyed and the listeners run, so that a Finish or Resume reached
    // from either does nothing.
    m_Status = status;
    if (m_Frame) {
        Coroutines().erase(this);
        if (m_ListedIn) {
            std::erase(std::exchange(m_ListedIn, nullptr)->m_Tasks, this);
        }
        std::exchange(m_Frame, nullptr).destroy();
    }
    for (const auto& listener : std::exchange(m_Listeners, {})) {
        listener();
    }
}

void TaskState::Cancel()
{
    // A running frame cannot be destroyed under its own feet. It is only marked, and Resume ends
    // it once it suspends.
    m_IsDoomed = true;
    if (!m_IsRunning) {
        Finish(TaskStatus::Cancelled);
    } else if (m_ListedIn) {
        // The frame has to last until its next wait, and its owner may not.
        std::erase(std::exchange(m_ListedIn, nullptr)->m_Tasks, this);
    }
}

void TaskState::CancelTogether(std::span<const std::shared_ptr<TaskState>> tasks)
{
    // All are marked before any ends. If B awaits Settled(A), cancelling A resumes B, which finds
    // itself doomed and ends without running more of its body.
    for (const auto& task : tasks) {
        task->m_IsDoomed = true;
    }
    for (const auto& task : tasks) {
        task->Cancel();
    }
}

void TaskState::CancelEveryCoroutine()
{
    // Copied first, since each task that ends erases itself from the set.
    std::vector<std::shared_ptr<TaskState>> all;
    for (TaskState* task : Coroutines()) {
        all.push_back(task->shared_from_this());
    }
    CancelTogether(all);
}

void TaskState::WhenEnded(std::function<void()> listener)
{
    if (m_Status == TaskStatus::Pending) {
        m_Listeners.push_back(std::move(listener));
    } else {
        listener();
    }
}

void TaskState::Start(std::coroutine_handle<> frame, Object* owner, bool isRoutine)
{
    const auto keepAlive = shared_from_this();
    m_Frame = frame;
    m_MustReportError = true;
    m_IsRoutine = isRoutine;
    Coroutines().insert(this);
    if (owner) {
        m_HasOwner = true;
        m_Owner = Ref<Object>::Lasting(owner);
        m_ListedIn = owner;
        owner->m_Tasks.push_back(this);
    }
    Resume();

    // A routine that starts on an inactive node will never see the deactivation that should end it.
    if (const auto* behaviour = isRoutine ? dynamic_cast<const Behaviour*>(m_Owner.Get()) : nullptr;
        behaviour && !behaviour->GetNode().IsActiveInHierarchy()) {
        Cancel();
    }
}

bool TaskState::MayGoOn() const
{
    // A task without an owner and one whose owner has died both have an m_Owner that tests false;
    // m_HasOwner tells them apart.
    return !m_IsDoomed && (!m_HasOwner || m_Owner);
}

void TaskState::Resume()
{
    if (m_Status != TaskStatus::Pending) {
        return;
    }
    const auto keepAlive = shared_from_this();
    if (MayGoOn()) {
        m_IsRunning = true;
        m_Frame.resume();
        m_IsRunning = false;
    }
    // Asked before the cancellation, so a task that was cancelled while running but reached its
    // end in the same step still counts as succeeded or failed.
    if (m_Frame.done()) {
        Finish(m_Error ? TaskStatus::Failed : TaskStatus::Succeeded);
    } else if (!MayGoOn()) {
        Finish(TaskStatus::Cancelled);
    }
}

bool TaskState::Await(TaskState& other, bool shareCancellation)
{
    if (shareCancellation && other.m_Status == TaskStatus::Cancelled) {
        m_IsDoomed = true;
    }
    if (!MayGoOn()) {
        // True keeps the coroutine suspended, so control returns to Resume, which then finishes it
        // as cancelled.
        return true;
    }
    if (other.m_Status != TaskStatus::Pending) {
        return false;
    }
    // The listener keeps the waiter alive. The plain reference to `other` is enough, since `other`
    // holds the listener and keeps itself alive while calling it.
    other.m_Listeners.push_back([waiter = shared_from_this(), &other, shareCancellation] {
        shareCancellation&& other.m_Status == TaskStatus::Cancelled ? waiter->Cancel() : waiter->Resume();
    });
    return true;
}

Task<> WhenAll(const std::vector<std::shared_ptr<TaskState>>& tasks)
{
    const TaskSource<> all;
    // Only successes count down: three tasks go 3, 2, 1, 0 and the last sets the result. After a
    // failure the count cannot reach 0.
    const auto remaining = std::make_shared<size_t>(tasks.size());
    if (tasks.empty()) {
        all.SetResult();
    }
    for (const auto& task : tasks) {
        // Each listener holds a copy of the source, which would cancel its task if the last copy
        // went when this function returns.
        task->WhenEnded([all, remaining, &ended = *task] {
            if (ended.Status() == TaskStatus::Failed) {
                all.SetError(ended.TakeError());
            } else if (ended.Status() == TaskStatus::Cancelled) {
                all.Cancel();
            } else if (--*remaining == 0) {
                all.SetResult();
            }
        });
    }
    return Reported(all.GetTask());
}

} // namespace Detail

TaskStatus Settled::await_resume() const
{
    // Marks the error as taken, so that the state does not log it when destroyed.
    m_State->TakeError();
    return m_State->Status();
}

} // namespace Vantor
