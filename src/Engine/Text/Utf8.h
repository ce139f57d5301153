#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. What is malformed in them reads as U+FFFD.
namespace Vantor::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Bytes from outside as a well-formed text.
std::string Sanitize(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);

// These count characters, not bytes.
size_t Length(std::string_view text);
std::string_view Prefix(std::string_view text, size_t characters);

// 1 for each ASCII character and 2 for any other, as in GB2312.
size_t Gb2312Length(std::string_view text);

} // namespace Vantor::Utf8
