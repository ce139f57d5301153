#include "HotfixCommon/Config/ByteBuf.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Vantor {
namespace {

template <class Real>
Real FromLittleEndian(std::string_view bytes)
{
    static_assert(std::endian::native == std::endian::little);
    Real value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

} // namespace

ByteBuf::ByteBuf(std::string bytes) : m_Bytes(std::move(bytes))
{
    if (m_Bytes.size() > std::numeric_limits<int>::max()) {
        throw SerializationError("the file is too large");
    }
}

bool ByteBuf::ReadBool()
{
    return Take(1).front() != 0;
}

uint32_t ByteBuf::ReadUint()
{
    return static_cast<uint32_t>(ReadCompact(sizeof(uint32_t)));
}

uint64_t ByteBuf::ReadUlong()
{
    return ReadCompact(sizeof(uint64_t));
}

float ByteBuf::ReadFloat()
{
    return FromLittleEndian<float>(Take(sizeof(float)));
}

double ByteBuf::ReadDouble()
{
    return FromLittleEndian<double>(Take(sizeof(double)));
}

std::string ByteBuf::ReadString()
{
    return Utf8::Sanitize(Take(std::max(ReadSize(), 0)));
}

std::string_view ByteBuf::Take(int count)
{
    if (count > Size()) {
        throw SerializationError("the file ends inside a value");
    }
    const auto bytes = Bytes().substr(m_ReaderIndex, count);
    m_ReaderIndex += count;
    return bytes;
}

// Each leading 1 of the first byte announces one more byte; its other bits are the top of a big-endian number.
uint64_t ByteBuf::ReadCompact(int mostExtraBytes)
{
    const uint8_t first = Size() > 0 ? m_Bytes[m_ReaderIndex] : 0;
    const int extraBytes = std::min(std::countl_one(first), mostExtraBytes);
    const auto bytes = Take(1 + extraBytes);
    uint64_t value = first & (0x7F >> extraBytes);
    for (const uint8_t byte : bytes.substr(1)) {
        value = value << 8 | byte;
    }
    return value;
}

} // namespace Vantor
