#pragma once

#include "Main.Runtime/Procedure/ProcedureBase.h"

namespace Vantor {

// Starts the modules and the login, and takes the player to their last scene when that has finished.
class ProcedureLogin final : public ProcedureBase {
private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    void OnLoginAllCompleteEventArgs();
    void ChangeStateToHomeOrBattle();
};

} // namespace Vantor
