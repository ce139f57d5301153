#include "Engine/Text/Format.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vantor {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr uint32_t kLargestWidth = 99;

[[noreturn]] void FailFormat(std::string_view format)
{
    throw FormatError(fmt::format("\"{}\" is no format for this number", format));
}

// The number after a format's letter.
int WidthOf(std::string_view format, int fallback)
{
    const auto width = format.size() == 1 ? std::optional<uint32_t>(fallback) : TryParse<uint32_t>(format.substr(1));
    if (!width || *width > kLargestWidth) {
        FailFormat(format);
    }
    return static_cast<int>(*width);
}

// A number as decimal digits, so that a half is rounded as it is written and not as it is stored.
class Decimal {
public:
    Decimal(std::string digits, int wholeDigits, bool isNegative)
        : m_Digits(std::move(digits)), m_WholeDigits(wholeDigits), m_IsNegative(isNegative)
    {
        m_Digits.erase(m_Digits.find_last_not_of('0') + 1);
    }

    static Decimal Of(double value, int significantDigits)
    {
        std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        std::erase(text, '.');
        const size_t exponent = text.find('e');
        return {text.substr(0, exponent), Parse<int>(text.substr(exponent + 1)) + 1, value < 0};
    }

    std::string Write(std::string_view format, int significantDigits)
    {
        if (format.empty()) {
            return WriteShortest(significantDigits);
        }
        if (format.front() == 'F' || format.front() == 'f') {
            const int decimals = WidthOf(format, 2);
            return WriteFixed(1, decimals, decimals);
        }
        return WritePicture(format);
    }

private:
    std::string WriteShortest(int significantDigits)
    {
        constexpr int kLowestPlainExponent = -4;
        const int exponent = m_WholeDigits - 1;
        if (exponent >= kLowestPlainExponent && exponent < significantDigits) {
            return WriteFixed(1, 0, significantDigits - kLowestPlainExponent);
        }
        m_WholeDigits = 1;
        return fmt::format("{}E{:+03}", WriteFixed(1, 0, significantDigits), exponent);
    }

    std::string WritePicture(std::string_view format)
    {
        const bool isPercent = format.ends_with('%');
        const std::vector<std::string> sides = Split(format.substr(0, format.size() - isPercent), '.');
        const std::string decimals = sides.size() > 1 ? sides[1] : "";
        if (sides.size() > 2 || (sides[0] + decimals).find_first_not_of("#0") != std::string::npos) {
            FailFormat(format);
        }
        m_WholeDigits += isPercent ? 2 : 0;
        const auto zeros = [](const std::string& side) { return static_cast<int>(std::ranges::count(side, '0')); };
        return WriteFixed(zeros(sides[0]), zeros(decimals), static_cast<int>(decimals.size())) + (isPercent ? "%" : "");
    }

    std::string WriteFixed(int leastWholeDigits, int leastDecimals, int mostDecimals)
    {
        Round(mostDecimals);
        const int wholeDigits = std::max(m_Digits.empty() ? 0 : m_WholeDigits, leastWholeDigits);
        const int decimals = std::max(m_Digits.empty() ? 0 : Length() - m_WholeDigits, leastDecimals);
        std::string text = m_IsNegative && !m_Digits.empty() ? "-" : "";
        for (int place = -wholeDigits; place < decimals; ++place) {
            text += place == 0 ? "." : "";
            text += DigitAt(m_WholeDigits + place);
        }
        return text;
    }

    void Round(int decimals)
    {
        const int kept = m_WholeDigits + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        m_Digits.resize(std::clamp(kept, 0, Length()));
        m_Digits.erase(m_Digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
        if (roundsUp && m_Digits.empty()) {
            m_Digits = "1";
            ++m_WholeDigits;
        } else if (roundsUp) {
            ++m_Digits.back();
        }
    }

    int Length() const { return static_cast<int>(m_Digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Length() ? m_Digits[index] : '0'; }

    std::string m_Digits; // without trailing zeros, so none for zero
    int m_WholeDigits;    // where the point stands, counted from the first digit
    bool m_IsNegative;
};

std::string RealToText(double value, int significantDigits, std::string_view format)
{
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    return Decimal::Of(value, significantDigits).Write(format, significantDigits);
}

// Takes "0" or "1:D2".
std::string FillPlace(std::string_view place, std::span<const FormatArgument> arguments)
{
    const size_t colon = place.find(':');
    const std::optional<uint32_t> index = TryParse<uint32_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        throw FormatError(fmt::format("There is no argument for {{{}}}", place));
    }
    return arguments[*index].ToText(colon == place.npos ? "" : place.substr(colon + 1));
}

} // namespace

std::string FormatArgument::ToText(std::string_view format) const
{
    if (const auto* text = std::get_if<std::string>(&m_Value)) {
        return *text;
    }
    if (const auto* real = std::get_if<float>(&m_Value)) {
        return RealToText(*real, kFloatDigits, format);
    }
    if (const auto* real = std::get_if<double>(&m_Value)) {
        return RealToText(*real, kDoubleDigits, format);
    }
    const auto [magnitude, bits, isNegative] = std::get<Integer>(m_Value);
    switch (format.empty() ? '\0' : format.front()) {
    case 'D':
    case 'd': return fmt::format("{}{:0{}}", isNegative ? "-" : "", magnitude, WidthOf(format, 1));
    case 'x': return fmt::format("{:0{}x}", bits, WidthOf(format, 1));
    case 'X': return fmt::format("{:0{}X}", bits, WidthOf(format, 1));
    default: {
        const std::string digits = std::to_string(magnitude);
        return Decimal(digits, static_cast<int>(digits.size()), isNegative).Write(format, kIntegerDigits);
    }
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char next = pattern[at];
        if (next != '{' && next != '}') {
            text += next;
        } else if (pattern.substr(at + 1).starts_with(next)) {
            text += pattern[++at];
        } else if (const size_t end = pattern.find('}', at); next == '{' && end != pattern.npos) {
            text += FillPlace(pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        } else {
            throw FormatError(fmt::format("There is a stray brace in \"{}\"", pattern));
        }
    }
    return text;
}

template <typename Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

template <typename Number>
Number Parse(std::string_view text)
{
    const std::optional<Number> value = TryParse<Number>(text);
    if (!value) {
        throw FormatError(fmt::format("\"{}\" is no {}", text, TypeName(typeid(Number))));
    }
    return *value;
}

#define VANTOR_PARSED_NUMBER(Number)                                                                                   \
    template std::optional<Number> TryParse(std::string_view);                                                         \
    template Number Parse(std::string_view)

VANTOR_PARSED_NUMBER(int);
VANTOR_PARSED_NUMBER(int64_t);
VANTOR_PARSED_NUMBER(uint32_t);
VANTOR_PARSED_NUMBER(uint64_t);
VANTOR_PARSED_NUMBER(float);
VANTOR_PARSED_NUMBER(double);

} // namespace Vantor
