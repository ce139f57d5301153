#pragma once

#include <string>
#include <string_view>

namespace Vantor {

// The resource version file: which application may still run, and which version list is the latest.
struct VersionInfo {
    // Unknown members are ignored and missing ones stay 0. Throws a FormatError at anything but such a record.
    static VersionInfo Parse(std::string_view json);

    int ForceUpdateAppVersion = 0;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string GameUpdateUrl;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;
};

} // namespace Vantor
