#pragma once

#include "Engine/Core/Error.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

// Something read from content and shared, unchanged, by all who use it. A kind of asset has
//     static std::shared_ptr<const Kind> Load(const std::string& path);
// which reads through Assets::ReadBytes and throws at what it cannot decode.
class Asset {
public:
    virtual ~Asset() = default;

    // False while work that the asset needs before it is shown still goes on in the background, such as decoding
    // its pictures. Loads through the resource component wait for it.
    virtual bool IsReady() const { return true; }
};

// A file's bytes as they are.
struct TextAsset final : Asset {
    static std::shared_ptr<const TextAsset> Load(const std::string& path);

    std::string bytes;
};

// Loads assets by path, at once, and keeps one copy of each.
namespace Assets {

// Gives the file that holds an asset path, or nothing.
using Locator = std::function<std::optional<std::filesystem::path>(const std::string& path)>;

// The content that came with the program: the folder "content" beside the folder of the engine's library.
std::filesystem::path PackagedFolder();
// A locator for one folder. Paths that would leave it find nothing.
Locator FolderLocator(std::filesystem::path folder);
// Changes where assets come from (at first: the packaged folder) and forgets those loaded so far.
void SetLocator(Locator locator);

std::optional<std::filesystem::path> Locate(const std::string& path);
bool Exists(const std::string& path);
// Throws a MissingKeyError when there is no such file.
std::string ReadBytes(const std::string& path);

// "a/b/icon.png" gives "icon".
std::string NameOf(std::string_view path);

// Drops the assets that nobody else holds.
void ReleaseUnused();

std::shared_ptr<const Asset> Load(const std::string& path, const std::type_info& kind,
                                  std::shared_ptr<const Asset> (*load)(const std::string&));

// Never null. Throws an error that names the file.
template <std::derived_from<Asset> T>
std::shared_ptr<const T> Load(const std::string& path)
{
    const auto load = [](const std::string& file) -> std::shared_ptr<const Asset> { return T::Load(file); };
    return std::static_pointer_cast<const T>(Load(path, typeid(T), load));
}

} // namespace Assets
} // namespace Vantor
