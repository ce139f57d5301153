#pragma once

#include "Engine/Text/RichText.h"

#include <span>

namespace Vantor {

struct Glyph;

// Characters broken into lines. Distances are to the right of a line's start and down from the text's top.
struct TextLayout {
    // All that moves letters, apart from the characters themselves.
    struct Request {
        float size = 0;
        float minSize = 0;
        float lineSpacing = 1;
        bool bold = false;
        bool wrap = false;
        Vec2 box{INFINITY};

        bool operator==(const Request&) const = default;
    };

    // One for each character.
    struct Letter {
        const Glyph* glyph = nullptr; // none for a control character
        float x = 0;
        float advance = 0;
        float size = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float baseline = 0;
    };

    // In ems. Capitals and Chinese characters stand in the middle of the line.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.25f;

    // Uses the largest size that fits the box, as far as the request allows.
    void Arrange(std::span<const StyledCharacter> characters, const Request& request);
    bool Fits(Vec2 box) const;

    std::vector<Letter> letters;
    std::vector<Line> lines; // at least one
    Vec2 extent{};
    float size = 0; // after shrinking

private:
    void ArrangeAt(std::span<const StyledCharacter> characters, const Request& request, float newSize);
    Line TakeLine(std::span<const StyledCharacter> characters, size_t begin, float width);

    bool m_HasSplitWord = false;
};

} // namespace Vantor
