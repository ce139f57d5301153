#include "Engine/Text/RichText.h"

#include "Engine/Text/Utf8.h"

#include <charconv>

namespace Vantor {
namespace {

constexpr size_t kLongestTag = 32;
constexpr int kGreatestSize = 1000;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kPadding = " \"";
    text.remove_prefix(std::min(text.find_first_not_of(kPadding), text.size()));
    return text.substr(0, text.find_last_not_of(kPadding) + 1);
}

std::optional<float> ParseSize(std::string_view text)
{
    int size = 0;
    const char* end = std::from_chars(text.begin(), text.end(), size).ptr;
    return end == text.end() && size > 0 && size <= kGreatestSize ? std::optional<float>(size) : std::nullopt;
}

// The values of the tags of one name that are open, innermost last.
template <typename T>
class TagStack {
public:
    // False for an opening tag without a usable value.
    bool Apply(bool closes, const std::optional<T>& value)
    {
        if (closes && !m_Values.empty()) {
            m_Values.pop_back();
        } else if (!closes && value) {
            m_Values.push_back(*value);
        }
        return closes || value;
    }

    std::optional<T> Top() const { return m_Values.empty() ? std::nullopt : std::optional<T>(m_Values.back()); }

private:
    std::vector<T> m_Values;
};

class OpenTags {
public:
    // Takes a tag off the start of the text, if one stands there.
    bool Take(std::string_view& text)
    {
        const size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const
    {
        return {code, m_Colors.Top(), m_Sizes.Top(), m_Bold.Top().has_value(), m_Underline.Top().has_value()};
    }

private:
    bool Apply(std::string_view tag)
    {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        const size_t equals = tag.find('=');
        const std::string_view name = Trimmed(tag.substr(0, equals));
        const std::string_view value = equals == tag.npos ? "" : Trimmed(tag.substr(equals + 1));
        if (name == "color") {
            return m_Colors.Apply(closes, Color::Parse(value));
        }
        if (name == "size") {
            return m_Sizes.Apply(closes, ParseSize(value));
        }
        return (name == "b" && m_Bold.Apply(closes, true)) || (name == "u" && m_Underline.Apply(closes, true));
    }

    TagStack<Color> m_Colors;
    TagStack<float> m_Sizes;
    TagStack<bool> m_Bold;
    TagStack<bool> m_Underline;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool obeyTags)
{
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (!obeyTags || !tags.Take(text)) {
            characters.push_back(tags.Style(Utf8::TakeFirst(text)));
        }
    }
    return characters;
}

} // namespace Vantor
