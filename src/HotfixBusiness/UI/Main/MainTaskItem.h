#pragma once

#include "Bindings/MainTaskItem.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

struct MainTaskRefreshEventArgs;
struct ShowMainTaskFormFingerEventArgs;

// The task bar of the main screen. A tap claims a finished task, and leads the way for an unfinished one.
class MainTaskItem final : public MainTaskItemBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void SetFinger(bool val) { m_Rect_Finger->SetActive(val); }

private:
    void OnRegisterEvent() override;

    void SetCurMainTask();
    void RefreshProgress();
    void OnMainTaskRefreshEventArgs(const MainTaskRefreshEventArgs& e);
    void OnShowMainTaskFormFingerEventArgs(const ShowMainTaskFormFingerEventArgs& e);
    void ShowClaimFingerWhileTaskStays();
    Task<> PlayReceiveEffect();

    void OnClickTask();
    Task<> DelayClick();
    void OnGMComplete();

    cfg::RowPtr<cfg::Main_Task> m_CurMainTask;
    CancellationSource m_TokenSource;
    int m_RewardID = -1; // the item whose icon is shown
    int m_FingerTimer = -1;
    // The idle player has been shown the way to an open task; the kills that count towards it leave the finger on.
    bool m_IsIdleFinger = false;
};

} // namespace Vantor
