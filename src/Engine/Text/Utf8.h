#pragma once

#include <string>
#include <string_view>

namespace Vantor::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty. Malformed bytes give the replacement character.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

} // namespace Vantor::Utf8
