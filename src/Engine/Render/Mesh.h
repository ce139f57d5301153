#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vantor {

struct Sprite;

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

// Clockwise from the bottom left.
inline std::array<Vertex, 4> QuadCorners(const Rect& rect, const Rect& uv, Color color = {})
{
    return {{{{rect.min, 0}, uv.min, color},
             {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
             {{rect.max, 0}, uv.max, color},
             {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

// Triangles in some local space. Both of their sides are drawn.
struct Mesh {
    void Clear();
    void ReserveQuads(size_t count);
    bool IsEmpty() const { return indices.empty(); }

    // Gives the vertex's index.
    uint32_t AddVertex(const Vertex& vertex)
    {
        vertices.push_back(vertex);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuad(const Rect& rect, const Rect& uv, Color color = {});
    // A sprite in nine slices whose border is drawn at `unitsPerPixel`, or narrower if the rectangle is too small.
    void AddSliced(const Rect& rect, const Sprite& sprite, float unitsPerPixel, Color color = {},
                   bool fillCenter = true);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Vantor
