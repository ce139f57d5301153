#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// One table file, as the configuration version file lists it.
struct ConfigInfo {
    // The name that the file has on the server and on the device.
    std::string StoredName() const { return NameWithoutExtension + "_" + HashCode + Extension; }
    // For the progress bar: `Size` in bytes, and at least one kilobyte. Throws if it is no number.
    int64_t ByteLength() const;

    std::string Name;
    std::string NameWithoutExtension;
    std::string Extension;
    std::string Path; // the name with its extension; the key of the list
    std::string Size; // in kilobytes
    std::string HashCode;
    int RetryCount = 0;
};

// The entries of a version file, in its order.
struct ConfigList : std::vector<ConfigInfo> {
    // Null when no entry has that `Path`.
    const ConfigInfo* Find(std::string_view file) const;
};

} // namespace Vantor
