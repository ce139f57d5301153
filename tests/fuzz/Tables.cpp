// Loads the tables with one file replaced: the input's first byte says which, and the rest is the file.

#include "Tables/TableFiles.h"

#include <cstdlib>

using namespace Vantor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    int index = 0;
    const auto read = [&](std::string baseName) {
        const bool isReplaced = index++ == data[0];
        return Arrived(isReplaced ? std::make_shared<ByteBuf>(std::string(data + 1, data + size))
                                  : BlankTableFile(baseName));
    };
    cfg::Tables tables;
    try {
        tables.LoadAsync(read).Result();
    } catch (const Error& error) {
        if (!std::string_view(error.what()).starts_with("Vantor.Tb")) {
            std::abort();
        }
    }
    return 0;
}
