/*
 * Moves the assets to another version in three steps: UpdateVersionList stores the published list,
 * CheckResources finds the files that are missing, and UpdateResources downloads them. m_Latest is
 * the list last received, m_Checked the copy that a check was made with, and m_Installed the one
 * in use. Receive verifies a download before it is written. Once the last file is there, Install
 * records the version, redirects the asset lookup and deletes the rest. While m_OnComplete is set
 * an update is running, and all three steps throw.
 */
#include "Framework/Resource/ResourceUpdater.h"

#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Framework/Event/EventComponent.h"

#include <utility>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "VersionList.json";

template <typename Record, typename... Values>
void Fire(const Values&... values)
{
    Components::Get<EventComponent>().Fire(Record::Create(values...));
}

// A list that cannot be read is as good as none: it is fetched again.
std::optional<VersionList> ReadList(const fs::path& file)
{
    try {
        return Files::Exists(file) ? std::optional(VersionList::Parse(Files::Read(file))) : std::nullopt;
    } catch (const Error& error) {
        Log::Warning("{} is ignored: {}", file.string(), error.what());
        return std::nullopt;
    }
}

bool Holds(const fs::path& path, const PackedFile& file)
{
    try {
        return Files::Exists(path) && file.Matches(Files::Read(path));
    } catch (const FileError&) {
        return false;
    }
}

// Hands the verified bytes of a download to `use`. Gives the cause of a failure of either, or an empty text.
std::string Receive(const HttpResponse& response, const PackedFile& file, const std::function<void(std::string)>& use)
{
    try {
        if (!response.IsError()) {
            // `use` runs inside the try, so an Error from writing or installing comes back as text
            // and OnFetched retries it like a bad download.
            use(file.Unpack(response.body));
        }
        return response.error;
    } catch (const Error& error) {
        return error.what();
    }
}

// Paths are compared as they are written, so `kept` must be built from the same folder.
void DeleteAllBut(const fs::path& folder, const std::set<fs::path>& kept)
{
    std::error_code error; // what is left only takes space
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!kept.contains(it->path())) {
            Files::Remove(it->path());
        }
    }
}

} // namespace

// m_Latest may be ahead of the installed list when an update was not completed; the lookup follows
// the installed one. Without that list the map is empty and names go to the package.
ResourceUpdater::ResourceUpdater(fs::path packagedFolder, fs::path readWriteFolder)
    : m_PackagedFolder(std::move(packagedFolder)),
      m_Folder(std::move(readWriteFolder)),
      m_Latest(ReadList(m_Folder / kListName)),
      m_Installed(ReadList(InstalledListPath()).value_or(VersionList()))
{
    std::map<std::string, fs::path> files;
    for (const auto& [name, file] : m_Installed.resources) {
        files.emplace(name, m_Folder / VersionList::StoredName(name, file.hashCode));
    }
    UseFiles(std::move(files));
}

// A new application comes with a newer package, which what was installed over the old one must not hide.
fs::path ResourceUpdater::InstalledListPath() const
{
    return m_Folder / fmt::format("Installed-{}.json", Device().appVersion);
}

HttpRequest ResourceUpdater::RequestFor(const std::string& name, const PackedFile& file) const
{
    // With the prefix "base" or "base/", the file "Assets/a" of hash code 0x1f is asked for as
    // "base/Assets/a.0000001f.z".
    const std::string path = Http::Escape(VersionList::StoredName(name, file.hashCode), "/");
    return {.url = fmt::format("{}{}{}.z", m_Prefix, m_Prefix.ends_with('/') ? "" : "/", path),
            .longestResponse = static_cast<size_t>(file.compressedLength)};
}

// Any difference counts, not just a higher number: holding 12 while 11 is asked for gives true.
bool ResourceUpdater::NeedsVersionListUpdate(int internalResourceVersion) const
{
    return !m_Latest || m_Latest->version != internalResourceVersion;
}

void ResourceUpdater::UpdateVersionList(const Object* owner, int length, int hashCode, int compressedLength,
                                        int compressedHashCode, VersionListCallbacks callbacks)
{
    // The hash codes come as signed numbers and keep their bits: -1 becomes ffffffff.
    const PackedFile file{length, static_cast<uint32_t>(hashCode), compressedLength,
                          static_cast<uint32_t>(compressedHashCode)};
    const auto finished = [this, file, callbacks](int, const HttpResponse& response) {
        const std::string error = Receive(response, file, [this](const std::string& json) {
            // Parsed before it is written, and m_Latest set last: a malformed list or a failed
            // write leaves the old one held.
            VersionList list = VersionList::Parse(json);
            Files::Write(m_Folder / kListName, json);
            m_Latest = std::move(list);
        });
        error.empty() ? callbacks.success() : callbacks.failure(error);
    };
    RequireIdle();
    m_Transfers.Add(RequestFor(kListName, file), {.finished = WhileAlive(owner ? owner : this, finished)});
}

ResourceCheckResult ResourceUpdater::CheckResources()
{
    RequireIdle();
    if (!m_Latest) {
        throw Error("There is no version list to check the resources against");
    }
    ResourceCheckResult result;
    m_Stored.clear();
    m_Missing.clear();
    for (const auto& [name, file] : m_Latest->resources) {
        if (Holds(m_PackagedFolder / name, file)) {
            continue;
        }
        m_Stored[name] = m_Folder / VersionList::StoredName(name, file.hashCode);
        if (!Holds(m_Stored[name], file)) {
            m_Missing.insert(name);
            ++result.updateCount;
            result.updateTotalLength += file.length;
            result.updateTotalCompressedLength += file.compressedLength;
        }
    }
    // Must come before Install, which replaces m_Installed and deletes old files. A resource that
    // is listed but not in m_Stored is now in the package, so it has moved. One that merely
    // changed is in m_Stored and counts as neither.
    for (const auto& [name, file] : m_Installed.resources) {
        if (!m_Stored.contains(name) && Files::Exists(m_Folder / VersionList::StoredName(name, file.hashCode))) {
            ++(m_Latest->resources.contains(name) ? result.movedCount : result.removedCount);
        }
    }
    m_Checked = m_Latest;
    if (m_Missing.empty()) {
        Install();
    }
    return result;
}

void ResourceUpdater::UpdateResources(const Object* owner, std::function<void(bool)> onComplete)
{
    RequireIdle();
    if (!m_Checked) {
        throw Error("The resources have not been checked");
    }
    // Set before the first Fetch, as it also marks the update as running. The owner guards only
    // this final call: the downloads go on without it.
    m_OnComplete = WhileAlive(owner ? owner : this, std::move(onComplete));
    for (const std::string& name : m_Missing) {
        Fetch(name, 0);
    }
    if (m_Missing.empty()) {
        Finish(true);
    }
}

void ResourceUpdater::RequireIdle() const
{
    if (m_OnComplete) {
        throw Error("The resources are being updated");
    }
}

void ResourceUpdater::Fetch(const std::string& name, int retryCount)
{
    TransferQueue::Callbacks callbacks;
    callbacks.started = [name](int) { Fire<ResourceUpdateStartEventArgs>(name); };
    callbacks.progressed = [name](int, int64_t length) { Fire<ResourceUpdateChangedEventArgs>(name, length); };
    // Captures copies, since `name` can refer to an element of m_Missing, which OnFetched erases.
    callbacks.finished = [=, this](int, const HttpResponse& response) { OnFetched(name, retryCount, response); };
    m_Transfers.Add(RequestFor(name, m_Checked->resources.at(name)), std::move(callbacks));
}

void ResourceUpdater::OnFetched(const std::string& name, int retryCount, const HttpResponse& response)
{
    const PackedFile& file = m_Checked->resources.at(name);
    const std::string error = Receive(response, file, [&](const std::string& bytes) {
        Files::Write(m_Stored.at(name), bytes);
        // Install comes before the erase: if it throws, the name stays missing and is tried again.
        // With two files missing, the first is only stored, and the second finds a size of 1 and
        // installs.
        if (m_Missing.size() == 1) {
            Install();
        }
        m_Missing.erase(name);
    });
    if (error.empty()) {
        Fire<ResourceUpdateSuccessEventArgs>(name, file.length, file.compressedLength);
        if (m_Missing.empty()) {
            Finish(true);
        }
        return;
    }
    Log::Warning("Cannot update {}: {}", name, error);
    Fire<ResourceUpdateFailureEventArgs>(name, retryCount, kRetryCount, error);
    // retryCount runs from 0 to 3, which makes up to four tries for a file.
    retryCount < kRetryCount ? Fetch(name, retryCount + 1) : Finish(false);
}

// After a failure this drops the transfers that are left. m_OnComplete is emptied before it is
// called, so the callback can start another check or update.
void ResourceUpdater::Finish(bool result)
{
    m_Transfers.RemoveAll();
    std::exchange(m_OnComplete, nullptr)(result);
}

// The list is written first, as this can throw, and nothing in use has changed by then. Deleting
// comes last, when the lookup no longer leads to the old files.
void ResourceUpdater::Install()
{
    Files::Write(InstalledListPath(), m_Checked->json);
    m_Installed = *m_Checked;
    UseFiles(m_Stored);
    std::set<fs::path> kept;
    for (const auto& [name, path] : m_Stored) {
        kept.insert(path);
    }
    DeleteAllBut(m_Folder / VersionList::kRoot, kept);
}

void ResourceUpdater::UseFiles(std::map<std::string, fs::path> files) const
{
    const Assets::Locator packaged = Assets::FolderLocator(m_PackagedFolder);
    // The function owns its map and the packaged lookup, so it does not depend on this object. A
    // stored file that has vanished falls back to the package.
    Assets::SetLocator([files = std::move(files), packaged](const std::string& name) {
        const auto found = files.find(name);
        return found != files.end() && Files::Exists(found->second) ? found->second : packaged(name);
    });
}

} // namespace Vantor
