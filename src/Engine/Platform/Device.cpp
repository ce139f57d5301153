/*
 * Gathers facts about the machine from environment variables, uname, SDL and the C library, and
 * settles where files go. UseDataFolder must run before PersistentFolder and ReadWriteFolder,
 * which build on the path it stores. The constructor fills the public fields once, so a locale
 * changed later goes unnoticed.
 */
#include "Engine/Platform/Device.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Text/Strings.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_power.h>

#include <cstdlib>
#include <ctime>
#include <sys/utsname.h>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// The value of the first of these variables that is set.
std::string Environment(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // A variable set to nothing counts as unset, so an empty LC_ALL lets LC_MESSAGES and then
        // LANG decide.
        if (const char* value = std::getenv(name); value && *value) {
            return value;
        }
    }
    return {};
}

std::string SystemLanguage()
{
    const std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (!locale.starts_with("zh")) {
        return "English";
    }
    // So "zh_HK.UTF-8" gives ChineseTraditional, while "zh_CN.UTF-8" and a bare "zh" give
    // ChineseSimplified.
    const bool isTraditional = Contains(locale, "_TW") || Contains(locale, "_HK") || Contains(locale, "_MO");
    return isTraditional ? "ChineseTraditional" : "ChineseSimplified";
}

std::string SystemText()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

} // namespace

DeviceInfo::DeviceInfo()
    : packagedFolder(Assets::PackagedFolder()),
      appVersion(VANTOR_VERSION),
      operatingSystem(SystemText()),
      language(SystemLanguage())
{}

fs::path DeviceInfo::DefaultDataFolder()
{
    const fs::path chosen = Environment({"XDG_DATA_HOME"});
    // A relative XDG_DATA_HOME is passed over like an unset one. With HOME=/home/me the result is
    // then /home/me/.local/share/vantor.
    return (chosen.is_absolute() ? chosen : fs::path(Environment({"HOME"})) / ".local/share") / "vantor";
}

fs::path DeviceInfo::ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void DeviceInfo::UseDataFolder(const fs::path& folder)
{
    m_DataFolder = fs::absolute(folder);
    // The member must be set before this, as ReadWriteFolder reads it. Creating the inner folder
    // creates the data folder too. False alone is no failure, since it also comes back for a
    // folder that exists; the error code decides.
    if (std::error_code error; !fs::create_directories(ReadWriteFolder(), error) && error) {
        throw FileError(fmt::format("Cannot use {} for data: {}", folder.string(), error.message()));
    }
}

fs::path DeviceInfo::PersistentFolder() const
{
    if (m_DataFolder.empty()) {
        throw Error("No data folder has been chosen");
    }
    return m_DataFolder;
}

fs::path DeviceInfo::ReadWriteFolder() const
{
    return PersistentFolder() / "Downloads";
}

std::string DeviceInfo::Id() const
{
    constexpr std::string_view kKey = "Device.Id";
    if (!Preferences().Has(kKey)) {
        Preferences().SetString(kKey, NewGuid());
    }
    return Preferences().GetString(kKey);
}

DateTime DeviceInfo::LocalTime() const
{
    const DateTime utc = DateTime::FromUnix(DateTime::Duration(Time::UtcMilliseconds()));
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.SinceEpoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, summer time included: two hours ahead of UTC
    // adds 7200 seconds.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

float DeviceInfo::BatteryLevel() const
{
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // The percentage stays below zero when SDL cannot tell it; otherwise 55 becomes 0.55.
    return percent < 0 ? 1.0f : static_cast<float>(percent) / 100;
}

void DeviceInfo::ShowInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

DeviceInfo& Device()
{
    return App().Service<DeviceInfo>();
}

} // namespace Vantor
