#pragma once

#include "Framework/Fsm/ProcedureComponent.h"

namespace Vantor {

// The base of every procedure, the launcher's and the game's. Register each with VANTOR_CLASS_AS.
class ProcedureBase : public ProcedureState {
public:
    // Whether its messages appear in the launcher's dialog and not in the game's forms.
    virtual bool UseNativeDialog() const { return false; }
    // Empty before the first entry.
    virtual Ref<ProcedureFsm> ProcedureOwner() const { return m_ProcedureOwner; }

    void ChangeStateByType(ProcedureFsm& fsm, const std::type_info& stateType) { fsm.ChangeState(stateType); }

protected:
    // An override calls this one first.
    void OnEnter(ProcedureFsm& procedureOwner) override;

private:
    Ref<ProcedureFsm> m_ProcedureOwner;
};

// A procedure that runs before the game has any forms.
class LauncherProcedure : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
};

} // namespace Vantor
