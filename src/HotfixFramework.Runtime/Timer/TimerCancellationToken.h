#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Core/Task.h"

namespace Vantor {

// Ends the timer component's waits early, inside the cancelling call. Copies are the same token. It is spent by its
// first cancellation that has something to cancel.
class TimerCancellationToken {
public:
    // Throws on a spent token.
    ListenerId Add(std::function<void()> callback) const;
    void Remove(ListenerId callback) const { m_State->actions.Remove(callback); }

    void Cancel() const;
    // Does nothing unless there is something to cancel now.
    void CancelAfter(Milliseconds afterTimeCancel) const;

    bool IsSpent() const { return m_State->isSpent; }

private:
    struct State {
        Signal<> actions;
        bool isSpent = false;
    };

    bool HasActions() const { return !IsSpent() && m_State->actions.Count() > 0; }

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace Vantor
