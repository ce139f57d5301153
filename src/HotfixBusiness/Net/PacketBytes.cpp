/*
 * Moves bytes through a ring buffer: Push writes at the tail, Pop takes from the head, and both
 * indices go back to 0 at the end of the storage. The separate count tells a full buffer from an
 * empty one, since head equals tail in both.
 */
#include "HotfixBusiness/Net/PacketBytes.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace Vantor {

bool PacketBytes::Push(std::span<const char> bytes)
{
    if (bytes.empty() || bytes.size() > TotalLength() - m_nSize) {
        return false;
    }
    for (const char byte : bytes) {
        m_pBuffer[m_nTail] = byte;
        m_nTail = Wrap(m_nTail + 1);
    }
    m_nSize += bytes.size();
    return true;
}

size_t PacketBytes::ReadBytes(std::span<char> into) const
{
    const size_t count = std::min(into.size(), m_nSize);
    for (size_t i = 0; i < count; ++i) {
        // With a capacity of 8 and the head at 6, four bytes come from 6, 7, 0 and 1.
        into[i] = m_pBuffer[Wrap(m_nHead + i)];
    }
    return count;
}

size_t PacketBytes::Pop(std::span<char> into)
{
    const size_t count = ReadBytes(into);
    m_nHead = Wrap(m_nHead + count);
    m_nSize -= count;
    if (m_nSize == 0) {
        Clear();
    }
    return count;
}

void PacketBytes::SetCapacity(size_t capacity)
{
    if (capacity < m_nSize) {
        throw InvalidArgumentError("The ring buffer holds more than its new capacity");
    }
    std::vector<char> buffer(capacity);
    ReadBytes(buffer);
    m_pBuffer = std::move(buffer);
    m_nHead = 0;
    // When the bytes fill the new buffer exactly, the tail wraps to 0.
    m_nTail = Wrap(m_nSize);
}

} // namespace Vantor
