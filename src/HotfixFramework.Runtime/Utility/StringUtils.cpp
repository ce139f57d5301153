/*
 * Parses numbers, dates and enum names, and splits, edits and checks texts. The single and the
 * list parsers meet in ParseOr, which gives the fallback where a text does not parse. The pattern
 * checks go through Matches, which demands that the whole text fits and limits its length. Nothing
 * is kept between calls.
 */
#include "HotfixFramework.Runtime/Utility/StringUtils.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

#include <algorithm>
#include <regex>
#include <utility>

namespace Vantor::StringUtils {
namespace {

// A single "@" or "-" is no bad piece; only the doubled ones are.
constexpr std::array kBadPieces = {"@@", "+", "'", "--", "%", "^", "&",  "?", "(", ")",  "<",
                                   ">",  "[", "]", "{",  "}", "/", "\\", ";", ":", "\"", "\"\""};

template <typename Number>
Number ParseOr(std::string_view text, Number fallback)
{
    // Parsed as an int first and then checked for range, so that "40000" gives the fallback and
    // not a wrapped number.
    if constexpr (std::same_as<Number, int16_t>) {
        const std::optional<int> wide = TryParse<int>(text);
        return wide && std::in_range<int16_t>(*wide) ? static_cast<int16_t>(*wide) : fallback;
    } else {
        return TryParse<Number>(text).value_or(fallback);
    }
}

template <typename Number>
std::vector<Number> ParseList(std::string_view value, std::string_view separator, Number fallback)
{
    std::vector<Number> numbers;
    // Empty pieces vanish but unreadable ones keep their place: "1,,x,3" with fallback 0 gives 1,
    // 0, 3. An index in the result therefore need not match the position in the text.
    for (const std::string& piece : ToStrings(value, separator)) {
        numbers.push_back(ParseOr(piece, fallback));
    }
    return numbers;
}

bool Matches(const std::string& value, const char* pattern)
{
    // The library matches by recursion, so an endless text would exhaust the stack.
    constexpr size_t kLongestText = 2048;
    // The length is tested first, so a longer text counts as no match and never reaches the
    // expression.
    return value.size() <= kLongestText && std::regex_match(value, std::regex(pattern));
}

} // namespace

int ToInt(std::string_view value)
{
    return ParseOr(value, 0);
}

int64_t ToLong(std::string_view value)
{
    return ParseOr<int64_t>(value, 0);
}

float ToFloat(std::string_view value)
{
    return ParseOr(value, 0.0f);
}

double ToDouble(std::string_view value)
{
    return ParseOr(value, 0.0);
}

int16_t ToShort(std::string_view value)
{
    return ParseOr<int16_t>(value, 0);
}

std::vector<int> ToInts(std::string_view value, std::string_view strSplit, int defValue)
{
    return ParseList(value, strSplit, defValue);
}

std::vector<int64_t> ToLongs(std::string_view value, std::string_view strSplit, int64_t defValue)
{
    return ParseList(value, strSplit, defValue);
}

std::vector<float> ToFloats(std::string_view value, std::string_view strSplit, float defValue)
{
    return ParseList(value, strSplit, defValue);
}

std::vector<double> ToDoubles(std::string_view value, std::string_view strSplit, double defValue)
{
    return ParseList(value, strSplit, defValue);
}

std::vector<int16_t> ToShorts(std::string_view value, std::string_view strSplit, int16_t defValue)
{
    return ParseList(value, strSplit, defValue);
}

std::vector<std::string> ToStrings(std::string_view value, std::string_view strSplit)
{
    // An empty separator gives no pieces here, whereas SplitRemoveEmpty would give the whole text
    // as one.
    return strSplit.empty() ? std::vector<std::string>() : SplitRemoveEmpty(value, strSplit);
}

std::vector<std::string> SplitRemoveEmpty(std::string_view value, std::string_view strSplit)
{
    std::vector<std::string> pieces;
    while (!value.empty()) {
        // "a,,b" gives "a", then an end of 0 that is skipped, then "b" with no separator left. An
        // empty separator would be found at 0 each time and never shorten the text, so it takes
        // the whole text at once.
        const size_t end = strSplit.empty() ? value.npos : value.find(strSplit);
        if (end > 0) {
            pieces.emplace_back(value.substr(0, end));
        }
        // The missing separator needs its own case, as adding to npos would wrap around.
        value.remove_prefix(end == value.npos ? value.size() : end + strSplit.size());
    }
    return pieces;
}

std::vector<std::string> SplitString(const std::string& value, const std::string& strSplit)
{
    if (value.empty()) {
        return {};
    }
    if (!Contains(value, strSplit)) {
        return {value};
    }
    const std::regex separator(ReplaceAll(strSplit, ".", "\\."));
    std::vector<std::string> pieces;
    auto rest = value.begin();
    // `rest` marks the end of the last match. What follows the final match is added after the loop
    // even when empty, so "a.b." split at "." gives "a", "b" and an empty piece.
    for (std::sregex_iterator match(value.begin(), value.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, value.end());
    return pieces;
}

std::string Replace(std::string_view value, std::string_view oldchar, std::string_view newchar)
{
    return ReplaceAll(value, oldchar, newchar);
}

std::string ReplaceBadChar(std::string_view value)
{
    std::string clean(value);
    for (const char* piece : kBadPieces) {
        clean = ReplaceAll(clean, piece, "");
    }
    return clean;
}

bool ChkBadChar(std::string_view value)
{
    return std::ranges::any_of(kBadPieces, [value](const char* piece) { return Contains(value, piece); });
}

int StrToInt(std::string_view strValue, int defValue)
{
    constexpr size_t kLongest = 10;
    // Nine characters fit an int whatever they are, and ten do when they start with 0 or 1.
    // "2000000000" and the ten characters of "-123456789" therefore give the default.
    const bool fits = strValue.size() < kLongest ||
                      (strValue.size() == kLongest && (strValue.starts_with('0') || strValue.starts_with('1')));
    return fits && Matches(std::string(strValue), "[-0-9][0-9]*") ? ParseOr(strValue, defValue) : defValue;
}

bool IsNumber(const std::string& value)
{
    return Matches(value, R"([0-9]+(\.\w*)?)");
}

DateTime StrToDateTime(std::string_view strValue, DateTime defValue)
{
    constexpr size_t kLongest = 20;
    // A text of more than 20 characters gives the default without being parsed.
    return strValue.size() > kLongest ? defValue : DateTime::TryParse(strValue).value_or(defValue);
}

bool IsValidEmail(const std::string& value)
{
    // The part after the "@" needs at least one dot, so a bare host name is refused.
    return Matches(value, R"([\w.+-]+@[\w-]+(\.[\w-]+)+)");
}

bool IsURL(const std::string& value)
{
    return Matches(value, R"(https?://[\w.-]+(:\d+)?(/\S*)?)");
}

bool IsPhoneNumber(const std::string& value)
{
    // Spaces and dashes between the digits are refused.
    return Matches(value, R"(\+?\d{7,15})");
}

bool IsIdentityNumber(const std::string& value)
{
    // Only the shape is tested: 15 digits, or 17 and a last place that may also be an X.
    return Matches(value, R"(\d{15}|\d{17}[\dXx])");
}

std::string ToLowerCase(std::string value)
{
    // An empty text passes through unchanged, since position 0 is still valid in it for both
    // calls.
    return value.replace(0, 1, ToLower(value.substr(0, 1)));
}

std::string ToUpperFirst(std::string value)
{
    return value.replace(0, 1, ToUpper(value.substr(0, 1)));
}

std::string ToToLowerFirst(std::string value)
{
    return ToLowerCase(std::move(value));
}

int ToEnum(const EnumTable& table, std::string_view str)
{
    // Both sides are lowered, and of two names that differ only in case the first wins. A text
    // that is no name is read as a number, which is not looked up in the table, and gives 0 if it
    // is none.
    const auto member = std::ranges::find(table.Members(), ToLower(Trim(str)),
                                          [](const EnumTable::Member& it) { return ToLower(it.name); });
    return member != table.Members().end() ? member->value : ToInt(str);
}

} // namespace Vantor::StringUtils
