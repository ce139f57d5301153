/*
 * Builds a flat band through a row of points, turned to a given view direction. Each point yields
 * two vertices, pushed apart along the mean of the sides of its two segments, and each point after
 * the first yields two triangles back to the pair before it. A soft texture serves bands without a
 * picture.
 */
#include "Engine/Render/Ribbon.h"

namespace Vantor {
namespace {

// At a bend the band widens to keep its sides parallel, but by no more than this factor.
constexpr float kMiterLimit = 2;

} // namespace

Mesh BuildRibbon(std::span<const RibbonPoint> points, Vec3 viewDirection, const Rect& uv)
{
    Mesh mesh;
    BuildRibbon(mesh, points, viewDirection, uv);
    return mesh;
}

void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, Vec3 viewDirection, const Rect& uv)
{
    const auto sideOf = [&](size_t from, size_t to) {
        return Normalized(glm::cross(viewDirection, points[to].position - points[from].position));
    };
    mesh.Clear();
    mesh.vertices.reserve(2 * points.size());
    mesh.indices.reserve(6 * points.size());
    Vec3 after{};
    for (size_t i = 0; i < points.size(); ++i) {
        // The side before a point is the one after the point before it.
        const Vec3 before = i > 0 ? after : sideOf(i, i);
        // At the last point both indices are equal, so the cross product is zero and only the
        // segment before it counts.
        after = sideOf(i, std::min(i + 1, points.size() - 1));
        const Vec3 side = Normalized(before + after);
        // At a right-angled bend both products are 0.71, so a width of 2 puts each edge 1.41 from
        // the middle; turns past 120 degrees meet the floor of 0.5.
        const float narrowing = std::max({glm::dot(side, before), glm::dot(side, after), 1 / kMiterLimit});

        const RibbonPoint& point = points[i];
        const Vec3 half = side * point.width / (2 * narrowing);
        const float u = uv.min.x + uv.Width() * point.u;
        const uint32_t low = mesh.AddVertex({point.position - half, {u, uv.min.y}, point.color});
        const uint32_t high = mesh.AddVertex({point.position + half, {u, uv.max.y}, point.color});
        if (i > 0) {
            mesh.AddTriangle(low - 2, high - 2, high);
            mesh.AddTriangle(high, low, low - 2);
        }
    }
}

const Texture* SoftRibbonTexture()
{
    static const TexturePtr texture = [] {
        constexpr std::array<uint8_t, 12> kAcross{0, 110, 220, 255, 255, 255, 255, 255, 255, 220, 110, 0};
        const auto soft = Texture::ForCoverage(1, kAcross.size());
        soft->WriteCoverage(0, 0, 1, kAcross);
        return soft;
    }();
    return texture.get();
}

} // namespace Vantor
