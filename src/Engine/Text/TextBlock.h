#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantor {

class DrawList;
class Fields;
struct TextLayout;

VANTOR_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Colours for the four corners of every letter.
struct TextGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;

    static TextGradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    bool operator==(const TextGradient&) const = default;
};

// How a text looks. Lengths are in the label's units.
struct TextStyle {
    // Reads all but the material. The colour is the label's own, which it passes to Draw.
    void Load(const Fields& fields);

    float size = 28;
    float minSize = 0;     // above 0: a text that does not fit its box shrinks, down to this size
    float lineSpacing = 1; // a factor
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool rich = true; // <color=..>, <b>, <u> and <size=..> are obeyed; other tags are shown as they are
    bool bold = false;
    bool underline = false;
    std::optional<TextGradient> gradient; // multiplies the colour
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};
    Color shadowColor{0, 0, 0, 0};
    MaterialPtr material; // the font material
};

// A UTF-8 text with its style: it measures and draws itself, for labels on canvases and in the world.
// It is laid out when that is first needed, and again only after a change that moves letters.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

    // The size at which nothing is wrapped or shrunk, and the height that the text takes in a box of that width.
    Vec2 PreferredSize() const;
    float PreferredHeight(float width) const;

    // The characters, not counting tags.
    int CharacterCount() const;
    // Where a character added at the end would begin, on the middle of its line.
    Vec2 EndPosition(const Rect& box) const;
    // The characters of each line, in a box of that size.
    std::vector<std::u32string> Lines(Vec2 boxSize) const;
    // The rectangle in the box that its lines take, where the letters stand.
    Rect Bounds(const Rect& box) const;

    // Whether the text, wrapped and shrunk as far as it may be, is still larger than the box.
    bool Overflows(Vec2 boxSize) const;
    // Whether a character is in neither font.
    bool LacksGlyphs() const;

    // `color` is that of the letters without a colour tag; its alpha fades everything.
    void Draw(DrawList& list, const Rect& box, const Mat4& localToWorld, Color color) const;

    TextStyle style;
    // Only so many characters are drawn, each where it lies in the whole text.
    int maxVisibleCharacters = std::numeric_limits<int>::max();

private:
    struct Cache;

    const TextLayout& LayoutIn(Vec2 boxSize) const;

    std::string m_Text;
    std::unique_ptr<Cache> m_Cache;
};

} // namespace Vantor
