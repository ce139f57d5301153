#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"

namespace Vantor {

enum class ELoadingState { NONE = -1, START, NET, RES, FINISH };

// Lies between two scenes: it clears the last one, loads the next one's map behind the loading view or a curtain, and
// enters that scene's procedure. ChangeScene starts it.
class ProcedureChangeScene final : public ProcedureBase {
public:
    ELoadingState LoadingState() const { return m_LoadingState; }

private:
    void OnEnter(ProcedureFsm& fsm) override;
    void OnUpdate(ProcedureFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& fsm, bool isShutdown) override;

    void OnLoginFinish() { m_NetComplete = true; }
    void LoadMap() const;
    bool IsMapReady() const;
    Task<> EnterNextProcedure();
    void ChangeLoadingState(ELoadingState state);
    void ReportLoadTime();

    ProcedureEnum m_NextProcedure = ProcedureEnum::ProcedureNone;
    ProcedureEnum m_BeforeProcedure = ProcedureEnum::ProcedureNone;
    LoadingType m_LoadingType = LoadingType::LoadingView;
    ELoadingState m_LoadingState = ELoadingState::NONE;
    bool m_ProcedureExitFlag = false;
    bool m_NetComplete = false;
    double m_Timestamp = 0;
    size_t m_ReportsSent = 0; // in the whole run
};

} // namespace Vantor
