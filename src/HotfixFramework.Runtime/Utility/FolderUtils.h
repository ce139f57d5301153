#pragma once

#include <filesystem>

// Clearing and copying of folders. File errors reach the caller.
namespace Vantor::FolderUtils {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// These two give false when the folder does not exist.
bool ClearFolder(const std::filesystem::path& path);
bool CopyFolder(const std::filesystem::path& srcPath, const std::filesystem::path& tarPath);

// Copies every file under its bare name, so that sub-folders are flattened.
bool CopyFiles(const std::filesystem::path& sourceRootPath, const std::filesystem::path& destRootPath,
               SearchOption searchOption);
// Copies every file under its path from the source root.
bool CopyFilesToRootPath(const std::filesystem::path& sourceRootPath, const std::filesystem::path& destRootPath,
                         SearchOption searchOption);

} // namespace Vantor::FolderUtils
