/*
 * Queues a download, writes the answer to disk and reports start, success or failure by events.
 * AddDownload only builds two callbacks and hands them to the queue, which calls them later with
 * the serial id.
 */
#include "Framework/Web/DownloadComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Storage/Files.h"
#include "Framework/Event/EventComponent.h"

namespace Vantor {
namespace {

// Gives the cause of a failure, or an empty text.
std::string Store(const std::filesystem::path& file, const HttpResponse& response)
{
    // An error or an empty body returns before the write, so a file already at that path stays as
    // it was.
    if (response.IsError() || response.body.empty()) {
        return response.IsError() ? response.error : DownloadComponent::kNoData;
    }
    try {
        Files::Write(file, response.body);
        return {};
    } catch (const FileError& error) {
        return error.what();
    }
}

} // namespace

VANTOR_CLASS(DownloadComponent);

int DownloadComponent::AddDownload(std::filesystem::path downloadPath, std::string downloadUri, UserData userData)
{
    const Ref<EventComponent> events = Components::Get<EventComponent>();
    // Captures are copies, because the callbacks run after AddDownload has returned.
    const auto started = [=](int serialId) {
        events->Fire(DownloadStartEventArgs::Create(serialId, downloadPath, downloadUri, userData));
    };
    const auto finished = [=](int serialId, HttpResponse& response) {
        // The file is stored before the success event is fired, so its listeners can read it.
        if (const std::string error = Store(downloadPath, response); error.empty()) {
            events->Fire(DownloadSuccessEventArgs::Create(serialId, downloadPath, downloadUri, userData));
        } else {
            events->Fire(DownloadFailureEventArgs::Create(serialId, downloadPath, downloadUri, error, userData));
        }
    };
    return m_Transfers.Add({downloadUri}, {finished, started});
}

} // namespace Vantor
