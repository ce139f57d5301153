/*
 * Drives a machine through its states: a change runs the leave step of the old state and then the
 * enter step of the new one, all inside the call. Steps may call back into the machine, so
 * m_IsLeaving and m_IsDestroyed are set before the steps that could do so and decide what such a
 * call may do.
 */
#include "Framework/Fsm/Fsm.h"

#include <algorithm>
#include <utility>

namespace Vantor {

bool FsmStateBase::IsCurrent() const
{
    return m_Machine && m_Machine->CurrentState() == this;
}

void FsmStateBase::ChangeState(const std::type_info& state)
{
    MachineBase().ChangeState(state);
}

FsmBase& FsmStateBase::MachineBase() const
{
    if (!m_Machine) {
        throw DeadReferenceError("The state belongs to no machine");
    }
    return *m_Machine;
}

void FsmBase::Start(const std::type_info& state)
{
    if (IsRunning() || m_IsDestroyed) {
        throw Error("The state machine \"" + m_Name + "\" has been started already");
    }
    Enter(StateOf(state));
}

void FsmBase::ChangeState(const std::type_info& state)
{
    if (m_IsDestroyed) {
        return;
    }
    // Looked up before anything is left, so an unknown state throws with the current one
    // untouched.
    FsmStateBase& next = StateOf(state);
    if (!IsRunning() || m_IsLeaving) {
        throw Error("The state machine \"" + m_Name + "\" cannot change to " + TypeName(state) +
                    (m_IsLeaving ? " while it leaves a state" : " before its start"));
    }
    LeaveCurrent(false);
    // The leave step may have destroyed the machine, and then no state may be entered.
    if (!m_IsDestroyed) {
        Enter(next);
    }
}

void FsmBase::Init(std::vector<std::unique_ptr<FsmStateBase>> states)
{
    for (auto& state : states) {
        // The reference gives typeid the object's actual class, the key by which states are told
        // apart.
        if (const FsmStateBase& added = *state; FindState(typeid(added))) {
            throw DuplicateKeyError("The state machine \"" + m_Name + "\" has two of " + TypeName(typeid(added)));
        }
        state->m_Machine = this;
        m_States.push_back(std::move(state));
    }
    // A second pass, so that each state can already find all the others from its init step.
    for (const auto& state : m_States) {
        Guarded([&] { state->Init(); });
    }
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_Current) {
        // Added before the step, so the first update after an enter sees one frame's time, not 0.
        m_CurrentStateTime += elapseSeconds;
        Guarded([&] { m_Current->Update(elapseSeconds, realElapseSeconds); });
    }
}

void FsmBase::Destroy(bool isShutdown)
{
    // Set first, so a ChangeState from the steps below does nothing.
    m_IsDestroyed = true;
    // The steps of the states cannot do without the owner.
    const bool runSteps = static_cast<bool>(m_Owner);
    // If a leave step is what destroys the machine, that step is not run a second time.
    if (runSteps && m_Current && !m_IsLeaving) {
        LeaveCurrent(isShutdown);
    }
    m_Current = nullptr;
    for (const auto& state : m_States) {
        if (runSteps) {
            Guarded([&] { state->Destroy(); });
        }
        // Tasks and references end even when the owner is gone and the steps are skipped.
        state->CancelTasks();
        state->ExpireReferences();
    }
    ExpireReferences();
}

void FsmBase::Enter(FsmStateBase& state)
{
    // Set before the step, so an enter step can itself change state: the new state is then left at
    // once, and the time restarts with the next.
    m_Current = &state;
    m_CurrentStateTime = 0;
    Guarded([&] { state.Enter(); });
}

void FsmBase::LeaveCurrent(bool isShutdown)
{
    m_IsLeaving = true;
    Guarded([&] { m_Current->Leave(isShutdown); });
    m_IsLeaving = false;
}

// Matches the exact class; a state derived from the one asked for is not found.
FsmStateBase* FsmBase::FindState(const std::type_info& type) const
{
    for (const auto& state : m_States) {
        if (const FsmStateBase& candidate = *state; typeid(candidate) == type) {
            return state.get();
        }
    }
    return nullptr;
}

FsmStateBase& FsmBase::StateOf(const std::type_info& type) const
{
    FsmStateBase* state = FindState(type);
    if (!state) {
        throw MissingKeyError("The state machine \"" + m_Name + "\" has no state " + TypeName(type));
    }
    return *state;
}

const UserData& FsmBase::DataAt(std::string_view name) const
{
    const auto found = m_Data.find(name);
    if (found == m_Data.end()) {
        throw MissingKeyError("The state machine \"" + m_Name + "\" has no data \"" + std::string(name) + "\"");
    }
    return found->second;
}

} // namespace Vantor
