#pragma once

#include "Framework/Event/GameEvent.h"
#include "Framework/Resource/VersionList.h"
#include "Framework/Web/TransferQueue.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace Vantor {

// Fired at every try.
struct ResourceUpdateStartEventArgs : GameEvent<ResourceUpdateStartEventArgs> {
    std::string Name;
};

struct ResourceUpdateChangedEventArgs : GameEvent<ResourceUpdateChangedEventArgs> {
    std::string Name;
    int64_t CurrentLength = 0;
};

struct ResourceUpdateSuccessEventArgs : GameEvent<ResourceUpdateSuccessEventArgs> {
    std::string Name;
    int64_t Length = 0;
    int64_t CompressedLength = 0;
};

// Another try follows while RetryCount is below TotalRetryCount.
struct ResourceUpdateFailureEventArgs : GameEvent<ResourceUpdateFailureEventArgs> {
    std::string Name;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
};

struct ResourceCheckResult {
    int movedCount = 0;   // downloaded earlier, and now served by the package
    int removedCount = 0; // downloaded earlier, and no longer listed
    int updateCount = 0;
    int64_t updateTotalLength = 0;
    int64_t updateTotalCompressedLength = 0;
};

// Brings the resources up to a published version: update the version list, check, then update.
//
// Each file is verified and then stored beside its older versions. Only when all are there do the assets switch over,
// and only then is anything deleted. So a failed update changes nothing in use, and the next one fetches just the rest.
// Callbacks end with their owner.
class ResourceUpdater final : public Object {
public:
    static constexpr int kRetryCount = 3;

    struct VersionListCallbacks {
        std::function<void()> success;
        std::function<void(const std::string& errorMessage)> failure;
    };

    ResourceUpdater(std::filesystem::path packagedFolder, std::filesystem::path readWriteFolder);

    // The address of the published folder.
    void SetUpdatePrefixUri(std::string uri) { m_Prefix = std::move(uri); }

    // Whether the list held is not the one of that version.
    bool NeedsVersionListUpdate(int internalResourceVersion) const;
    void UpdateVersionList(const Object* owner, int length, int hashCode, int compressedLength, int compressedHashCode,
                           VersionListCallbacks callbacks);

    // Compares the list with the files. If nothing is missing, that version is in use on return.
    // Throws when there is no list, or when the switch cannot be recorded.
    ResourceCheckResult CheckResources();

    // Fetches what the check found missing. The first file to run out of retries ends the update with false.
    void UpdateResources(const Object* owner, std::function<void(bool result)> onComplete);

private:
    HttpRequest RequestFor(const std::string& name, const PackedFile& file) const;
    std::filesystem::path InstalledListPath() const;
    void RequireIdle() const;
    void Fetch(const std::string& name, int retryCount);
    void OnFetched(const std::string& name, int retryCount, const HttpResponse& response);
    void Finish(bool result);
    void Install();
    void UseFiles(std::map<std::string, std::filesystem::path> files) const;

    std::filesystem::path m_PackagedFolder;
    std::filesystem::path m_Folder;
    std::string m_Prefix;
    std::optional<VersionList> m_Latest;
    VersionList m_Installed;
    std::optional<VersionList> m_Checked;
    // Where the resources of the checked list that the package lacks are stored, and those not yet there.
    std::map<std::string, std::filesystem::path> m_Stored;
    std::set<std::string> m_Missing;
    std::function<void(bool)> m_OnComplete;
    TransferQueue m_Transfers;
};

} // namespace Vantor
