/*
 * Runs callbacks at set times, measured in UTC milliseconds and checked in OnUpdate. m_Timers owns
 * the timers by id, m_TimeId lists ids by due time, and m_UpdateTimer holds the ids with an update
 * callback. Pausing takes a timer out of m_TimeId, and whatever changes a running timer's due time
 * must remove the id under the old time and add it under the new one. A timer whose owner is gone
 * is dropped when Find next meets it.
 */
#include "HotfixFramework.Runtime/Timer/TimerComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"

namespace Vantor {

VANTOR_CLASS(TimerComponent);

int64_t TimerTimeUtility::Now()
{
    return Time::UtcMilliseconds();
}

int TimerComponent::AddTimer(int time, int repeatCount, const UserData& delayClose)
{
    throw Error("AddTimer is not implemented");
}

int TimerComponent::AddRepeatedTimer(int time, int repeatCount, const UserData& updateExpires)
{
    throw Error("This AddRepeatedTimer is not implemented");
}

int TimerComponent::AddOnceTimer(const Object* owner, Milliseconds time, Callback callback,
                                 UpdateCallback updateCallback)
{
    return Add(owner, {.Action = std::move(callback),
                       .UpdateCallBack = std::move(updateCallback),
                       .Time = time.count(),
                       .StartTime = TimerTimeUtility::Now()});
}

int TimerComponent::AddRepeatedTimer(const Object* owner, Milliseconds time, int repeatCount, Callback callback,
                                     UpdateCallback updateCallback, bool now)
{
    // With now, the start is put back by one period: at 5000 with a time of 1000 it is 4000, so
    // the timer is due at once and fires in a later OnUpdate, not in this call.
    return Add(owner, {.Action = std::move(callback),
                       .UpdateCallBack = std::move(updateCallback),
                       .Time = time.count(),
                       .StartTime = TimerTimeUtility::Now() - (now ? time.count() : 0),
                       .IsRepeated = true,
                       .RepeatCount = repeatCount});
}

Task<bool> TimerComponent::OnceTimerAsync(Milliseconds time, std::optional<TimerCancellationToken> cancellationToken)
{
    if (time <= 0ms) {
        co_return true;
    }
    const TaskSource<bool> source;
    // Comes before the timer, so a spent token throws with no timer left behind.
    const ListenerId cancel = cancellationToken ? cancellationToken->Add([source] { source.SetResult(false); }) : 0;
    const int id = AddOnceTimer(this, time, [source] { source.SetResult(true); });
    const bool hasRunOut = co_await source.GetTask();
    // Either the timer or the token ended the wait, so the other may still be registered, and both
    // are taken back.
    CancelTimer(id);
    if (cancellationToken) {
        cancellationToken->Remove(cancel);
    }
    co_return hasRunOut;
}

Task<bool> TimerComponent::FrameAsync(std::optional<TimerCancellationToken> cancellationToken)
{
    // 0 ms would finish without waiting, so this is the shortest time that goes through a timer.
    return OnceTimerAsync(1ms, std::move(cancellationToken));
}

void TimerComponent::CancelTimer(int id)
{
    if (const auto timer = m_Timers.extract(id)) {
        m_TimeId.Remove(timer.mapped().DueTime(), id);
        m_UpdateTimer.erase(id);
    }
}

bool TimerComponent::IsExistTimer(int id) const
{
    const auto found = m_Timers.find(id);
    return found != m_Timers.end() && !found->second.IsOrphaned();
}

void TimerComponent::PauseTimer(int id)
{
    if (Timer* timer = FindRunning(id)) {
        m_TimeId.Remove(timer->DueTime(), id);
        timer->PausedTime = TimerTimeUtility::Now();
    }
}

void TimerComponent::ResumeTimer(int id)
{
    if (Timer* timer = Find(id); timer && timer->PausedTime) {
        // Moves the start by the length of the pause. Started at 1000 for 500, paused at 1200 and
        // resumed at 3000, it starts at 2800 and is due at 3300, with the same 300 left.
        timer->StartTime += TimerTimeUtility::Now() - *timer->PausedTime;
        timer->PausedTime.reset();
        m_TimeId.Add(timer->DueTime(), id);
    }
}

void TimerComponent::ChangeTime(int id, Milliseconds time, bool isChangeRepeat)
{
    if (Timer* running = FindRunning(id)) {
        // For a repeating timer without isChangeRepeat only the present round shifts, as Run sets
        // StartTime anew: a period of 1000 plus 200 gives one round of 1200, then 1000 again.
        // Otherwise Time itself changes.
        m_TimeId.Remove(running->DueTime(), id);
        (running->IsRepeated && !isChangeRepeat ? running->StartTime : running->Time) += time.count();
        m_TimeId.Add(running->DueTime(), id);
    } else if (Timer* paused = Find(id)) {
        paused->Time += time.count();
    }
}

void TimerComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    const int64_t now = TimerTimeUtility::Now();
    RunUpdateCallbacks(now);

    // All are collected before the first runs, so a timer that a callback adds waits for a later pass.
    std::vector<std::pair<int, int64_t>> due;
    while (!m_TimeId.IsEmpty() && m_TimeId.FirstKey() <= now) {
        // A copy, as Remove below destroys the key.
        const int64_t dueTime = m_TimeId.FirstKey();
        for (const int id : m_TimeId[dueTime]) {
            due.emplace_back(id, dueTime);
        }
        m_TimeId.Remove(dueTime);
    }
    for (const auto& [id, dueTime] : due) {
        Run(id, dueTime);
    }
}

int TimerComponent::Add(const Object* owner, Timer timer)
{
    const int id = ++m_SerialId;
    if (owner) {
        timer.Owner = Ref<const Object>::Lasting(owner);
    }
    if (timer.UpdateCallBack) {
        m_UpdateTimer.insert(id);
    }
    m_TimeId.Add(timer.DueTime(), id);
    m_Timers.emplace(id, std::move(timer));
    return id;
}

TimerComponent::Timer* TimerComponent::Find(int id)
{
    if (IsExistTimer(id)) {
        return &m_Timers.at(id);
    }
    CancelTimer(id); // its owner may be gone
    return nullptr;
}

TimerComponent::Timer* TimerComponent::FindRunning(int id)
{
    Timer* timer = Find(id);
    return timer && !timer->PausedTime ? timer : nullptr;
}

// Here and in Run a copy of the callback is called, as it may cancel its own timer.
void TimerComponent::RunUpdateCallbacks(int64_t now)
{
    // Loops over a copy of the ids, as Find and the callbacks may change the set. A callback gets
    // the milliseconds left, 0 or less once the timer is due.
    for (const int id : std::vector(m_UpdateTimer.begin(), m_UpdateTimer.end())) {
        if (const Timer* timer = FindRunning(id)) {
            Guarded(std::bind_front(timer->UpdateCallBack, timer->DueTime() - now));
        }
    }
}

void TimerComponent::Run(int id, int64_t dueTime)
{
    Timer* timer = FindRunning(id);
    // An earlier callback of this pass may have moved it.
    if (!timer || timer->DueTime() != dueTime) {
        return;
    }
    const Callback action = timer->Action;
    // Settled before the action runs, so the action can cancel or change its own timer. A count of
    // 3 goes to 2, to 1, and is cancelled on the third run; 0 or less becomes 0 and repeats
    // without end.
    if (timer->RepeatCount == 1) {
        CancelTimer(id);
    } else {
        timer->RepeatCount = std::max(timer->RepeatCount, 1) - 1;
        // Counted from now, not from the due time: due at 5000 but run at 5030, a period of 1000
        // is next due at 6030.
        timer->StartTime = TimerTimeUtility::Now();
        m_TimeId.Add(timer->DueTime(), id);
    }
    if (action) {
        Guarded(action);
    }
}

} // namespace Vantor
