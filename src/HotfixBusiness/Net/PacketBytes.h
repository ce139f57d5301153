#pragma once

#include <span>
#include <vector>

namespace Vantor {

// A ring buffer of bytes.
class PacketBytes {
public:
    explicit PacketBytes(size_t capacity) : m_pBuffer(capacity) {}

    size_t Length() const { return m_nSize; }
    size_t TotalLength() const { return m_pBuffer.size(); }
    std::span<const char> Buffers() const { return m_pBuffer; }

    void Clear() { m_nHead = m_nTail = m_nSize = 0; }
    // False, and nothing is written, when there are no bytes or they do not all fit.
    bool Push(std::span<const char> bytes);
    // These fill as much of `into` as they can and give the count. Only Pop consumes the bytes.
    size_t ReadBytes(std::span<char> into) const;
    size_t PeekBytes(std::span<char> into) const { return ReadBytes(into); }
    size_t Pop(std::span<char> into);
    // Throws when the bytes held would not fit.
    void SetCapacity(size_t capacity);

private:
    size_t Wrap(size_t index) const { return index < TotalLength() ? index : index - TotalLength(); }

    size_t m_nHead = 0;
    size_t m_nTail = 0;
    size_t m_nSize = 0;
    std::vector<char> m_pBuffer;
};

} // namespace Vantor
