// Table files made by hand.
#pragma once

#include "HotfixCommon/Config/Tables.h"

#include <sstream>

namespace Vantor {

inline std::string Hex(const std::string& text)
{
    std::string bytes;
    std::istringstream words(text);
    for (unsigned byte; words >> std::hex >> byte;) {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// No rows; for the constants, one row of zeros.
inline std::shared_ptr<ByteBuf> BlankTableFile(const std::string& baseName)
{
    constexpr size_t kMoreThanAnyRow = 512;
    std::string bytes(kMoreThanAnyRow, '\0');
    bytes.front() = baseName == "VantorTbConstType";
    return std::make_shared<ByteBuf>(std::move(bytes));
}

inline Task<std::shared_ptr<ByteBuf>> Arrived(std::shared_ptr<ByteBuf> file)
{
    co_return file;
}

} // namespace Vantor
