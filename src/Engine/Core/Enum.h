#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares, at namespace scope, an enumeration whose members convert to and from their names:
//     VANTOR_ENUM(FillKind, None, Horizontal, Radial = 4);
// A member's value, if it is given, is a decimal number.
#define VANTOR_ENUM(Name, ...)                                                                                         \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Vantor {

template <typename E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return m_Members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view text) const;

private:
    std::vector<Member> m_Members;
};

// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// Takes a member's name or any decimal number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Vantor
