#pragma once

#include "Framework/Resource/ResourceUpdater.h"
#include "Framework/Web/DownloadComponent.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"

#include <string>
#include <vector>

namespace Vantor {

enum class UpdateStateType { Start, Change, Success, Failure };

// Checks the table files and the resources side by side, and downloads both under one progress bar.
class ProcedureUpdateResources final : public LauncherProcedure {
    // How far the table files, or the resources, have come.
    struct Side {
        bool isChecked = false;
        int updateCount = 0;
        bool isUpToDate = false;
    };

    // One file on the progress list, with the bytes that have arrived of it.
    struct UpdateInfoData {
        std::string Name;
        int64_t Length = 0;
    };

    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

    void Subscribe();
    Task<> CheckConfig();
    void CheckResources();
    void OnCheckConfigComplete(int movedCount, int removedCount, int updateCount, int64_t updateTotalZipLength);
    void OnCheckResourcesComplete(const ResourceCheckResult& result);
    void StartUpdate();
    void OnUpdateConfigsComplete(bool result);
    void OnUpdateResourcesComplete(bool result);

    void OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& e);
    void OnDownloadFailure(const DownloadFailureEventArgs& e);
    void OnUpdateStart(const std::string& name);
    void OnUpdateCompleteOne(const std::string& name, int64_t length, UpdateStateType type);
    void RefreshProgress() const;
    static void OpenDisplay(int textId);

    Side m_Config;
    Side m_Resources;
    bool m_NoticeUpdate = false;
    int64_t m_UpdateTotalZipLength = 0;
    std::vector<UpdateInfoData> m_UpdateInfoDatas;
};

} // namespace Vantor
