/*
 * Reads the published list of resources and checks file contents against it. Parse accepts a list
 * whole or throws. Unpack verifies a download before and after decompressing it, while Matches
 * tests plain bytes and answers with a bool.
 */
#include "Framework/Resource/VersionList.h"

#include "Engine/Core/Error.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace Vantor {
namespace {

void Verify(std::string_view form, std::string_view bytes, int64_t length, uint32_t hashCode)
{
    // Compared by value across signedness, so a negative length matches no size.
    if (std::cmp_not_equal(bytes.size(), length)) {
        throw SerializationError(fmt::format("The {} length is {}, not {}", form, bytes.size(), length));
    }
    if (Crc32(bytes) != hashCode) {
        throw SerializationError(fmt::format("The {} hash code is {}, not {:08x}", form, Crc32Text(bytes), hashCode));
    }
}

// A member that must be a whole number from 0 up.
template <typename Number>
Number Whole(const nlohmann::json& object, const char* member)
{
    const nlohmann::json& value = object.at(member);
    // -1 and 1.5 are refused by their type; 3000000000 is refused as an int by its range, though
    // it passes as a uint32_t.
    if (!value.is_number_unsigned() || !std::in_range<Number>(value.get<uint64_t>())) {
        throw FormatError(fmt::format("The version list holds an impossible {}", member));
    }
    return value.get<Number>();
}

} // namespace

bool PackedFile::Matches(std::string_view bytes) const
{
    return std::cmp_equal(bytes.size(), length) && Crc32(bytes) == hashCode;
}

std::string PackedFile::Unpack(std::string_view compressed) const
{
    Verify("compressed", compressed, compressedLength, compressedHashCode);
    std::string bytes = Decompress(compressed, static_cast<size_t>(length));
    Verify("unpacked", bytes, length, hashCode);
    return bytes;
}

VersionList VersionList::Parse(std::string_view json)
{
    try {
        const nlohmann::json root = nlohmann::json::parse(json);
        // The text is kept as it came, since an update writes it back as the installed list.
        VersionList list{std::string(json), Whole<int>(root, "version")};
        for (const auto& [name, entry] : root.at("resources").items()) {
            // Names become paths under the read-write folder, so a single one that fails here
            // rejects the whole list.
            if (!name.starts_with(kRoot) || !Files::StaysInside(name)) {
                throw FormatError(fmt::format("The version list names \"{}\", which is not below {}", name, kRoot));
            }
            const PackedFile file{Whole<int>(entry, "length"), Whole<uint32_t>(entry, "hashCode"),
                                  Whole<int>(entry, "compressedLength"), Whole<uint32_t>(entry, "compressedHashCode")};
            list.resources.emplace(name, file);
        }
        return list;
    } catch (const nlohmann::json::exception& error) {
        // A missing member ends here too, as `at` throws.
        throw FormatError(fmt::format("The version list is malformed: {}", error.what()));
    }
}

// The hash code lets versions of one file lie side by side: "Assets/a" with 0x1f is
// "Assets/a.0000001f".
std::string VersionList::StoredName(std::string_view name, uint32_t hashCode)
{
    return fmt::format("{}.{:08x}", name, hashCode);
}

} // namespace Vantor
