/*
 * Holds each machine under its name, which owns it, and in a list of references, which gives the
 * update order. Destroying a machine takes it out of the map at once, while its list entry stays
 * until the next pass clears it.
 */
#include "Framework/Fsm/FsmComponent.h"

#include "Engine/Core/Application.h"

namespace Vantor {

Ref<FsmBase> FsmComponent::GetFsm(const std::string& name) const
{
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : found->second.get();
}

void FsmComponent::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    std::erase(m_InOrder, nullptr);
    // By index, as the list may grow; a machine made in this pass waits for the next.
    for (size_t i = 0, count = m_InOrder.size(); i < count; ++i) {
        // A copy, since a machine made during the update may move the list's storage.
        const Ref<FsmBase> machine = m_InOrder[i];
        if (machine && machine->m_Owner) {
            machine->Update(elapseSeconds, realElapseSeconds);
        } else {
            DestroyFsm(machine);
        }
    }
}

void FsmComponent::OnShutdown()
{
    // Goes through a copy, as leave steps may still add machines.
    for (const Ref<FsmBase>& machine : std::vector(m_InOrder)) {
        DestroyFsm(machine);
    }
}

void FsmComponent::Add(std::unique_ptr<FsmBase> machine, std::string name, Object& owner,
                       std::vector<std::unique_ptr<FsmStateBase>> states)
{
    if (HasFsm(name)) {
        throw DuplicateKeyError("There is already a state machine \"" + name + "\"");
    }
    machine->m_Name = name;
    machine->m_Owner = Ref<Object>::Lasting(&owner);
    // Comes before both containers are filled, so if two states share a class the throw leaves the
    // name free.
    machine->Init(std::move(states));
    m_InOrder.emplace_back(machine.get());
    m_ByName.emplace(std::move(name), std::move(machine));
}

bool FsmComponent::DestroyFsm(Ref<FsmBase> machine)
{
    // The second test catches a call from the machine's own last steps, when references to it
    // still hold.
    if (!machine || machine->IsDestroyed()) {
        return false;
    }
    // One of its states may be the caller.
    App().ReleaseAtEndOfFrame(std::move(m_ByName.extract(machine->Name()).mapped()));
    machine->Destroy(App().IsShuttingDown());
    return true;
}

} // namespace Vantor
