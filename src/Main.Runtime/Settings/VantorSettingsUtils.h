#pragma once

#include "Main.Runtime/Settings/LocalLanguageSettings.h"
#include "Main.Runtime/Settings/VantorSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vantor {

// What the remote configuration says. It may arrive at any time, and applies to every address built afterwards.
struct RemoteConfigUtil {
    // Whether this is the build that is under store review.
    static inline bool IsReviewVersion = false;
    static inline std::string ReviewVersion;
    static inline std::string ReviewServerUrl;
};

// The settings that came with the application, and the addresses that follow from them.
namespace VantorSettingsUtils {

// The folders of the module files and of the metadata files.
constexpr const char* HotfixNode = "Hotfix";
constexpr const char* AotNode = "AOT";

// Each is read at first use. A missing or malformed file throws.
VantorSettings& VantorGlobalSettings();
const Vantor::LocalLanguageSettings& LocalLanguageSettings();
const VantorPathSetting& PathConfig();

// Lays JSON text over the global settings: what it does not name keeps its value.
void Override(std::string_view json);

Vantor::FrameworkGlobalSettings& FrameworkGlobalSettings();
Vantor::HotUpdateSettings& HotUpdateSettings();
Vantor::ResourcesArea& ResourcesArea();
void SetHotUpdateAssemblies(std::vector<std::string> names);
void SetAOTMetaAssemblies(std::vector<std::string> names);

bool IsGM();
bool IsAutoLogin();

std::string GetAppUpdateUrl();
// The resource server's base address.
std::string CompleteDownLoadPath();
std::string GetResDownLoadPath(const std::string& fileName);
std::string GetRemoteConfigPath(const std::string& fileName);
std::string GetServerListURL();
std::string GetNoticeListUrl();
// The platform's folder on the resource server. Throws on a platform that has none.
std::string GetPlatformName();

// Joins with "/". Empty segments are skipped, and one that starts with a separator replaces those before it.
std::string JoinPath(std::initializer_list<std::string_view> segments);

} // namespace VantorSettingsUtils
} // namespace Vantor
