/*
 * Builds indexed triangles out of quads that each bring four vertices of their own, and cuts a
 * bordered sprite into up to nine such quads.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Render/Sprite.h"

namespace Vantor {

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
}

void Mesh::ReserveQuads(size_t count)
{
    // These are totals, not additions: on a mesh that already holds quads, the count has to
    // include them.
    vertices.reserve(4 * count);
    indices.reserve(6 * count);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c. With 8 vertices there before, they are 8, 9,
    // 10 and 10, 11, 8.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color)
{
    const auto [a, b, c, d] = QuadCorners(rect, uv, color);
    AddQuad(a, b, c, d);
}

void Mesh::AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color, bool fillCenter)
{
    const Vec2 low = Vec2(sprite.border.x, sprite.border.y) * unitsPerPixel;
    const Vec2 high = Vec2(sprite.border.z, sprite.border.w) * unitsPerPixel;
    const Vec2 room = rect.Size() / (low + high);
    // In a width of 10, borders of 8 and 12 shrink by 10 / 20 to 4 and 6. The middle column then
    // has no width and is skipped below.
    const Vec2 squeeze{Clamp01(room.x), Clamp01(room.y)};
    const Rect inner = sprite.InnerUv();
    const std::array cuts{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const std::array uvs{sprite.outerUv.min, inner.min, inner.max, sprite.outerUv.max};

    for (size_t y = 0; y + 1 < cuts.size(); ++y) {
        for (size_t x = 0; x + 1 < cuts.size(); ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (slice.Width() > 0 && slice.Height() > 0 && (fillCenter || x != 1 || y != 1)) {
                AddQuad(slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
            }
        }
    }
}

} // namespace Vantor
