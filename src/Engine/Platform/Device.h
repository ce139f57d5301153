#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Text/DateTime.h"

#include <filesystem>
#include <string>

namespace Vantor {

// What is known of the machine and the installed application. Tests may overwrite the public fields.
class DeviceInfo final : public Object {
public:
    DeviceInfo();

    // The place for player data by the XDG rules.
    static std::filesystem::path DefaultDataFolder();
    // Where the running program and its modules lie.
    static std::filesystem::path ProgramFolder();

    // Chooses where everything is written, and creates the folders. Whoever starts the application does this first.
    void UseDataFolder(const std::filesystem::path& folder);
    // For what the player would miss, and for what can be downloaded again. Both throw before UseDataFolder.
    std::filesystem::path PersistentFolder() const;
    std::filesystem::path ReadWriteFolder() const;

    // Made once for each data folder.
    std::string Id() const;
    DateTime LocalTime() const;
    // From 0 to 1; 1 without a battery.
    float BatteryLevel() const;

    // Tells `urlOpened`, to which a program with a desktop adds ShowInBrowser.
    void OpenUrl(const std::string& url) const { urlOpened(url); }
    static void ShowInBrowser(const std::string& url);

    // The content that came with the program.
    std::filesystem::path packagedFolder;
    std::string appVersion;
    std::string appIdentifier = "com.vantor.game";
    std::string platformName = "Linux";
    std::string operatingSystem;
    // "English", "ChineseSimplified" or "ChineseTraditional".
    std::string language;
    // Loopback counts, so the network is there unless this is switched off.
    bool isNetworkReachable = true;

    Signal<const std::string&> urlOpened;

private:
    std::filesystem::path m_DataFolder;
};

DeviceInfo& Device();

} // namespace Vantor
