// Reads the files that describe an update as the device receives them. The input's first byte picks the file: the
// resource version record, the version list, or a packed resource, whose first four bytes give the length that the
// list would promise and whose hash codes are made to match, so that the bytes reach the decompression.

#include "Engine/Core/Error.h"
#include "Engine/Storage/Codecs.h"
#include "Framework/Resource/VersionList.h"
#include "Main.Runtime/Procedure/VersionInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace Vantor;

namespace {

void Read(uint8_t choice, std::string_view input)
{
    switch (choice % 3) {
    case 0: VersionInfo::Parse(input); break;
    case 1:
        for (const auto& [name, file] : VersionList::Parse(input).resources) {
            // "a..png" is a name like any other; only a step up leads out of the folder.
            const std::filesystem::path path(name);
            const bool stepsUp = std::find(path.begin(), path.end(), "..") != path.end();
            if (!name.starts_with(VersionList::kRoot) || stepsUp || file.length < 0) {
                std::abort();
            }
            VersionList::StoredName(name, file.hashCode);
        }
        break;
    default: {
        uint32_t length = 0;
        std::memcpy(&length, input.data(), std::min(input.size(), sizeof length));
        input.remove_prefix(std::min(input.size(), sizeof length));
        const PackedFile file{length % (1 << 24), 0, static_cast<int64_t>(input.size()), Crc32(input)};
        try {
            file.Unpack(input);
        } catch (const SerializationError& error) {
            // The unpacked bytes do not match the hash code 0, unless they happen to.
            if (!std::string_view(error.what()).starts_with("The ")) {
                std::abort();
            }
        }
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    try {
        Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const FormatError&) {
        // The answer to nonsense.
    }
    return 0;
}
