#pragma once

#include "Engine/Render/Texture.h"
#include "Engine/Text/Fonts.h"

namespace Vantor {

// The glyphs that have been drawn, packed into a few textures. A service of the application.
class GlyphAtlas final : public Object {
public:
    struct Entry {
        TexturePtr page; // none for a glyph without ink
        Rect uv;
        Rect quad; // ems from the pen's position
    };

    // The size at which to store glyphs that appear this large. It is up to twice that, so that they are sharp at
    // any position between pixels, and one of a few steps, so that a text that grows needs few copies.
    static int ResolutionFor(float pixelsPerEm);

    // Valid until the next call. `outline` is in ems.
    const Entry& Find(const Glyph& glyph, int resolution, bool bold, float outline);

private:
    struct Key {
        const Glyph* glyph;
        int resolution;
        int outlineSteps;
        bool bold;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    Entry Pack(const GlyphBitmap& bitmap, int resolution);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::shared_ptr<Texture> m_Page; // the one being filled, row by row
    int m_PageCount = 0;
    glm::ivec2 m_Cursor{};
    int m_RowHeight = 0;
};

} // namespace Vantor
