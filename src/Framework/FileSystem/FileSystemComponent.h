#pragma once

#include "Framework/Base/FrameworkComponent.h"
#include "Framework/FileSystem/FileSystem.h"

namespace Vantor {

// Hands out the one-file stores, one object for each path.
class FileSystemComponent final : public FrameworkComponent {
public:
    // Throws if the file cannot be written, or if that store is open.
    std::shared_ptr<FileSystem> CreateFileSystem(const std::filesystem::path& fullPath, int maxFileCount);
    // Null, after a warning in the log, if the file is missing or is no store.
    std::shared_ptr<FileSystem> LoadFileSystem(const std::filesystem::path& fullPath);
    void DestroyFileSystem(std::shared_ptr<FileSystem> fileSystem, bool deletePhysicalFile);

private:
    std::map<std::filesystem::path, std::shared_ptr<FileSystem>> m_Open;
};

} // namespace Vantor
