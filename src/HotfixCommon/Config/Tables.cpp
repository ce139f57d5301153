/*
 * Loads the configuration tables and links their rows. Sources lists each table's name, the base
 * name of its file and the function that builds it; an index into that list is also the index in
 * m_Tables. LoadAsync starts LoadTable for each index, waits for all of them and then calls
 * Resolve, so a failed load links nothing. FromFolder takes the same path with a loader that reads
 * the files on the spot.
 */
#include "HotfixCommon/Config/Tables.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <fstream>
#include <iterator>

namespace Vantor::cfg {
namespace {

constexpr const char* kVersionFile = "ConfigVersion.xml";
constexpr const char* kTableFolder = "TableConfig";

// Throws the same kind of error again, saying which table it is about.
template <class Kind>
[[noreturn]] void RethrowFor(const char* table, const Kind& error)
{
    // Kind comes from the catch clause that calls this, so callers can still tell the errors apart
    // by type.
    throw Kind(fmt::format("{}: {}", table, error.what()));
}

std::shared_ptr<ByteBuf> ReadListedFile(const std::filesystem::path& folder, pugi::xml_node entry)
{
    // The extension must bring its own dot, as the format adds none. An entry that is not in the
    // version list is a null node, whose attributes read as empty text, so the name becomes "_".
    const std::string name = fmt::format("{}_{}{}", entry.attribute("nameWithoutExtension").value(),
                                         entry.attribute("hashCode").value(), entry.attribute("extension").value());
    // Binary mode keeps Windows from translating line ends, which would change the bytes of the
    // table.
    std::ifstream file(folder / kTableFolder / name, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    return std::make_shared<ByteBuf>(std::string(std::istreambuf_iterator<char>(file), {}));
}

} // namespace

struct Tables::Source {
    const char* Name;
    const char* BaseName;
    std::unique_ptr<TableBase> (*Build)(ByteBuf& buf);
};

const std::vector<Tables::Source>& Tables::Sources()
{
    static const std::vector<Source> sources = [] {
        std::vector<Source> all;
        ForEachTable([&]<class Table>(const char* name, const char* baseName) {
            // The inner lambda captures nothing, which is what lets it convert to the plain
            // function pointer Build.
            all.push_back({name, baseName, [](ByteBuf& buf) { return std::unique_ptr<TableBase>(new Table(buf)); }});
        });
        return all;
    }();
    return sources;
}

Task<> Tables::LoadAsync(Loader loader)
{
    std::vector<Task<>> loads;
    for (size_t index = 0; index < kCount; ++index) {
        loads.push_back(LoadTable(index, loader));
    }
    co_await WhenAll(loads);
    Resolve();
}

std::shared_ptr<const Tables> Tables::FromFolder(const std::filesystem::path& folder)
{
    const std::filesystem::path versionFile = folder / kVersionFile;
    pugi::xml_document versions;
    if (const auto parsed = versions.load_file(versionFile.c_str()); !parsed) {
        throw SerializationError(fmt::format("{}: {}", versionFile.string(), parsed.description()));
    }
    const auto read = [&](std::string baseName) {
        const auto entry = versions.child("Root").find_child_by_attribute("nameWithoutExtension", baseName.c_str());
        const TaskSource<std::shared_ptr<ByteBuf>> file;
        // The result is set before the task is handed out, so the file is already there when
        // LoadTable awaits it.
        file.SetResult(ReadListedFile(folder, entry));
        return file.GetTask();
    };
    auto tables = std::make_shared<Tables>();
    // The loader refers to versions and folder, so the load must be over before this function
    // returns.
    tables->LoadAsync(read).Result();
    return tables;
}

void Tables::TranslateText(const Translator& translator)
{
    for (const auto& table : m_Tables) {
        // Throws for a slot without a table, so a load must have succeeded before.
        Built(table);
        table->TranslateText(translator);
    }
}

Task<> Tables::LoadTable(size_t index, Loader loader)
{
    const Source& source = Sources()[index];
    try {
        // The read itself may refuse the file, as one too large to index.
        const std::shared_ptr<ByteBuf> buf = co_await loader(source.BaseName);
        if (!buf) {
            // Thrown inside the try block, so that the handler below puts the table's name in
            // front.
            throw InvalidArgumentError("the file is missing");
        }
        m_Tables[index] = source.Build(*buf);
    } catch (const SerializationError& error) {
        RethrowFor(source.Name, error);
    } catch (const DuplicateKeyError& error) {
        RethrowFor(source.Name, error);
    } catch (const InvalidArgumentError& error) {
        RethrowFor(source.Name, error);
    }
}

void Tables::Resolve()
{
    TableMap tables;
    // Every table is registered before the first row is linked, since a row may look up a table
    // with a higher index.
    for (size_t index = 0; index < kCount; ++index) {
        tables.Add(Sources()[index].Name, Built(m_Tables[index]));
    }
    for (const auto& table : m_Tables) {
        table->Resolve(tables);
    }
}

} // namespace Vantor::cfg
