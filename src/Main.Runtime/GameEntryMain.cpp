/*
 * Compares the table files on the device with a version list and downloads those that are absent
 * or differ. CheckConfigVersion comes first: it reads the list and, unless the packaged version
 * matches, gathers the outdated entries in m_NeedUpdateConfigs. UpdateConfigs then queues a
 * download for each. The download events remove finished entries or lead to Retry, until the list
 * is empty or one file has used up its retries, and the stored callback hears the outcome.
 */
#include "Main.Runtime/GameEntryMain.h"

#include "Engine/Net/Http.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/Utility/FileUtils.h"

namespace Vantor {
namespace {

const FrameworkGlobalSettings& Settings()
{
    return VantorSettingsUtils::FrameworkGlobalSettings();
}

// The check, the download and the removal all use this path. The hash is part of the file name, so
// changed contents get a new name.
std::filesystem::path LocalPathOf(const ConfigInfo& config)
{
    return GameEntryMain::Resource()->ReadWritePath() / Settings().ConfigFolderName / config.StoredName();
}

bool IsCurrent(const ConfigInfo& config)
{
    const std::filesystem::path file = LocalPathOf(config);
    // A file that exists but has other contents, such as a partial one, counts as outdated.
    return Files::Exists(file) && Crc32Text(Files::Read(file)) == config.HashCode;
}

} // namespace

void GameEntryMain::OnCreate()
{
    SingletonBehaviour::OnCreate();
    Event()->Subscribe(this, &GameEntryMain::OnDownloadSuccess);
    Event()->Subscribe(this, &GameEntryMain::OnDownloadFailure);
}

Task<> GameEntryMain::CheckConfigVersion(CheckConfigCompleteCallback callback)
{
    m_CheckConfigCompleteCallback = std::move(callback);
    const std::string xml =
        FileUtils::BinToUtf8(Files::Read(Resource()->ReadWritePath() / Settings().ConfigVersionFileName));
    m_Configs = FileUtils::AnalyConfigXml(xml);

    const std::string packagedVersion = co_await GetLocalConfigVersion();
    // Two empty versions must not pass for a match, hence the first test.
    UseLocalConfig = !packagedVersion.empty() && packagedVersion == FileUtils::GetConfigXmlVersion(xml);
    if (m_Configs.empty() || UseLocalConfig) {
        m_CheckConfigCompleteCallback(0, 0, 0, 0);
    } else {
        CheckNeedUpdateConfig();
    }
}

Task<std::string> GameEntryMain::GetLocalConfigVersion()
{
    const HttpResponse response =
        co_await Http::Get(Http::FileUrl(Resource()->ReadOnlyPath() / Settings().ConfigVersionFileName));
    // A version file that cannot be parsed counts as no version, just like a failed request, so
    // the check goes on with the files on the device.
    try {
        co_return response.IsError() ? "" : FileUtils::GetConfigXmlVersion(FileUtils::BinToUtf8(response.body));
    } catch (const FormatError&) {
        co_return "";
    }
}

void GameEntryMain::CheckNeedUpdateConfig()
{
    m_NeedUpdateConfigs.clear();
    int64_t totalLength = 0;
    for (const ConfigInfo& config : m_Configs) {
        if (!IsCurrent(config)) {
            m_NeedUpdateConfigs.push_back(config);
            totalLength += config.ByteLength();
        }
    }
    m_CheckConfigCompleteCallback(0, 0, static_cast<int>(m_NeedUpdateConfigs.size()), totalLength);
}

void GameEntryMain::UpdateConfigs(UpdateConfigCompleteCallback callback)
{
    m_UpdateConfigCompleteCallback = std::move(callback);
    // With nothing to fetch no download event would follow, so success is reported at once.
    if (m_NeedUpdateConfigs.empty()) {
        m_UpdateConfigCompleteCallback(true);
        return;
    }
    for (const ConfigInfo& config : m_NeedUpdateConfigs) {
        // Each download gets its own copy, which carries its RetryCount and outlives the entry in
        // m_NeedUpdateConfigs.
        Fetch(std::make_shared<ConfigInfo>(config));
    }
}

void GameEntryMain::Fetch(const std::shared_ptr<ConfigInfo>& config)
{
    const std::string name = Settings().ConfigFolderName + "/" + config->StoredName();
    Download()->AddDownload(LocalPathOf(*config), VantorSettingsUtils::GetResDownLoadPath(name), config);
}

void GameEntryMain::OnDownloadSuccess(const DownloadSuccessEventArgs& e)
{
    const auto config = e.UserData.As<ConfigInfo>();
    // The event also covers downloads without a ConfigInfo, which are passed over. After a
    // failure, late results are ignored so that the callback is not called again.
    if (m_FailureFlag || !config) {
        return;
    }
    // A finished transfer is not enough; the contents must match the hash too.
    if (!IsCurrent(*config)) {
        Log::Warning("{} does not match its checksum", e.DownloadUri);
        Retry(config);
        return;
    }
    // Compared by Path, since config is a copy of the list's entry.
    std::erase_if(m_NeedUpdateConfigs, [&](const ConfigInfo& it) { return it.Path == config->Path; });
    if (m_NeedUpdateConfigs.empty()) {
        m_UpdateConfigCompleteCallback(true);
    }
}

void GameEntryMain::OnDownloadFailure(const DownloadFailureEventArgs& e)
{
    if (const auto config = e.UserData.As<ConfigInfo>(); config && !m_FailureFlag) {
        Log::Warning("{} cannot be downloaded: {}", e.DownloadUri, e.ErrorMessage);
        Retry(config);
    }
}

void GameEntryMain::Retry(const std::shared_ptr<ConfigInfo>& config)
{
    // Removed even when no retry is left, so no bad file remains.
    Files::Remove(LocalPathOf(*config));
    // With an UpdateRetryCount of 3, a file would be fetched at most 4 times. One file that runs
    // out fails the whole update.
    if (config->RetryCount < UpdateRetryCount) {
        ++config->RetryCount;
        Fetch(config);
    } else {
        m_FailureFlag = true;
        m_UpdateConfigCompleteCallback(false);
    }
}

} // namespace Vantor
