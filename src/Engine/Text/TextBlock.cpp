/*
 * Turns a styled text into quads for a draw list, and answers questions about its size. The text
 * is parsed into characters, arranged into lines, and drawn as up to three layers that share one
 * layout. Characters and layouts are kept in a cache that is checked at each use, so the public
 * style may be changed at any time without telling the block. Layouts measure down from the top of
 * the text while boxes have y pointing up; LineStart converts between them.
 */
#include "Engine/Text/TextBlock.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextLayout.h"

#include <utility>

namespace Vantor {
namespace {

// In ems below the baseline.
constexpr float kUnderlineTop = 0.1f;
constexpr float kUnderlineBottom = 0.17f;

// Where the baseline of a line begins.
Vec2 LineStart(const TextLayout& layout, const TextLayout::Line& line, const Rect& box, TextAlign align)
{
    // Relies on the order of TextAlign, counted from 0. Right is 5, which splits into row 1 and
    // column 2: the line moves by all of the free width and the text by half of the free height.
    // Free space is negative if the text is larger than its box, so a centred text juts out evenly
    // on both sides.
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return {box.min.x + (box.Width() - line.width) * column / 2,
            box.max.y - (box.Height() - layout.extent.y) * row / 2 - line.baseline};
}

// One of the copies of a text that are drawn over each other: its shadow, its outline or its face.
struct TextLayer {
    Color color;
    // In the label's units, for a text that has not been shrunk.
    float outline = 0;
    Vec2 offset{};
    // Colour tags and the gradient apply to the face alone; other layers keep their one colour.
    bool isFace = false;
};

// What the layers of one drawing share.
struct PlacedText {
    // The references lead to the block, its cache and the arguments of its Draw, so a painter must
    // not outlive that call, nor may the layout be rearranged meanwhile.
    const TextStyle& style;
    const TextLayout& layout;
    std::span<const StyledCharacter> characters; // the visible ones
    const Rect& box;
    const Mat4& localToWorld;
};

// Adds the layers of a text to a draw list.
class TextPainter {
public:
    TextPainter(DrawList& list, const PlacedText& text, const Paint& paint)
        : m_List(list), m_Text(text), m_Paint(paint), m_PixelsPerUnit(list.PixelsPerUnit(text.localToWorld))
    {
        m_Mesh.ReserveQuads(text.characters.size());
    }

    // Letters are gathered into a mesh for each atlas page, and underlines into a mesh of their
    // own, as they use no page. The underlines go out last and are exchanged for an empty mesh, so
    // that the next layer starts afresh.
    void Draw(const TextLayer& layer)
    {
        for (const TextLayout::Line& line : m_Text.layout.lines) {
            const Vec2 start = LineStart(m_Text.layout, line, m_Text.box, m_Text.style.align) + layer.offset;
            // Lines cover the whole text, so their ranges are cut at the last visible character.
            for (size_t i = line.begin; i < std::min(line.end, m_Text.characters.size()); ++i) {
                const TextLayout::Letter& letter = m_Text.layout.letters[i];
                const StyledCharacter& character = m_Text.characters[i];
                if (letter.glyph) {
                    AddLetter(layer, letter, character, start + Vec2(letter.x, 0));
                }
                // Spaces that the line's width leaves out, and the line feed, start at or beyond
                // that width and get no underline.
                if ((m_Text.style.underline || character.underline) && letter.x < line.width) {
                    AddUnderline(layer, letter, character, start + Vec2(letter.x, 0));
                }
            }
        }
        Flush();
        m_List.Add(std::exchange(m_Underlines, {}), m_Text.localToWorld, m_Paint);
    }

private:
    static Color ColorOf(const TextLayer& layer, const StyledCharacter& character)
    {
        return layer.isFace ? character.color.value_or(layer.color) : layer.color;
    }

    void AddLetter(const TextLayer& layer, const TextLayout::Letter& letter, const StyledCharacter& character, Vec2 pen)
    {
        // The atlas is given the outline in ems. An outline of 2 on a text shrunk from 40 to 20 is
        // 1 unit wide, which is 0.05 for a letter of size 20.
        const TextStyle& style = m_Text.style;
        // The outline shrinks with its text.
        const float outline = layer.outline * m_Text.layout.size / style.size / letter.size;
        const int resolution = GlyphAtlas::ResolutionFor(letter.size * m_PixelsPerUnit);
        const auto& entry = m_Atlas.Find(*letter.glyph, resolution, style.bold || character.bold, outline);
        // The layout has already counted the advance, so the letters that follow keep their
        // places.
        if (!entry.page) {
            return;
        }
        const Rect quad{pen + entry.quad.min * letter.size, pen + entry.quad.max * letter.size};
        auto [bottomLeft, topLeft, topRight, bottomRight] = QuadCorners(quad, entry.uv, ColorOf(layer, character));
        // A letter with a colour tag keeps that colour at all four corners.
        if (layer.isFace && style.gradient && !character.color) {
            bottomLeft.color = layer.color * style.gradient->bottomLeft;
            topLeft.color = layer.color * style.gradient->topLeft;
            topRight.color = layer.color * style.gradient->topRight;
            bottomRight.color = layer.color * style.gradient->bottomRight;
        }
        // A mesh is drawn with a single texture, so the letters gathered so far must go out with
        // their own page before it changes. At the very first letter the mesh is still empty.
        if (entry.page != m_Page) {
            Flush();
            m_Page = entry.page;
        }
        m_Mesh.AddQuad(bottomLeft, topLeft, topRight, bottomRight);
    }

    // Each character adds a piece as long as its advance, and neighbouring pieces join up. Height
    // and thickness follow the size of the text, not of the letter, so a size tag makes no step in
    // the line.
    void AddUnderline(const TextLayer& layer, const TextLayout::Letter& letter, const StyledCharacter& character,
                      Vec2 pen)
    {
        const Vec2 low = pen + Vec2(0, -kUnderlineBottom * m_Text.layout.size);
        const Vec2 high = pen + Vec2(letter.advance, -kUnderlineTop * m_Text.layout.size);
        m_Underlines.AddQuad({low - layer.outline, high + layer.outline}, {}, ColorOf(layer, character));
    }

    // The page is kept, so the next layer can go on with it in the emptied mesh.
    void Flush()
    {
        Paint onPage = m_Paint;
        onPage.texture = m_Page.get();
        m_List.Add(m_Mesh, m_Text.localToWorld, onPage);
        m_Mesh.Clear();
    }

    DrawList& m_List;
    GlyphAtlas& m_Atlas = App().Service<GlyphAtlas>();
    PlacedText m_Text;
    Paint m_Paint;
    float m_PixelsPerUnit;
    TexturePtr m_Page; // of the letters in the mesh
    Mesh m_Mesh;
    Mesh m_Underlines;
};

} // namespace

void TextStyle::Load(const Fields& fields)
{
    fields.Read("size", size);
    fields.Read("minSize", minSize);
    fields.Read("lineSpacing", lineSpacing);
    fields.Read("align", align);
    fields.Read("wrap", wrap);
    fields.Read("rich", rich);
    fields.Read("bold", bold);
    fields.Read("underline", underline);
    fields.Read("outlineWidth", outlineWidth);
    fields.Read("outlineColor", outlineColor);
    fields.Read("shadowOffset", shadowOffset);
    fields.Read("shadowColor", shadowColor);
    fields.Visit("gradientColors", [this](const FieldValue& value) {
        const auto colors = value.As<std::vector<Color>>();
        if (colors.size() == 2) {
            gradient = TextGradient::Vertical(colors[0], colors[1]);
        } else if (colors.size() == 4) {
            // In the order top left, top right, bottom left, bottom right.
            gradient = TextGradient{colors[0], colors[1], colors[2], colors[3]};
        } else {
            throw FormatError("A gradient has two colours (top and bottom) or four");
        }
    });
}

// The parsed text, and its layouts for the three questions that are asked of it again and again.
struct TextBlock::Cache {
    struct Slot {
        // Empty when the layout is out of date.
        std::optional<TextLayout::Request> request;
        TextLayout layout;
    };

    // Parses again if the text or the rich flag has changed; SetText empties parsedAsRich, which
    // then differs from both true and false. A request says nothing about the characters, so new
    // ones must drop the requests of all three layouts here.
    const std::vector<StyledCharacter>& Characters(const TextBlock& block)
    {
        if (parsedAsRich != block.style.rich) {
            parsedAsRich = block.style.rich;
            characters = ParseRichText(block.Text(), block.style.rich);
            natural.request = wrapped.request = boxed.request = std::nullopt;
        }
        return characters;
    }

    const TextLayout& Layout(const TextBlock& block, Slot& slot, Vec2 box, float minSize = 0)
    {
        const TextStyle& style = block.style;
        const TextLayout::Request request{style.size, minSize, style.lineSpacing, style.bold, style.wrap, box};
        // Must come before the comparison, since it may drop the slot's request.
        Characters(block);
        if (slot.request != request) {
            // If Arrange throws, a half-made layout must not pass for a finished one, so the
            // request is stored only afterwards.
            slot.request.reset();
            slot.layout.Arrange(characters, request);
            slot.request = request;
        }
        return slot.layout;
    }

    std::optional<bool> parsedAsRich;
    std::vector<StyledCharacter> characters;
    // The questions come with different boxes. In a shared slot they would displace each other's
    // layout each time.
    Slot natural, wrapped, boxed;
};

TextBlock::TextBlock() : m_Cache(std::make_unique<Cache>()) {}
// Defined here because unique_ptr can delete a Cache only where the type is complete.
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text)
{
    // Setting the same text again keeps the characters and their layouts.
    if (text != m_Text) {
        m_Text = std::move(text);
        m_Cache->parsedAsRich.reset();
    }
}

// The layout lives in the cache: a later call with another box, or after a change of text or
// style, rearranges it in place.
const TextLayout& TextBlock::LayoutIn(Vec2 boxSize) const
{
    return m_Cache->Layout(*this, m_Cache->boxed, boxSize, style.minSize);
}

Vec2 TextBlock::PreferredSize() const
{
    // In an infinite box no line is too long, even with wrapping on, and a minimum size of 0 rules
    // out shrinking.
    return m_Cache->Layout(*this, m_Cache->natural, Vec2(INFINITY)).extent;
}

float TextBlock::PreferredHeight(float width) const
{
    return m_Cache->Layout(*this, m_Cache->wrapped, {width, INFINITY}).extent.y;
}

int TextBlock::CharacterCount() const
{
    return static_cast<int>(m_Cache->Characters(*this).size());
}

Vec2 TextBlock::EndPosition(const Rect& box) const
{
    const TextLayout& layout = LayoutIn(box.Size());
    // Lifts the point from the baseline to the middle of the line: at size 20 by (0.95 - 0.25) / 2
    // * 20 = 7 units.
    const float middle = (TextLayout::kAscent - TextLayout::kDescent) / 2 * layout.size;
    return LineStart(layout, layout.lines.back(), box, style.align) + Vec2(layout.lines.back().width, middle);
}

std::vector<std::u32string> TextBlock::Lines(Vec2 boxSize) const
{
    const std::vector<StyledCharacter>& characters = m_Cache->Characters(*this);
    std::vector<std::u32string> lines;
    // Lines follow each other without gaps and keep their closing spaces and line feeds, so joined
    // together they give all the characters again.
    for (const TextLayout::Line& line : LayoutIn(boxSize).lines) {
        std::u32string& text = lines.emplace_back();
        for (size_t i = line.begin; i < std::min(line.end, characters.size()); ++i) {
            text += characters[i].code;
        }
    }
    return lines;
}

Rect TextBlock::Bounds(const Rect& box) const
{
    const TextLayout& layout = LayoutIn(box.Size());
    // Inside out, so that the first line sets both corners.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start = LineStart(layout, line, box, style.align);
        const float top = start.y + TextLayout::kAscent * layout.size;
        const float bottom = start.y - TextLayout::kDescent * layout.size;
        bounds = {glm::min(bounds.min, Vec2{start.x, bottom}), glm::max(bounds.max, Vec2{start.x + line.width, top})};
    }
    // Even an empty text has one line, which has a height, so it is given a mere point instead.
    return m_Text.empty() ? Rect{box.Center(), box.Center()} : bounds;
}

bool TextBlock::Overflows(Vec2 boxSize) const
{
    // The one line of an empty text has a height too, but must not count as too large.
    return CharacterCount() > 0 && !LayoutIn(boxSize).Fits(boxSize);
}

bool TextBlock::LacksGlyphs() const
{
    return std::ranges::any_of(m_Cache->Characters(*this), [](const StyledCharacter& character) {
        // Control characters are laid out without a glyph, so they cannot lack one.
        return character.code >= ' ' && App().Service<Fonts>().Find(character.code).isMissing;
    });
}

void TextBlock::Draw(DrawList& list, const Rect& box, const Mat4& localToWorld, Color color) const
{
    // A size of 0 has to end here, because the layout and the outline divide by it. The negated
    // form stops a NaN as well.
    if (m_Text.empty() || !(color.a > 0 && style.size > 0)) {
        return;
    }
    const TextLayout& layout = LayoutIn(box.Size());
    // A text aligned to one side juts out on the other by all that it is too large, so the box
    // grows by that much in each direction. One em more leaves room for what reaches beyond the
    // lines.
    const Vec2 reach = glm::max(layout.extent - box.Size(), 0.0f) + layout.size;
    if (!list.IsVisible({box.min - reach, box.max + reach}, localToWorld)) {
        return;
    }

    // A copy, because the style's outline and shadow are filled in below and the shared material
    // must not change.
    Material look = style.material ? *style.material : Material{};
    // The material's colour goes into the face only and is reset in the copy. The alpha of `color`
    // is left out here and goes into the painter's tint, so it fades all layers alike.
    const Color face = color.WithAlpha(1) * std::exchange(look.color, {});
    // An outline in the material wins over that of the style, and width and colour are taken
    // together. The shadow follows the same rule, judged by its alpha.
    if (look.outlineWidth <= 0) {
        look.outlineWidth = style.outlineWidth;
        look.outlineColor = style.outlineColor;
    }
    if (look.shadowColor.a <= 0) {
        look.shadowOffset = style.shadowOffset;
        look.shadowColor = style.shadowColor;
    }

    // The limit may be negative or larger than the text, but first() needs a count within the
    // span. LayoutIn has already brought the characters up to date.
    const auto visible = std::span(m_Cache->characters).first(std::clamp(maxVisibleCharacters, 0, CharacterCount()));
    TextPainter painter(list, {style, layout, visible, box, localToWorld},
                        {.material = &look, .tint = Color{}.WithAlpha(color.a)});
    // From back to front. The shadow is widened by the outline, so it matches the outlined text.
    if (look.shadowColor.a > 0) {
        painter.Draw({look.shadowColor, look.outlineWidth, look.shadowOffset});
    }
    if (look.outlineWidth > 0) {
        painter.Draw({look.outlineColor, look.outlineWidth});
    }
    painter.Draw({.color = face, .isFace = true});
}

} // namespace Vantor
