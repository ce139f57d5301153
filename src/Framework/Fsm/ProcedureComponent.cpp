/*
 * Runs the application's procedures as one machine, owned by FsmComponent under a fixed name,
 * which is why a second Initialize throws until the first machine is destroyed.
 */
#include "Framework/Fsm/ProcedureComponent.h"

#include "Framework/Fsm/FsmComponent.h"

namespace Vantor {

void ProcedureComponent::Initialize(std::vector<std::unique_ptr<ProcedureState>> procedures)
{
    m_Fsm = Components::Get<FsmComponent>().CreateFsm("Procedures", *this, std::move(procedures));
}

void ProcedureComponent::DestroyProcedures()
{
    Components::Get<FsmComponent>().DestroyFsm(m_Fsm);
}

Ref<ProcedureState> ProcedureComponent::CurrentProcedure() const
{
    // The reference tests false once the machine is destroyed, so m_Fsm needs no reset.
    return m_Fsm ? m_Fsm->CurrentState().As<ProcedureState>() : nullptr;
}

} // namespace Vantor
