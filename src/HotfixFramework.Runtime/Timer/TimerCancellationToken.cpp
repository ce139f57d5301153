/*
 * Keeps the callbacks that a cancellation has to run, in a state shared by all copies of a token,
 * and runs them at most once, at once or from a timer.
 */
#include "HotfixFramework.Runtime/Timer/TimerCancellationToken.h"

#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

ListenerId TimerCancellationToken::Add(std::function<void()> callback) const
{
    if (IsSpent()) {
        throw InvalidArgumentError("The cancellation token is spent");
    }
    return m_State->actions.Add(nullptr, std::move(callback));
}

void TimerCancellationToken::Cancel() const
{
    if (HasActions()) {
        // Held here, as an action may destroy this copy of the token.
        const std::shared_ptr<State> state = m_State;
        // Set before the actions run, so an action that cancels again does nothing.
        state->isSpent = true;
        Guarded(state->actions);
        state->actions.Clear();
    }
}

void TimerCancellationToken::CancelAfter(Milliseconds afterTimeCancel) const
{
    if (afterTimeCancel <= 0ms) {
        Cancel();
    } else if (HasActions()) {
        // The lambda's copy keeps the shared state alive until the timer fires.
        GameEntry::Timer().AddOnceTimer(nullptr, afterTimeCancel, [token = *this] { token.Cancel(); });
    }
}

} // namespace Vantor
