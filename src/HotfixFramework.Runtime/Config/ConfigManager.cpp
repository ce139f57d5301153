#include "HotfixFramework.Runtime/Config/ConfigManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/Utility/FileUtils.h"

namespace Vantor {
namespace {

std::string AddressOf(const std::filesystem::path& file)
{
    const std::string path = FileUtils::GetPath(file.string());
    return Contains(path, "://") ? path : Http::FileUrl(path);
}

Task<std::string> Read(std::filesystem::path file)
{
    HttpResponse response = co_await Http::Get(AddressOf(file));
    if (response.IsError()) {
        throw FileError("load " + file.string() + " file error. " + response.error);
    }
    co_return std::move(response.body);
}

std::filesystem::path TableFile(const std::filesystem::path& root, const std::string& name)
{
    return FileUtils::GetPath((root / VantorSettingsUtils::FrameworkGlobalSettings().ConfigFolderName / name).string());
}

} // namespace

Task<std::shared_ptr<const cfg::Tables>>
ConfigManager::LoadAllUserConfig(LoadConfigUpdateCallback loadConfigUpdateCallback)
{
    m_LoadConfigUpdateCallback = std::move(loadConfigUpdateCallback);
    m_CfgLoadedNum = 0;
    co_await LoadConfigInfo();

    const auto tables = std::make_shared<cfg::Tables>();
    const Task<> load = tables->LoadAsync(std::bind_front(&ConfigManager::ConfigLoader, this));
    co_await Settled(load);
    // After a failure the other reads still end, but their progress is no news.
    m_LoadConfigUpdateCallback = nullptr;
    load.Result();
    co_return tables;
}

Task<> ConfigManager::LoadConfigInfo()
{
    if (!m_Configs) {
        const ResourceComponent& resources = GameEntry::Resource();
        const bool isDownloaded = resources.Mode() == ResourceMode::Updatable;
        co_await ReadVersionList(isDownloaded ? resources.ReadWritePath() : resources.ReadOnlyPath());
    }
}

Task<std::shared_ptr<ByteBuf>> ConfigManager::ConfigLoader(std::string file)
{
    co_await LoadConfigInfo();
    const ConfigInfo* entry = m_Configs->Find(file + ".bytes");
    if (!entry) {
        throw MissingKeyError("The version list has no " + file + ".bytes");
    }
    // In editor resource mode the read-only folder is the one that the table generator writes.
    const ResourceComponent& resources = GameEntry::Resource();
    const bool isPackaged = resources.Mode() == ResourceMode::Editor || GameEntryMain::Instance().UseLocalConfig;
    const std::filesystem::path path = TableFile(isPackaged ? resources.ReadOnlyPath() : resources.ReadWritePath(),
                                                 file + "_" + entry->HashCode + entry->Extension);
    // A package need not be a plain file system, so only the read can tell about its files.
    if (!GameEntryMain::Instance().UseLocalConfig && !Files::Exists(path)) {
        Log::Error("filepath:{} not exists", path.string());
        co_return nullptr;
    }

    std::string bytes = co_await Read(path);
    ++m_CfgLoadedNum;
    if (m_LoadConfigUpdateCallback) {
        m_LoadConfigUpdateCallback(static_cast<int>(m_Configs->size()), m_CfgLoadedNum);
    }
    co_return std::make_shared<ByteBuf>(std::move(bytes));
}

Task<> ConfigManager::AsynLoadOnlyReadPathConfigVersionFile(MoveConfigToReadWriteCallback moveConfigToReadWriteCallback)
{
    const std::filesystem::path packaged = GameEntry::Resource().ReadOnlyPath();
    co_await ReadVersionList(packaged);

    const ConfigList configs = *m_Configs;
    const int total = static_cast<int>(configs.size());
    const auto report = [&](int completed) {
        if (moveConfigToReadWriteCallback) {
            moveConfigToReadWriteCallback(completed == total, total, completed);
        }
    };
    if (configs.empty()) {
        report(0);
    }
    for (int completed = 0; const ConfigInfo& config : configs) {
        const std::filesystem::path target = TableFile(GameEntry::Resource().ReadWritePath(), config.StoredName());
        if (!Files::Exists(target) || Crc32Text(Files::Read(target)) != config.HashCode) {
            Files::Write(target, co_await Read(TableFile(packaged, config.StoredName())));
        }
        report(++completed);
    }
}

Task<> ConfigManager::ReadConfigFromPackage(std::string filePath, std::function<void(bool, const std::string&)> results)
{
    if (!m_PendingReads.insert(filePath).second) {
        throw DuplicateKeyError(filePath + " is being read already");
    }
    const HttpResponse response = co_await Http::Get(AddressOf(filePath));
    m_PendingReads.erase(filePath);
    results(!response.IsError(), response.body);
}

Task<> ConfigManager::ReadVersionList(std::filesystem::path folder)
{
    const std::string name = VantorSettingsUtils::FrameworkGlobalSettings().ConfigVersionFileName;
    const std::string bytes = co_await Read(folder / name);
    try {
        m_Configs = FileUtils::AnalyConfigXml(FileUtils::BinToUtf8(bytes));
    } catch (const Error& error) {
        throw FormatError(name + ": " + error.what());
    }
}

} // namespace Vantor
