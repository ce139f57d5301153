#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Fsm/Fsm.h"

namespace Vantor {

class ProcedureComponent;

// A procedure is a state of the application's top-level machine.
using ProcedureState = FsmState<ProcedureComponent>;
using ProcedureFsm = Fsm<ProcedureComponent>;

// Runs the top-level state machine.
class ProcedureComponent final : public FrameworkComponent {
public:
    // Makes the machine. Throws while there is one.
    void Initialize(std::vector<std::unique_ptr<ProcedureState>> procedures);
    // Leaves the current procedure and ends them all; a procedure may call it. Harmless without a machine.
    void DestroyProcedures();

    // Enters the first procedure, inside the call.
    template <std::derived_from<ProcedureState> Procedure>
    void StartProcedure()
    {
        StartProcedure(typeid(Procedure));
    }
    void StartProcedure(const std::type_info& procedure) { m_Fsm->Start(procedure); }

    // Empty while none runs.
    Ref<ProcedureState> CurrentProcedure() const;

    template <std::derived_from<ProcedureState> Procedure>
    bool IsIn() const
    {
        return m_Fsm && m_Fsm->IsIn<Procedure>();
    }

    Ref<ProcedureFsm> GetFsm() const { return m_Fsm; }

private:
    Ref<ProcedureFsm> m_Fsm;
};

} // namespace Vantor
