/*
 * Builds a table of names and values from the text of an enumeration's declaration, and searches
 * it in both directions. What matches no member is treated as a plain decimal number.
 */
#include "Engine/Core/Enum.h"

#include "Engine/Core/Error.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Vantor {
namespace {

std::optional<int> ParseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12px", "+1", an empty text and a
    // number too large for an int give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration)
{
    std::string compact(declaration);
    std::erase(compact, ' ');
    std::istringstream members(compact);
    for (std::string member; std::getline(members, member, ',');) {
        const size_t equals = member.find('=');
        // Counts as the language does: "None,Horizontal,Radial=4" gives 0, 1 and 4. A value that
        // names another member is not a number and throws below.
        const std::optional<int> value = equals != member.npos ? ParseNumber(member.substr(equals + 1))
                                         : m_Members.empty()   ? 0
                                                               : m_Members.back().value + 1;
        if (!value) {
            throw FormatError("The value of \"" + member + "\" is no decimal number");
        }
        // Without an equals sign `equals` is npos, and substr then takes the whole member.
        m_Members.push_back({member.substr(0, equals), *value});
    }
}

std::string EnumTable::NameOf(int value) const
{
    // If two members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(m_Members, value, &Member::value);
    return member != m_Members.end() ? member->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view text) const
{
    const auto member = std::ranges::find(m_Members, text, &Member::name);
    return member != m_Members.end() ? member->value : ParseNumber(text);
}

} // namespace Vantor
