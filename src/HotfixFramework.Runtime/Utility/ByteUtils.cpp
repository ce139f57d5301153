/*
 * Formats bytes as hexadecimal or UTF-8 text and moves integers into and out of byte buffers. The
 * overloads with an offset and a count cut out their range through Slice, which checks it, and
 * hand the rest to the plain ones. Both integer writers end in WriteLittleEndian.
 */
#include "HotfixFramework.Runtime/Utility/ByteUtils.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>

namespace Vantor::ByteUtils {
namespace {

void CheckRange(size_t size, size_t offset, size_t count)
{
    // Comparing with what is left avoids the sum of offset and count, which could wrap around.
    // With 8 bytes and offset 6, a count of 3 fails, as 3 > 2. The first test keeps the
    // subtraction from going below zero.
    if (offset > size || count > size - offset) {
        throw InvalidArgumentError("The range lies outside the bytes");
    }
}

std::string_view Slice(std::string_view bytes, size_t offset, size_t count)
{
    CheckRange(bytes.size(), offset, count);
    return bytes.substr(offset, count);
}

} // namespace

std::string ToHex(uint8_t b)
{
    return ToText(b, "X2");
}

std::string ToHex(std::string_view bytes, std::string_view format)
{
    std::string text;
    for (const char byte : bytes) {
        text += ToText(static_cast<uint8_t>(byte), format);
    }
    return text;
}

std::string ToHex(std::string_view bytes, size_t offset, size_t count)
{
    return ToHex(Slice(bytes, offset, count));
}

std::string Utf8ToStr(std::string_view bytes)
{
    return Utf8::Sanitize(bytes);
}

std::string Utf8ToStr(std::string_view bytes, size_t index, size_t count)
{
    return Utf8ToStr(Slice(bytes, index, count));
}

std::string ToStr(std::string_view bytes)
{
    return Utf8ToStr(bytes);
}

std::string ToStr(std::string_view bytes, size_t index, size_t count)
{
    return Utf8ToStr(bytes, index, count);
}

void WriteLittleEndian(std::span<char> bytes, size_t offset, uint32_t num, size_t size)
{
    CheckRange(bytes.size(), offset, size);
    // 0x01020304 in four bytes is stored as 04 03 02 01; a smaller size drops the upper bytes.
    for (char& byte : bytes.subspan(offset, size)) {
        byte = static_cast<char>(num & 0xFF);
        num >>= 8;
    }
}

void WriteToJava(std::span<char> bytes, size_t offset, int32_t num)
{
    WriteTo(bytes, offset, num);
    // WriteTo has already checked this range, so it can be reversed in place.
    std::ranges::reverse(bytes.subspan(offset, sizeof num));
}

int32_t ReadToJava(std::string_view bytes, size_t offset)
{
    uint32_t num = 0;
    for (const char byte : Slice(bytes, offset, sizeof num)) {
        // Without the cast a byte from 0x80 up could turn negative and overwrite the bits gathered
        // so far. 00 00 01 02 gives 258.
        num = num << 8 | static_cast<uint8_t>(byte);
    }
    return static_cast<int32_t>(num);
}

} // namespace Vantor::ByteUtils
