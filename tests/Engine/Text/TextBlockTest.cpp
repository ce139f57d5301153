/*
 * Tests rich text from parsing through line breaking and measuring to the pixels drawn. The
 * fixture owns one block and a sketch that draws it, so a test changes the block, calls Shoot and
 * then looks for the colours it expects. Parsing and line breaking are tested below that level, on
 * the characters and lines themselves. Widths are taken from the block and not written as numbers,
 * which keeps the cases independent of the font's exact measures.
 */
#include "Engine/Text/TextBlock.h"

#include "Engine/Render/DrawingTest.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"

namespace Vantor {
namespace {

class TextBlockTest : public DrawingTest {
protected:
    // The sketch captures this and reads m_Block whenever it draws, so changes made to the block
    // between two calls of Shoot appear in the second.
    TextBlockTest()
    {
        AddAt<Sketch>({}, [this](DrawList& list) { m_Block.Draw(list, {{0, 0}, {kSide, kSide}}, Mat4(1), {}); });
    }

    // Replaces the block's text and leaves it there; tests go on to use the block with the text
    // measured last.
    float WidthOf(const std::string& text)
    {
        m_Block.SetText(text);
        return m_Block.PreferredSize().x;
    }

    // The pixels of exactly that colour span this rectangle.
    Rect SpanOf(Pixel color) const
    {
        // Starts inside out, with min at the far corner and max at zero. If no pixel matches it
        // stays so, and its negative width tells the caller that the colour is absent.
        Rect span{Vec2(kSide), Vec2(0)};
        for (int i = 0; i < kSide * kSide; ++i) {
            if (const Vec2 at{i % kSide, i / kSide}; At(at.x, at.y) == color) {
                span = {glm::min(span.min, at), glm::max(span.max, at + 1.0f)};
            }
        }
        return span;
    }

    TextBlock m_Block;
};

TEST(RichTextTest, ObeysKnownTagsAndShowsTheRest)
{
    // The second text has a letter for each character: r red, g green, B bold, _ underlined, . plain.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a<color=#FF0000>b<color=#00ff00>c</color >d</color>e", ".rgr."},
        {"<color=red>汉</color></color><b>x</b><u>y", "rB_"},
        {"1<2>3", "....."},
        {"<color=no>a<b", "............."},
        {"<\xff>", "..."},
    };
    // Closing a colour returns to the one around it, so d in the first text is red again. A
    // surplus closing tag vanishes, but an unknown or unfinished tag is shown letter by letter:
    // the fourth text keeps all 13 characters.
    for (const auto& [text, expected] : cases) {
        std::string styles;
        for (const StyledCharacter& c : ParseRichText(text, true)) {
            // Colour is looked at before bold and bold before underline, so a character with
            // several styles reports just the first.
            styles += c.color ? (c.color->r == 1 ? 'r' : 'g') : c.bold ? 'B' : c.underline ? '_' : '.';
        }
        EXPECT_EQ(styles, expected) << text;
    }
    EXPECT_EQ(ParseRichText("<b>", false).size(), 3u);
}

TEST_F(TextBlockTest, BreaksLinesWhereAReaderWould)
{
    struct Case {
        std::string text;
        std::string widest; // the box is as wide as this
        std::string lines;
    };
    // Spaces at a break stay on the upper line and may stick out of the box. A full-width comma
    // may not begin a line and an opening bracket may not end one, so a neighbour moves along with
    // them. The digits of 1000 stay together even where only the first would fit, and a box
    // without width still takes one character a line.
    const std::vector<Case> cases{
        {"one two three", "one two", "one two |three"},
        {"one   two", "two", "one   |two"},
        {"aaaaa", "aa", "aa|aa|a"},
        {"a\n\nb", "ab", "a\n|\n|b"},
        {"天空之城飞艇", "天空之城", "天空之城|飞艇"},
        {"天空之城，飞", "天空之城", "天空之|城，飞"},
        {"天空之（城）", "天空之城", "天空之|（城）"},
        {"获得1000金币", "获得1", "获得|1000|金币"},
        {"clear it, step\u00a01 (0/1) now", "clear it, step", "clear it, |step\u00a01 (0/1) |now"},
        {"ab", "", "a|b"},
    };
    for (const Case& test : cases) {
        TextLayout layout;
        layout.Arrange(ParseRichText(test.text, true),
                       {.size = m_Block.style.size, .wrap = true, .box = {WidthOf(test.widest), INFINITY}});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines) {
            // Line bounds count characters, not bytes, hence the decoding before the cut. They
            // match the source text because no case contains a tag.
            lines.push_back(Utf8::Encode(Utf8::Decode(test.text).substr(line.begin, line.end - line.begin)));
        }
        EXPECT_EQ(fmt::to_string(fmt::join(lines, "|")), test.lines);
    }
}

TEST_F(TextBlockTest, MeasuresShrinksAndReportsWhatDoesNotFit)
{
    EXPECT_EQ(WidthOf("<color=red>Sky harbour</color>"), WidthOf("Sky harbour"));
    const Vec2 natural = m_Block.PreferredSize();
    EXPECT_FALSE(m_Block.Overflows(natural));
    EXPECT_TRUE(m_Block.Overflows(natural * Vec2(0.7f, 1)));
    // Shrinking to 0.6 of the size is now allowed, so a box of 0.7 of the width fits and one of
    // 0.5 does not.
    m_Block.style.minSize = m_Block.style.size * 0.6f;
    EXPECT_FALSE(m_Block.Overflows(natural * Vec2(0.7f, 1)));
    EXPECT_TRUE(m_Block.Overflows(natural * Vec2(0.5f, 1)));

    m_Block.style.wrap = true;
    EXPECT_FLOAT_EQ(m_Block.PreferredHeight(natural.x), natural.y);
    // One unit too narrow moves a word to a second line. The height doubles because it is measured
    // at full size, without shrinking to the minimum.
    EXPECT_FLOAT_EQ(m_Block.PreferredHeight(natural.x - 1), 2 * natural.y);
    m_Block.style.size *= 2;
    EXPECT_FLOAT_EQ(m_Block.PreferredSize().x, 2 * natural.x);

    m_Block.SetText("Café 飞艇 飛艇\u00a0\n");
    EXPECT_FALSE(m_Block.LacksGlyphs());
    m_Block.SetText("\U0001F388");
    EXPECT_TRUE(m_Block.LacksGlyphs());
}

// The layouts are kept between frames: the same text keeps its layout, and every change that moves letters lays the
// text out again.
TEST_F(TextBlockTest, LaysOutAgainAfterEachChangeThatMovesLetters)
{
    // The changes add up in this order and each must make the text wider: turning tags off, for
    // instance, shows the letters of the tags that the first entry left in.
    const std::vector<std::pair<const char*, std::function<void(TextBlock&)>>> changes{
        {"text", [](TextBlock& block) { block.SetText("<b>Sky</b> harbour docks"); }},
        {"tags off", [](TextBlock& block) { block.style.rich = false; }},
        {"bold", [](TextBlock& block) { block.style.bold = true; }},
        {"size", [](TextBlock& block) { block.style.size *= 1.5f; }},
    };
    m_Block.SetText("<b>Sky</b> harbour");
    for (const auto& [name, change] : changes) {
        const Vec2 before = m_Block.PreferredSize();
        // Besides checking the fit, this has the text laid out for that box before the change, so
        // a stale layout would show in the last check.
        EXPECT_FALSE(m_Block.Overflows(before)) << name;
        m_Block.SetText(std::string(m_Block.Text()));
        EXPECT_EQ(m_Block.PreferredSize(), before) << name;
        change(m_Block);
        EXPECT_GT(m_Block.PreferredSize().x, before.x) << name;
        EXPECT_TRUE(m_Block.Overflows(before)) << name;
    }
}

TEST_F(TextBlockTest, DrawsAlignedOutlinedAndInPart)
{
    m_Block.SetText("H<color=red>国</color>");
    m_Block.style = {.size = 40, .outlineWidth = 3, .outlineColor = {0, 0, 1}};
    Shoot();
    const Rect latin = SpanOf(kWhitePixel);
    const Rect outline = SpanOf(kBluePixel);
    EXPECT_LT(latin.max.x, SpanOf(kRedPixel).min.x);
    EXPECT_LT(glm::distance(outline.Center(), Vec2(kSide / 2)), 2.5f);
    EXPECT_NEAR(latin.min.x - outline.min.x, 3, 1);

    m_Block.maxVisibleCharacters = 1;
    Shoot();
    // Hidden characters still take their space; otherwise the H would move to the centre.
    EXPECT_EQ(SpanOf(kWhitePixel), latin);
    EXPECT_LT(SpanOf(kRedPixel).Width(), 0);

    m_Block.style.align = TextAlign::TopLeft;
    Shoot();
    EXPECT_LT(SpanOf(kWhitePixel).min.x, 6);
    // Rows count upwards, so the top of the picture has the largest y.
    EXPECT_GT(SpanOf(kWhitePixel).max.y, kSide - 12);
}

TEST_F(TextBlockTest, AMalformedFontIsNamed)
{
    m_Temp.Write(Fonts::kMainPath, "no font");
    Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    EXPECT_THAT([&] { WidthOf("a"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Main.ttf")));
}

} // namespace
} // namespace Vantor
