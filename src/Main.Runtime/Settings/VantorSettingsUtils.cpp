#include "Main.Runtime/Settings/VantorSettingsUtils.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"
#include "Main.Runtime/Utility/FileUtils.h"

namespace Vantor::VantorSettingsUtils {
namespace {

template <typename T>
struct Cached final : Object {
    std::optional<T> settings;
};

// Settings come straight from the packaged folder: no update may replace them, as they say whom to trust for one.
template <typename T>
T& GetSingletonAssetsByResources(const std::string& path)
{
    std::optional<T>& cached = App().Service<Cached<T>>().settings;
    if (!cached) {
        const std::filesystem::path file = Device().packagedFolder / path;
        if (!Files::Exists(file)) {
            throw MissingKeyError("没找到 " + TypeName(typeid(T)) + " asset，自动创建创建一个:" + path + ".");
        }
        try {
            ReadJson(Files::Read(file), [&](const FieldValue& root) { cached = root.As<T>(); });
        } catch (const FormatError& error) {
            throw FormatError(file.string() + ": " + error.what());
        }
    }
    return *cached;
}

std::string ByServerType(ServerTypeEnum type, const std::string& inner, const std::string& extra,
                         const std::string& formal)
{
    return type == ServerTypeEnum::Extranet ? extra : type == ServerTypeEnum::Formal ? formal : inner;
}

} // namespace

VantorSettings& VantorGlobalSettings()
{
    return GetSingletonAssetsByResources<VantorSettings>("Settings/VantorGlobalSettings");
}

const Vantor::LocalLanguageSettings& LocalLanguageSettings()
{
    return GetSingletonAssetsByResources<Vantor::LocalLanguageSettings>("Settings/LocalLanguageSettings");
}

const VantorPathSetting& PathConfig()
{
    return GetSingletonAssetsByResources<VantorPathSetting>("Settings/VantorPathSetting");
}

void Override(std::string_view json)
{
    ReadJson(json, [](const FieldValue& root) { root.Read(VantorGlobalSettings()); });
}

Vantor::FrameworkGlobalSettings& FrameworkGlobalSettings()
{
    return VantorGlobalSettings().FrameworkGlobalSettings;
}

Vantor::HotUpdateSettings& HotUpdateSettings()
{
    return VantorGlobalSettings().HotUpdateSettings;
}

Vantor::ResourcesArea& ResourcesArea()
{
    return FrameworkGlobalSettings().ResourcesArea;
}

void SetHotUpdateAssemblies(std::vector<std::string> names)
{
    HotUpdateSettings().HotUpdateAssemblies = std::move(names);
}

void SetAOTMetaAssemblies(std::vector<std::string> names)
{
    HotUpdateSettings().AOTMetaAssemblies = std::move(names);
}

bool IsGM()
{
    return FrameworkGlobalSettings().IsGM;
}

bool IsAutoLogin()
{
    return FrameworkGlobalSettings().IsAutoLogin;
}

std::string GetAppUpdateUrl()
{
    return FrameworkGlobalSettings().AndroidAppUrl;
}

std::string CompleteDownLoadPath()
{
    const auto& area = ResourcesArea();
    return ByServerType(area.ServerType, area.InnerResourceSourceUrl, area.ExtraResourceSourceUrl,
                        area.FormalResourceSourceUrl);
}

std::string GetResDownLoadPath(const std::string& fileName)
{
    return JoinPath({CompleteDownLoadPath(), RemoteConfigUtil::IsReviewVersion ? "Review" : "",
                     ResourcesArea().ResAdminType + "/" + ResourcesArea().ResAdminCode, GetPlatformName(), fileName});
}

std::string GetRemoteConfigPath(const std::string& fileName)
{
    return JoinPath({CompleteDownLoadPath(), "RemoteConfig", GetPlatformName(), fileName});
}

std::string GetServerListURL()
{
    const auto& settings = FrameworkGlobalSettings();
    return RemoteConfigUtil::IsReviewVersion ? RemoteConfigUtil::ReviewServerUrl
                                             : ByServerType(settings.ServerType, settings.InnerServerUrl,
                                                            settings.ExtraServerUrl, settings.FormalServerUrl);
}

std::string GetNoticeListUrl()
{
    return CompleteDownLoadPath() + "/notice.txt";
}

std::string GetPlatformName()
{
    static const std::map<std::string, std::string> kFolders = {
        {"Android", "Android"}, {"iOS", "IOS"}, {"macOS", "MacOS"}, {"Windows", "Windows64"}, {"Linux", "Linux"}};
    const auto folder = kFolders.find(Device().platformName);
    if (folder == kFolders.end()) {
        throw Error(Format("Platform '{0}' is not supported.", Device().platformName));
    }
    return folder->second;
}

std::string JoinPath(std::initializer_list<std::string_view> segments)
{
    std::string path;
    for (const std::string_view raw : segments) {
        const std::string segment = FileUtils::GetPath(raw);
        if (segment.starts_with('/')) {
            path.clear();
        } else if (!segment.empty() && !path.empty() && !path.ends_with('/')) {
            path += '/';
        }
        path += segment;
    }
    return path;
}

} // namespace Vantor::VantorSettingsUtils
