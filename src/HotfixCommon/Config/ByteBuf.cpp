#include "HotfixCommon/Config/ByteBuf.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Vantor {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

template <class Real>
Real FromLittleEndian(std::span<const uint8_t> bytes)
{
    static_assert(std::endian::native == std::endian::little);
    Real value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

struct Utf8Sequence {
    size_t Length;
    bool IsValid;
};

// Measures the first character of `text`, or as much of a broken one as could still have become a character.
Utf8Sequence FirstSequence(std::span<const uint8_t> text)
{
    const uint8_t lead = text.front();
    if (lead < 0xC2 || lead > 0xF4) {
        return {1, lead < 0x80};
    }
    // The narrower ranges of a second byte rule out overlong forms, surrogates and values past U+10FFFF.
    uint8_t least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const size_t length = std::countl_one(lead);
    for (size_t i = 1; i < length; ++i) {
        if (i == text.size() || text[i] < least || text[i] > most) {
            return {i, false};
        }
        least = 0x80;
        most = 0xBF;
    }
    return {length, true};
}

} // namespace

ByteBuf::ByteBuf(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes))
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
    auto bytes = Take(std::max(ReadSize(), 0));
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, isValid] = FirstSequence(bytes);
        text += isValid ? std::string_view(reinterpret_cast<const char*>(bytes.data()), length) : kReplacementCharacter;
        bytes = bytes.subspan(length);
    }
    return text;
}

std::span<const uint8_t> ByteBuf::Take(int count)
{
    if (count > Size()) {
        throw SerializationError("the file ends inside a value");
    }
    const auto bytes = Bytes().subspan(m_ReaderIndex, count);
    m_ReaderIndex += count;
    return bytes;
}

// Each leading 1 of the first byte announces one more byte; its other bits are the top of a big-endian number.
uint64_t ByteBuf::ReadCompact(int mostExtraBytes)
{
    const int extraBytes = Size() > 0 ? std::min(std::countl_one(m_Bytes[m_ReaderIndex]), mostExtraBytes) : 0;
    const auto bytes = Take(1 + extraBytes);
    uint64_t value = bytes.front() & (0x7F >> extraBytes);
    for (const uint8_t byte : bytes.subspan(1)) {
        value = value << 8 | byte;
    }
    return value;
}

} // namespace Vantor
