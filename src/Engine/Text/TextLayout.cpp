/*
 * Breaks characters into lines and, where the request allows it, searches for a smaller size that
 * fits. Arrange runs ArrangeAt for each size it tries, and ArrangeAt calls TakeLine until all
 * characters are used up. Each run overwrites the letters, lines, extent and size, so the last run
 * must be at the size to keep.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Core/Application.h"
#include "Engine/Text/Fonts.h"

namespace Vantor {
namespace {

// So that a box of the preferred size holds its text despite rounding.
constexpr float kTolerance = 0.05f;
// The clear ems above the first line and below the last, which need not lie inside the box.
constexpr float kLeading = 0.2f;
constexpr float kShrinkPrecision = 0.5f;

// The space is included so that a break falls after a whole run of spaces and not within it.
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)]%，。！？：；、）】》」』”’…％～";
constexpr std::u32string_view kNeverLast = U"([（【《「『“‘";

bool IsIdeographic(char32_t code)
{
    return code >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // A hyphen allows a break in "well-known" but not in "3-4".
    const bool isGap = before == ' ' || IsIdeographic(before) || IsIdeographic(after) ||
                       (before == '-' && after >= 'a' && after <= 'z');
    return isGap && kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

} // namespace

void TextLayout::Arrange(std::span<const StyledCharacter> characters, const Request& request)
{
    const auto fitsAt = [&](float trySize) {
        ArrangeAt(characters, request, trySize);
        // A size at which a word had to be split counts as too large, even if the lines fit.
        return Fits(request.box) && !m_HasSplitWord;
    };
    if (fitsAt(request.size) || !(request.minSize > 0 && request.minSize < request.size)) {
        return;
    }
    // With sizes from 10 to 40 the first try is 25, and if that fits, 32.5 is next. The minimum
    // itself is not tested, but is used if nothing larger fits.
    float small = request.minSize;
    float large = request.size;
    // Huge floats lie further apart than the precision, so the count of steps must end the search
    // there.
    for (int step = 0; step < std::numeric_limits<float>::digits && large - small > kShrinkPrecision; ++step) {
        const float middle = std::midpoint(small, large);
        (fitsAt(middle) ? small : large) = middle;
    }
    // The last try may have been one that failed.
    ArrangeAt(characters, request, small);
}

bool TextLayout::Fits(Vec2 box) const
{
    // A single line of size 20 is 24 high, yet it fits a box of height 20.
    return extent.x <= box.x + kTolerance && extent.y - kLeading * size <= box.y + kTolerance;
}

void TextLayout::ArrangeAt(std::span<const StyledCharacter> characters, const Request& request, float newSize)
{
    Fonts& fonts = App().Service<Fonts>();
    size = newSize;
    letters.clear();
    for (const StyledCharacter& character : characters) {
        Letter& letter = letters.emplace_back();
        // Tagged sizes shrink in proportion: 40 in a text shrunk from 20 to 10 becomes 20.
        letter.size = character.size ? *character.size * size / request.size : size;
        // Other control characters get no advance, but keep their entry, so that letters and
        // characters share their indices.
        if (const char32_t code = character.code == '\t' ? ' ' : character.code; code >= ' ') {
            letter.glyph = &fonts.Find(code);
            const float boldness = request.bold || character.bold ? Fonts::kBoldWeight : 0;
            letter.advance = (letter.glyph->advance + boldness) * letter.size;
        }
    }

    lines.clear();
    extent = {};
    m_HasSplitWord = false;
    float top = 0;
    do {
        Line line = TakeLine(characters, lines.empty() ? 0 : lines.back().end, request.wrap ? request.box.x : INFINITY);
        const auto own = std::span(letters).subspan(line.begin, line.end - line.begin);
        // A line is as tall as its largest letter; the line of an empty text takes the text's
        // size.
        const float lineSize = own.empty() ? size : std::ranges::max(own, {}, &Letter::size).size;
        line.baseline = top + kAscent * lineSize;
        extent = {std::max(extent.x, line.width), line.baseline + kDescent * lineSize};
        top += (kAscent + kDescent) * lineSize * request.lineSpacing;
        lines.push_back(line);
    } while (lines.back().end < letters.size());
}

TextLayout::Line TextLayout::TakeLine(std::span<const StyledCharacter> characters, size_t begin, float width)
{
    std::optional<Line> upToBreak;
    float x = 0;
    float inkWidth = 0; // without the spaces at the end
    for (size_t i = begin; i < letters.size(); ++i) {
        const char32_t code = characters[i].code;
        letters[i].x = x;
        if (code == '\n') {
            return {begin, i + 1, inkWidth};
        }
        if (i > begin && MayBreakBetween(characters[i - 1].code, code)) {
            upToBreak = Line{begin, i, inkWidth};
        }
        x += letters[i].advance;
        // Spaces may hang over the edge without causing a break.
        if (code == ' ') {
            continue;
        }
        // The first character is taken even if it is too wide, as otherwise the caller's loop
        // would never end.
        if (i > begin && x > width + kTolerance) {
            m_HasSplitWord |= !upToBreak;
            return upToBreak.value_or(Line{begin, i, inkWidth});
        }
        inkWidth = x;
    }
    // Only the last line counts its closing spaces, as far as the width allows.
    return {begin, letters.size(), std::min(x, std::max(width, inkWidth))};
}

} // namespace Vantor
