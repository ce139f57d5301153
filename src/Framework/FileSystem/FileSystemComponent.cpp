/*
 * Keeps a map from path to open store, so that callers who load the same path share one object and
 * its index. Creating refuses an open path, and destroying takes the store out of the map.
 */
#include "Framework/FileSystem/FileSystemComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Vantor {

VANTOR_CLASS(FileSystemComponent);

std::shared_ptr<FileSystem> FileSystemComponent::CreateFileSystem(const std::filesystem::path& fullPath,
                                                                  int maxFileCount)
{
    // Must come before the construction, which overwrites the file at that path.
    if (m_Open.contains(fullPath)) {
        throw DuplicateKeyError("The store " + fullPath.string() + " is open");
    }
    return m_Open[fullPath] = std::make_shared<FileSystem>(fullPath, maxFileCount);
}

std::shared_ptr<FileSystem> FileSystemComponent::LoadFileSystem(const std::filesystem::path& fullPath)
{
    if (const auto found = m_Open.find(fullPath); found != m_Open.end()) {
        return found->second;
    }
    try {
        // The right side is evaluated first, so a store that fails to open leaves no null entry
        // behind.
        return m_Open[fullPath] = std::make_shared<FileSystem>(fullPath);
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

void FileSystemComponent::DestroyFileSystem(std::shared_ptr<FileSystem> fileSystem, bool deletePhysicalFile)
{
    // The parameter keeps the store alive after the erase, so its path can still be read. A store
    // no longer in the map deletes nothing.
    if (fileSystem && m_Open.erase(fileSystem->FullPath()) > 0 && deletePhysicalFile) {
        Files::Remove(fileSystem->FullPath());
    }
}

} // namespace Vantor
