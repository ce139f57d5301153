/*
 * Keeps named files in one disk file by appending a checksummed record for each write, while a map
 * in memory holds where the latest bytes of each name lie. Opening a store replays its records to
 * rebuild that map, and reading then goes straight to the noted extent. m_End marks where the next
 * record goes, and it must move together with the map. When replaced records take up too much, the
 * store is written anew and indexed again.
 */
#include "Framework/FileSystem/FileSystem.h"

#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <fstream>

// The store is a mark and the maximum file count, then one record for each write: the CRC-32 of the rest of the
// record, the lengths of the name and of the bytes, the name, the bytes. Numbers have 32 bits, lowest byte first.

namespace Vantor {
namespace {

constexpr std::string_view kMark = "VFS1";
constexpr size_t kNumberLength = 4;
constexpr size_t kHeaderLength = kMark.size() + kNumberLength;
constexpr size_t kRecordHeaderLength = 3 * kNumberLength;

// Keeps the lowest 32 bits: 258 becomes the bytes 2, 1, 0, 0.
std::string Number(size_t value)
{
    std::string bytes;
    for (; bytes.size() < kNumberLength; value >>= 8) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Goes from the highest byte down, the reverse of Number. The cast to unsigned keeps bytes from
// 128 up from turning negative.
size_t NumberAt(std::string_view bytes, size_t offset)
{
    size_t value = 0;
    for (size_t i = kNumberLength; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    }
    return value;
}

std::string Header(int maxFileCount)
{
    return std::string(kMark) + Number(maxFileCount);
}

std::string Record(std::string_view name, std::string_view bytes)
{
    const std::string checked = (Number(name.size()) + Number(bytes.size())).append(name).append(bytes);
    return Number(Crc32(checked)) + checked;
}

} // namespace

FileSystem::FileSystem(std::filesystem::path fullPath, int maxFileCount)
    : m_FullPath(std::move(fullPath)), m_MaxFileCount(maxFileCount), m_End(kHeaderLength)
{
    if (maxFileCount <= 0) {
        throw InvalidArgumentError("A store must have room for a file");
    }
    Files::Write(m_FullPath, Header(maxFileCount));
}

FileSystem::FileSystem(std::filesystem::path fullPath) : m_FullPath(std::move(fullPath))
{
    const std::string store = Files::Read(m_FullPath);
    // On a wrong mark or a short file the count stays 0, so the check below refuses these along
    // with a stored count that is not positive.
    if (store.size() >= kHeaderLength && store.starts_with(kMark)) {
        m_MaxFileCount = static_cast<int>(NumberAt(store, kMark.size()));
    }
    if (m_MaxFileCount <= 0) {
        throw SerializationError(m_FullPath.string() + " is no file store");
    }
    Index(store);
}

// Stops at the first record that is cut short or fails its checksum, as the start of the next one
// cannot be relied on then. A name that occurs again overwrites its earlier extent, so the last
// write wins.
void FileSystem::Index(std::string_view store)
{
    m_Files.clear();
    m_End = kHeaderLength;
    while (store.size() - m_End >= kRecordHeaderLength) {
        const size_t nameLength = NumberAt(store, m_End + kNumberLength);
        const size_t length = NumberAt(store, m_End + 2 * kNumberLength);
        const size_t recordLength = kRecordHeaderLength + nameLength + length;
        // substr shortens the view at the end of the store, which is how a cut record shows. The
        // length is compared first, before the checksum is worked out.
        const std::string_view record = store.substr(m_End, recordLength);
        if (record.size() < recordLength || Crc32(record.substr(kNumberLength)) != NumberAt(record, 0)) {
            return;
        }
        m_End += recordLength;
        // The bytes end the record, so they start at its end less their length. A first record for
        // "a" with 3 bytes spans 8 to 24 (12 + 1 + 3), and its extent starts at 21.
        m_Files[std::string(record.substr(kRecordHeaderLength, nameLength))] = {m_End - length, length};
    }
}

std::vector<std::string> FileSystem::FileNames() const
{
    std::vector<std::string> names;
    std::ranges::transform(m_Files, std::back_inserter(names), [](const auto& file) { return file.first; });
    return names;
}

std::optional<size_t> FileSystem::FileLength(std::string_view name) const
{
    const auto found = m_Files.find(name);
    return found != m_Files.end() ? std::optional(found->second.length) : std::nullopt;
}

std::optional<std::string> FileSystem::ReadFile(std::string_view name) const
{
    const auto found = m_Files.find(name);
    if (found == m_Files.end()) {
        return std::nullopt;
    }
    std::string bytes(found->second.length, '\0');
    std::ifstream store(m_FullPath, std::ios::binary);
    store.seekg(static_cast<std::streamoff>(found->second.offset)).read(bytes.data(), std::ssize(bytes));
    return store ? std::optional(std::move(bytes)) : std::nullopt;
}

bool FileSystem::WriteFile(std::string_view name, std::string_view bytes)
{
    // A full store still takes new bytes for a name it has.
    if (name.empty() || (!HasFile(name) && FileCount() >= m_MaxFileCount)) {
        return false;
    }
    const bool isWritten = Guarded([&] {
        const std::string record = Record(name, bytes);
        // Without this, the new record would follow the broken one, where Index would never reach
        // it.
        std::filesystem::resize_file(m_FullPath, m_End); // drops what a failed write has left
        Files::Append(m_FullPath, record);
        // Reached only if the append has not thrown, so a failed write leaves the index on the old
        // bytes.
        m_End += record.size();
        m_Files[std::string(name)] = {m_End - bytes.size(), bytes.size()};
    });
    if (isWritten) {
        // The new bytes are stored by now, so a failure here does not change the result.
        Guarded([this] { CompactIfWasteful(); });
    }
    return isWritten;
}

void FileSystem::CompactIfWasteful()
{
    size_t used = kHeaderLength;
    for (const auto& [name, extent] : m_Files) {
        used += kRecordHeaderLength + name.size() + extent.length;
    }
    // With one file "a" of 100 bytes, used is 8 + 113 = 121. Two writes reach 234 and stay; a
    // third reaches 347, over 242, and the store shrinks to 121.
    if (m_End <= 2 * used) {
        return;
    }
    std::string store = Header(m_MaxFileCount);
    for (const std::string& name : FileNames()) {
        // An unreadable file makes value() throw before anything is written, which leaves the old
        // store in place.
        store += Record(name, ReadFile(name).value());
    }
    Files::Write(m_FullPath, store);
    Index(store);
}

} // namespace Vantor
