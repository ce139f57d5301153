#pragma once

#include "Framework/Web/DownloadComponent.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"
#include "Main.Runtime/Procedure/VersionInfo.h"

namespace Vantor {

enum class ResourcesType { None, Resources, Config };

// The user data of a version file's download.
struct CheckData {
    ResourcesType CheckType = ResourcesType::None;
};

// Downloads the two version files, stops an application that is too old, and brings the version list up to date.
class ProcedureCheckVersion final : public LauncherProcedure {
    // How far one of the two version files has come.
    struct Side {
        int retryCount = 0;
        bool hasArrived = false;
        bool isComplete = false;
    };

    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

    Side& SideOf(ResourcesType type) { return type == ResourcesType::Config ? m_Config : m_Resources; }
    void DownLoadVersionFile(ResourcesType type);
    void OnDownloadSuccess(const DownloadSuccessEventArgs& e);
    void OnDownloadFailure(const DownloadFailureEventArgs& e);
    void CheckVersionList();
    void GiveUp(const std::string& cause);

    Side m_Config;
    Side m_Resources;
    VersionInfo m_VersionInfo;
    bool m_CheckVersionFailure = false;
};

} // namespace Vantor
