/*
 * Computes an entry's size for progress display and finds entries by path.
 */
#include "Main.Runtime/Config/ConfigInfo.h"

#include "Engine/Text/Format.h"

#include <algorithm>

namespace Vantor {

int64_t ConfigInfo::ByteLength() const
{
    // "3" gives 3072 and "0" gives 1024; widening before the multiplication avoids int overflow.
    return int64_t{std::max(Parse<int>(Size), 1)} * 1024;
}

const ConfigInfo* ConfigList::Find(std::string_view file) const
{
    const auto found = std::ranges::find(*this, file, &ConfigInfo::Path);
    return found != end() ? &*found : nullptr;
}

} // namespace Vantor
