#include "Engine/Text/Fonts.h"

#include "Engine/Core/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Vantor {
namespace {

struct FontFile {
    const char* path;
    float weight; // both fonts are too light for a game as they come
};

constexpr std::array kFontFiles{FontFile{Fonts::kMainPath, 0.016f}, FontFile{Fonts::kFallbackPath, 0.022f}};

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return RoundToInt(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& shape, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn)
{
    const glm::ivec2 size{drawn.bitmap.width, drawn.bitmap.rows};
    GlyphBitmap bitmap{{drawn.left, drawn.top - size.y}, size};
    for (int row = 0; row < size.y && size.x > 0; ++row) {
        const uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + size.x);
    }
    return bitmap;
}

} // namespace

std::filesystem::path Fonts::Locate(const std::string& path)
{
    return Assets::Locate(path).value_or(Assets::PackagedFolder() / path);
}

Fonts::Fonts()
{
    if (FT_Init_FreeType(&m_Library) != 0) {
        throw Error("The font library cannot start");
    }
}

Fonts::~Fonts()
{
    FT_Done_FreeType(m_Library);
}

FT_Face Fonts::Face(size_t font)
{
    if (!m_Faces[font]) {
        const char* path = kFontFiles[font].path;
        FT_Face face = nullptr;
        if (FT_New_Face(m_Library, Locate(path).c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            throw SerializationError(fmt::format("The font \"{}\" cannot be read", path));
        }
        m_Faces[font] = face;
    }
    return m_Faces[font];
}

Glyph Fonts::Read(size_t font, char32_t character)
{
    const FT_Face face = Face(font);
    Glyph glyph{.face = face, .index = FT_Get_Char_Index(face, character), .weight = kFontFiles[font].weight};
    const bool isLoaded = FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0;
    glyph.isMissing = glyph.index == 0 || !isLoaded;
    glyph.advance = isLoaded ? static_cast<float>(face->glyph->advance.x) / face->units_per_EM : 0;
    return glyph;
}

const Glyph& Fonts::Find(char32_t character)
{
    if (const auto found = m_Glyphs.find(character); found != m_Glyphs.end()) {
        return found->second;
    }
    const Glyph main = Read(0, character);
    return m_Glyphs.emplace(character, main.isMissing ? Read(1, character) : main).first->second;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelsPerEm, bool bold, float grownBy) const
{
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(glyph.face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Pos weight = ToFixed((glyph.weight + (bold ? kBoldWeight : 0)) * pixelsPerEm);
    FT_Outline_Embolden(&glyph.face->glyph->outline, weight);
    FT_Outline_Translate(&glyph.face->glyph->outline, -weight / 2, -weight / 2);
    if (FT_Get_Glyph(glyph.face->glyph, &shape) != 0) {
        return {};
    }
    if (grownBy > 0) {
        Grow(m_Library, shape, grownBy);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const GlyphBitmap bitmap = isDrawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace Vantor
