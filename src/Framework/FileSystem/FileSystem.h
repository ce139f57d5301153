#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

// Up to a fixed number of named files, kept in one file on the disk.
//
// Writes are appended, each with a checksum, so one that is cut short loses only itself. The space of replaced files
// is won back when it outweighs the rest.
class FileSystem {
public:
    // Starts an empty store, in place of any file at that path. Throws a FileError.
    FileSystem(std::filesystem::path fullPath, int maxFileCount);
    // Opens a store. Throws a FileError, or a SerializationError if the file is none.
    explicit FileSystem(std::filesystem::path fullPath);

    const std::filesystem::path& FullPath() const { return m_FullPath; }
    int FileCount() const { return static_cast<int>(m_Files.size()); }
    int MaxFileCount() const { return m_MaxFileCount; }
    std::vector<std::string> FileNames() const;

    bool HasFile(std::string_view name) const { return m_Files.contains(name); }
    // These give nothing for a file that is not there.
    std::optional<size_t> FileLength(std::string_view name) const;
    std::optional<std::string> ReadFile(std::string_view name) const;
    // Adds or replaces a file. False for an empty name, a full store or (logged) a failed write.
    bool WriteFile(std::string_view name, std::string_view bytes);

private:
    struct Extent {
        size_t offset;
        size_t length;
    };

    // Takes in the whole records of the store's bytes.
    void Index(std::string_view store);
    void CompactIfWasteful();

    std::filesystem::path m_FullPath;
    int m_MaxFileCount = 0;
    std::map<std::string, Extent, std::less<>> m_Files;
    size_t m_End = 0; // of the last whole record
};

} // namespace Vantor
