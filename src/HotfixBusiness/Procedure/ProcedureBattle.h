#pragma once

#include "HotfixBusiness/Procedure/SceneProcedure.h"

namespace Vantor {

// The player is in the endless main battle, which lives on between visits.
class ProcedureBattle final : public SceneProcedure {
public:
    ProcedureBattle() : SceneProcedure(ProcedureEnum::ProcedureBattle) {}

private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    void OnEnterHomeEventArgs();
    void ChangeStateToHome();
};

} // namespace Vantor
