#pragma once

#include "Engine/Core/Error.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Vantor {

// A file operation that the system refused. The message names the file and the cause.
struct FileError : Error {
    using Error::Error;
};

// Whole-file operations; std::filesystem has the rest. Bytes are held in strings.
namespace Files {

bool Exists(const std::filesystem::path& file);
std::string Read(const std::filesystem::path& file);

// Creates the folders, writes beside the file and renames: whatever happens, the file is the old or the new one.
void Write(const std::filesystem::path& file, std::string_view bytes);
void Append(const std::filesystem::path& file, std::string_view bytes);

// False if there was no such file, or it could not be removed.
bool Remove(const std::filesystem::path& file);

// Renames a damaged file to a free name that ends in ".corrupt", and gives that.
std::filesystem::path SetAside(const std::filesystem::path& file);

// Whether a name from outside, such as "a/b.png", can only mean a file below the folder that it is joined to.
bool StaysInside(std::string_view name);

} // namespace Files
} // namespace Vantor
