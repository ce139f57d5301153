#pragma once

#include "HotfixBusiness/Procedure/SceneProcedure.h"

namespace Vantor {

// The player is in the home village.
class ProcedureHome final : public SceneProcedure {
public:
    ProcedureHome() : SceneProcedure(ProcedureEnum::ProcedureHome) {}

private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    Task<> OnLoadRoleObj();
    void OnEnterBattleNormalEventArgs();
    void ChangeStateToBattle();
};

} // namespace Vantor
