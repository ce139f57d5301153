#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bytes as text, and integers as bytes. A range that leaves the bytes throws.
namespace Vantor::ByteUtils {

// Two upper-case digits a byte, unless a number format such as "x2" is given.
std::string ToHex(uint8_t b);
std::string ToHex(std::string_view bytes, std::string_view format = "X2");
std::string ToHex(std::string_view bytes, size_t offset, size_t count);

// The default encoding is UTF-8 too.
std::string Utf8ToStr(std::string_view bytes);
std::string Utf8ToStr(std::string_view bytes, size_t index, size_t count);
std::string ToStr(std::string_view bytes);
std::string ToStr(std::string_view bytes, size_t index, size_t count);

void WriteLittleEndian(std::span<char> bytes, size_t offset, uint32_t num, size_t size);

// Least significant byte first.
template <std::integral T>
    requires(sizeof(T) <= sizeof(uint32_t))
void WriteTo(std::span<char> bytes, size_t offset, T num)
{
    WriteLittleEndian(bytes, offset, static_cast<uint32_t>(num), sizeof(T));
}

// Most significant byte first.
void WriteToJava(std::span<char> bytes, size_t offset, int32_t num);
int32_t ReadToJava(std::string_view bytes, size_t offset);

} // namespace Vantor::ByteUtils
