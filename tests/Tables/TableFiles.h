// Table files made by hand.
#pragma once

#include "HotfixCommon/Config/Tables.h"

#include <map>
#include <sstream>

namespace Vantor {

using FileBytes = std::vector<uint8_t>;

inline FileBytes Hex(const std::string& text)
{
    FileBytes bytes;
    std::istringstream words(text);
    for (unsigned byte; words >> std::hex >> byte;) {
        bytes.push_back(byte);
    }
    return bytes;
}

// No rows; for the constants, one row of zeros.
inline std::shared_ptr<ByteBuf> BlankTableFile(const std::string& baseName)
{
    constexpr size_t kMoreThanAnyRow = 512;
    FileBytes bytes(kMoreThanAnyRow);
    bytes.front() = baseName == "VantorTbConstType";
    return std::make_shared<ByteBuf>(std::move(bytes));
}

inline Task<std::shared_ptr<ByteBuf>> Arrived(std::shared_ptr<ByteBuf> file)
{
    co_return file;
}

} // namespace Vantor
