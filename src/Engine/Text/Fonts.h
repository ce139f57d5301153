#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <array>
#include <filesystem>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Vantor {

// A character's shape in one of the fonts. Lengths are in ems: shares of the text's size.
struct Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    float advance = 0;
    float weight = 0; // by which its strokes are thickened
    bool isMissing = false;
};

// A glyph as pixels, from the top row down.
struct GlyphBitmap {
    glm::ivec2 corner{}; // the bottom left, from the pen's position on the baseline
    glm::ivec2 size{};
    std::vector<uint8_t> coverage;
};

// The game's Latin font with its Chinese fallback, each opened when first needed. A service of the application.
class Fonts final : public Object {
public:
    static constexpr const char* kMainPath = "Assets/Vantor/AssetsHotfix/Font/Main.ttf";
    static constexpr const char* kFallbackPath = "Assets/Vantor/AssetsHotfix/Font/Fallback.ttc";
    static constexpr float kBoldWeight = 0.03f;

    // Where the assets have it, or else in the packaged content: the launcher shows text before assets are set up.
    static std::filesystem::path Locate(const std::string& path);

    Fonts();
    ~Fonts() override;

    // Stays valid for as long as the service. A font that cannot be read throws an error that names it.
    const Glyph& Find(char32_t character);
    // `grownBy` pixels all round make the shape of an outline.
    GlyphBitmap Rasterize(const Glyph& glyph, int pixelsPerEm, bool bold, float grownBy) const;

private:
    FT_FaceRec_* Face(size_t font);
    Glyph Read(size_t font, char32_t character);

    FT_LibraryRec_* m_Library = nullptr;
    std::array<FT_FaceRec_*, 2> m_Faces{};
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

} // namespace Vantor
