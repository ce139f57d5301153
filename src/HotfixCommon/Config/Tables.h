#pragma once

#include "Engine/Core/Task.h"
#include "HotfixCommon/Config/TableSet.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Vantor::cfg {

// Every configuration table of the game: loaded once, then only read. The accessors are those of TableSet.
class Tables final : public TableSet, public Object {
public:
    // Reads the file of a base name such as "VantorTbItem". Gives null if there is none.
    using Loader = std::function<Task<std::shared_ptr<ByteBuf>>(std::string baseName)>;

    // Asks for all files at once, builds each table as its file arrives, and links the rows when all are there.
    // Fails with the first error, which names its table.
    Task<> LoadAsync(Loader loader);

    // Loads, without waiting, the tables that the version list of a built content folder names.
    static std::shared_ptr<const Tables> FromFolder(const std::filesystem::path& folder);

    void TranslateText(const Translator& translator);

private:
    struct Source;

    static const std::vector<Source>& Sources();
    Task<> LoadTable(size_t index, Loader loader);
    void Resolve();
};

} // namespace Vantor::cfg
