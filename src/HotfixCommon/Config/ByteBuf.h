#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

// Reads the values of a table file from front to back. A read past the end throws SerializationError.
class ByteBuf {
public:
    explicit ByteBuf(std::string bytes);

    std::string_view Bytes() const { return m_Bytes; }
    int ReaderIndex() const { return m_ReaderIndex; }
    int WriterIndex() const { return static_cast<int>(m_Bytes.size()); }
    // The number of unread bytes.
    int Size() const { return WriterIndex() - m_ReaderIndex; }

    bool ReadBool();
    uint32_t ReadUint();
    int ReadInt() { return static_cast<int>(ReadUint()); }
    // A count of rows, list items or bytes. That of a corrupt file may be negative.
    int ReadSize() { return ReadInt(); }
    uint64_t ReadUlong();
    int64_t ReadLong() { return static_cast<int64_t>(ReadUlong()); }
    float ReadFloat();
    double ReadDouble();
    // Always well-formed UTF-8: what is not becomes U+FFFD.
    std::string ReadString();

private:
    std::string_view Take(int count);
    uint64_t ReadCompact(int mostExtraBytes);

    std::string m_Bytes;
    int m_ReaderIndex = 0;
};

} // namespace Vantor
