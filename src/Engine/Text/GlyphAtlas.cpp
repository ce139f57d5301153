#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Core/Application.h"

#include <utility>

namespace Vantor {
namespace {

constexpr std::array kResolutions{12, 16, 22, 30, 40, 54, 72, 96, 128};
constexpr float kLeastOversampling = 1.4f;
constexpr int kPageSize = 1024;
constexpr int kMaxPages = 8;
constexpr int kMargin = 1; // clear pixels around a glyph, into which its edges fade
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kWidestOutline = 0.5f;

} // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    return std::hash<const Glyph*>()(key.glyph) * 31 + (key.outlineSteps << 9 | key.resolution << 1 | key.bold);
}

int GlyphAtlas::ResolutionFor(float pixelsPerEm)
{
    return *std::lower_bound(kResolutions.begin(), kResolutions.end() - 1, pixelsPerEm * kLeastOversampling);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, int resolution, bool bold, float outline)
{
    const float outlinePixels = std::clamp(outline, 0.0f, kWidestOutline) * resolution;
    const Key key{&glyph, resolution, ToInt(outlinePixels * kOutlineStepsPerPixel), bold};
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        return found->second;
    }
    const float grownBy = key.outlineSteps / kOutlineStepsPerPixel;
    Entry entry = Pack(App().Service<Fonts>().Rasterize(glyph, resolution, bold, grownBy), resolution);
    return m_Entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap, int resolution)
{
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > kPageSize) {
        return {};
    }
    const glm::ivec2 at = Reserve(size);
    m_Page->WriteCoverage(at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.coverage);

    const auto scaled = [size](glm::ivec2 corner, float unit) {
        return Rect{Vec2(corner) / unit, Vec2(corner + size) / unit};
    };
    return {m_Page, scaled({at.x, kPageSize - at.y - size.y}, kPageSize), scaled(bitmap.corner - kMargin, resolution)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size)
{
    if (m_Cursor.x + size.x > kPageSize) {
        m_Cursor = {0, m_Cursor.y + std::exchange(m_RowHeight, 0)};
    }
    if (!m_Page || m_Cursor.y + size.y > kPageSize) {
        // Starting afresh forgets the glyphs that are no longer shown. The frame under way keeps its pages alive.
        if (++m_PageCount > kMaxPages) {
            m_Entries.clear();
            m_PageCount = 1;
        }
        m_Page = Texture::ForCoverage(kPageSize, kPageSize);
        m_Cursor = {};
        m_RowHeight = 0;
    }
    m_RowHeight = std::max(m_RowHeight, size.y);
    return {std::exchange(m_Cursor.x, m_Cursor.x + size.x), m_Cursor.y};
}

} // namespace Vantor
