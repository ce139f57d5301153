#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Event/GameEvent.h"
#include "Framework/Web/TransferQueue.h"

#include <filesystem>

namespace Vantor {

struct DownloadStartEventArgs : ClearedGameEvent<DownloadStartEventArgs> {
    int SerialId = 0;
    std::filesystem::path DownloadPath;
    std::string DownloadUri;
    Vantor::UserData UserData;
};

struct DownloadSuccessEventArgs : ClearedGameEvent<DownloadSuccessEventArgs> {
    int SerialId = 0;
    std::filesystem::path DownloadPath;
    std::string DownloadUri;
    Vantor::UserData UserData;
};

struct DownloadFailureEventArgs : ClearedGameEvent<DownloadFailureEventArgs> {
    int SerialId = 0;
    std::filesystem::path DownloadPath;
    std::string DownloadUri;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// Downloads files, several at once. A file is replaced only by a whole download; its folders are created.
class DownloadComponent final : public FrameworkComponent {
public:
    // The error message for an answer without a body.
    static constexpr const char* kNoData = "Received no data in response";

    // Gives the serial id.
    int AddDownload(std::filesystem::path downloadPath, std::string downloadUri, UserData userData = {});

private:
    TransferQueue m_Transfers;
};

} // namespace Vantor
