#pragma once

#include "Main.Runtime/Config/ConfigInfo.h"
#include "Main.Runtime/FrameworkAccess.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <functional>

namespace Vantor {

using CheckConfigCompleteCallback =
    std::function<void(int movedCount, int removedCount, int updateCount, int64_t updateTotalLength)>;
using UpdateConfigCompleteCallback = std::function<void(bool result)>;

// The launcher's way to the framework's components. It also keeps the table files up to date.
class GameEntryMain final : public SingletonBehaviour<GameEntryMain>, public FrameworkAccess {
public:
    // Compares the downloaded version file with the packaged one and with the files on the device.
    // The task fails, and calls no callback, when the downloaded file is missing or malformed.
    Task<> CheckConfigVersion(CheckConfigCompleteCallback callback);
    // Empty when the package has no readable version file.
    Task<std::string> GetLocalConfigVersion();
    void CheckNeedUpdateConfig();

    // Downloads what the check found. The callback gets false as soon as one file runs out of retries.
    void UpdateConfigs(UpdateConfigCompleteCallback callback);

    int UpdateRetryCount = 4;
    // Whether the packaged table files are current, and so are read in place of downloaded ones.
    bool UseLocalConfig = false;

private:
    void OnCreate() override;
    void Fetch(const std::shared_ptr<ConfigInfo>& config);
    void OnDownloadSuccess(const DownloadSuccessEventArgs& e);
    void OnDownloadFailure(const DownloadFailureEventArgs& e);
    void Retry(const std::shared_ptr<ConfigInfo>& config);

    CheckConfigCompleteCallback m_CheckConfigCompleteCallback;
    UpdateConfigCompleteCallback m_UpdateConfigCompleteCallback;
    ConfigList m_Configs;
    ConfigList m_NeedUpdateConfigs;
    bool m_FailureFlag = false;
};

} // namespace Vantor
