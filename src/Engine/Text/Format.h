#pragma once

#include "Engine/Core/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The one formatter and parser for what players read and tables hold. Neither depends on the locale.
//
// Number formats: "D3" (at least three digits), "x2" and "X2" (hexadecimal), "F2" (two decimals), and pictures such as
// "#00.00", in which "0" is a digit, "#" one that may be left out and a closing "%" multiplies by 100. Decimal halves
// round away from zero. Without a format a float shows at most 7 significant digits and a double 15.

namespace Vantor {

// A number, text, truth value or enumeration member on its way into a text.
class FormatArgument {
public:
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(const char* text) : m_Value(std::string(text)) {}
    FormatArgument(float value) : m_Value(value) {}
    FormatArgument(double value) : m_Value(value) {}

    template <std::integral T>
    FormatArgument(T value)
    {
        if constexpr (std::same_as<T, bool>) {
            m_Value = std::string(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            m_Value = std::string(1, value);
        } else {
            const bool isNegative = std::is_signed_v<T> && static_cast<int64_t>(value) < 0;
            const auto bits = static_cast<uint64_t>(value);
            m_Value = Integer{isNegative ? 0 - bits : bits, static_cast<std::make_unsigned_t<T>>(value), isNegative};
        }
    }

    // A member shows its name if the enumeration has names, and else its number.
    template <typename E>
        requires std::is_enum_v<E>
    FormatArgument(E value) : FormatArgument(static_cast<int64_t>(value))
    {
        if constexpr (NamedEnum<E>) {
            m_Value = EnumName(value);
        }
    }

    // Throws a FormatError at a format that does not suit the number. A text ignores the format.
    std::string ToText(std::string_view format) const;

private:
    struct Integer {
        uint64_t magnitude;
        uint64_t bits;
        bool isNegative;
    };

    std::variant<std::string, Integer, float, double> m_Value;
};

// ToText(115.5f) gives "115.5", ToText(0.12345, "#0.00%") gives "12.35%".
inline std::string ToText(const FormatArgument& value, std::string_view format = {})
{
    return value.ToText(format);
}

// Fills "{0}" and "{1:D2}" in any order; "{{" and "}}" stand for braces. Unused arguments are ignored.
// Throws a FormatError at a stray brace or a place without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

// Reads a decimal int, int64_t, uint32_t, uint64_t, float or double; a sign and white space around it are allowed.
// Gives nothing for any other text, and for a number that does not fit or is not finite.
template <typename Number>
std::optional<Number> TryParse(std::string_view text);

// The same, but throws a FormatError.
template <typename Number>
Number Parse(std::string_view text);

} // namespace Vantor
