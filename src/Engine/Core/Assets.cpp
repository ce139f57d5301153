/*
 * Finds asset files through a replaceable locator and caches what is loaded from them. The store
 * is a service of the application, so the cache goes when the application does. A kind's own
 * loader comes back here for its bytes, and may load further assets while its own load is still
 * under way.
 */
#include "Engine/Core/Assets.h"

#include "Engine/Core/Application.h"

#include <algorithm>
#include <dlfcn.h>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

namespace Vantor {
namespace {

struct AssetStore final : Object {
    Assets::Locator locator = Assets::FolderLocator(Assets::PackagedFolder());
    // The kind is part of the key, so one file loaded as two kinds is held twice.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const Asset>> loaded;
};

AssetStore& Store()
{
    return App().Service<AssetStore>();
}

} // namespace

std::shared_ptr<const TextAsset> TextAsset::Load(const std::string& path)
{
    auto asset = std::make_shared<TextAsset>();
    asset->bytes = Assets::ReadBytes(path);
    return asset;
}

std::filesystem::path Assets::PackagedFolder()
{
    static const std::filesystem::path folder = [] {
        Dl_info library{};
        // Asks which loaded library holds the address of Store. A library at /app/lib/engine.so
        // leads to /app/content.
        dladdr(reinterpret_cast<void*>(&Store), &library);
        return std::filesystem::canonical(library.dli_fname).parent_path().parent_path() / "content";
    }();
    return folder;
}

Assets::Locator Assets::FolderLocator(std::filesystem::path folder)
{
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::filesystem::path> {
        const std::filesystem::path relative(path);
        // An absolute path would replace the folder when joined to it, and a system call would
        // read a path only up to a null character. Whole parts are compared with "..", so "a..b"
        // is allowed.
        const bool staysInside = relative.is_relative() && path.find('\0') == path.npos &&
                                 std::find(relative.begin(), relative.end(), "..") == relative.end();
        if (std::error_code error; staysInside && std::filesystem::is_regular_file(folder / relative, error)) {
            return folder / relative;
        }
        return std::nullopt;
    };
}

void Assets::SetLocator(Locator locator)
{
    Store().locator = std::move(locator);
    // Only the store forgets them: whoever still holds an old asset keeps it, while the next Load
    // reads anew.
    Store().loaded.clear();
}

std::optional<std::filesystem::path> Assets::Locate(const std::string& path)
{
    return Store().locator(path);
}

bool Assets::Exists(const std::string& path)
{
    return Locate(path).has_value();
}

std::string Assets::ReadBytes(const std::string& path)
{
    const auto file = Locate(path);
    if (!file) {
        throw MissingKeyError("There is no asset \"" + path + "\"");
    }
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        throw Error("The asset \"" + path + "\" cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::string Assets::NameOf(std::string_view path)
{
    return std::filesystem::path(path).stem().string();
}

// A use count of 1 means that the store is the only holder.
void Assets::ReleaseUnused()
{
    // Dropping a template may leave its sprites unused in turn.
    while (std::erase_if(Store().loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<const Asset> Assets::Load(const std::string& path, const std::type_info& kind,
                                          std::shared_ptr<const Asset> (*load)(const std::string&))
{
    const std::pair key(std::type_index(kind), path);
    if (const auto found = Store().loaded.find(key); found != Store().loaded.end()) {
        return found->second;
    }
    try {
        // The entry is made after the load succeeds, so a failed one is tried again next time.
        return Store().loaded.emplace(key, load(path)).first->second;
    } catch (const std::exception& error) {
        // An error that already names the path goes on with its own type, such as the
        // MissingKeyError from ReadBytes; others are wrapped to add the path.
        if (std::string_view(error.what()).find(path) != std::string_view::npos) {
            throw;
        }
        throw SerializationError(path + ": " + error.what());
    }
}

} // namespace Vantor
