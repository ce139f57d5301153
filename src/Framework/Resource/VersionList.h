#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Vantor {

// The lengths and CRC-32s of a published file, as it is used and as it is sent.
struct PackedFile {
    bool Matches(std::string_view bytes) const;
    // Checks both forms, and throws a SerializationError that says what differs.
    std::string Unpack(std::string_view compressed) const;

    int64_t length = 0;
    uint32_t hashCode = 0;
    int64_t compressedLength = 0;
    uint32_t compressedHashCode = 0;
};

// The resources that make up one published version. tools/pack_update.py writes it.
struct VersionList {
    // The folder of everything that an update may replace.
    static constexpr std::string_view kRoot = "Assets/";

    // Throws at malformed text, and at a name that is not a plain path below "Assets/".
    static VersionList Parse(std::string_view json);

    // A file's name holds its hash code, on the server and on the device, so that versions can lie side by side.
    static std::string StoredName(std::string_view name, uint32_t hashCode);

    std::string json; // what it was read from
    int version = 0;
    std::map<std::string, PackedFile> resources;
};

} // namespace Vantor
