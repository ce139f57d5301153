#pragma once

#include "Engine/Core/Math.h"

#include <string_view>
#include <vector>

namespace Vantor {

// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool underline = false;
};

// Splits UTF-8 text into characters. With `obeyTags`, what is no tag of ours stays as text, and a tag may be left open.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool obeyTags);

} // namespace Vantor
