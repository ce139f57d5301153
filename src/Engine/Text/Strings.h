#pragma once

#include <string>
#include <string_view>
#include <vector>

// Ordinal operations on texts. Letter case and white space are those of ASCII.

namespace Vantor {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Empty pieces are kept, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);

// Two lower-case digits a byte. FromHex takes either case, and throws a FormatError at anything else.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view digits);

} // namespace Vantor
