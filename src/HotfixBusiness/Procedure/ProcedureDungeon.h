#pragma once

#include "HotfixBusiness/Procedure/SceneProcedure.h"

namespace Vantor {

// The player is on one dungeon run, and returns afterwards to where it was started.
class ProcedureDungeon final : public SceneProcedure {
public:
    ProcedureDungeon() : SceneProcedure(ProcedureEnum::ProcedureDungeon) {}

private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    void OnBattleDungeonDestroyEventArgs();

    ProcedureEnum m_BeforeProcedure = ProcedureEnum::ProcedureHome;
};

} // namespace Vantor
