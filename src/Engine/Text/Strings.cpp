/*
 * Works on texts byte by byte without decoding them, which is sound for UTF-8 because ASCII bytes
 * never occur inside a longer character. Trim gives a view into its argument, which must outlive
 * the result, while the functions that build a text return a new string.
 */
#include "Engine/Text/Strings.h"

#include "Engine/Core/Error.h"

#include <charconv>

namespace Vantor {
namespace {

// Moves the 26 letters that begin at `from` to those that begin at `to`.
std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return shifted;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so the text becomes empty.
    // The next line must then not search again, as substr would throw at npos.
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kSpace));
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // What has been replaced is not searched again: "aaa" with "aa" turned into "b" gives "ba". An
    // empty `from` would be found at 0 forever, so it changes nothing.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits;
    // Unsigned, since a negative char would index before the digits.
    for (const unsigned char byte : bytes) {
        digits += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return digits;
}

std::string FromHex(std::string_view digits)
{
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        // The returned pointer shows whether both characters were digits: for "4g" it stops after
        // one.
        if (digits.size() < 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) {
            throw FormatError("Expected pairs of hexadecimal digits");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace Vantor
