/*
 * Lays a textured ribbon that faces the camera through a list of world points: Draw measures the
 * line to give each point a texture coordinate and a width, and DrawnBounds boxes the same points
 * under the same early exit.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/Ribbon.h"

namespace Vantor {

VANTOR_CLASS(LineRenderer);

void LineRenderer::Load(const Fields& fields)
{
    Renderer::Load(fields);
    fields.Read("points", m_Points);
    fields.Read("width", m_Widths);
}

void LineRenderer::Draw(DrawList& list)
{
    const Texture* pattern = GetMaterial() ? GetMaterial()->texture.get() : nullptr;
    const float widest = std::max(m_Widths[0], m_Widths[1]);
    if (m_Points.size() < 2 || !(widest > 0)) {
        return;
    }
    // The texture's proportions set the length of one repeat: a 64 by 32 pattern on a band 0.5
    // wide repeats every 1 unit.
    const float repeatLength = pattern ? widest * pattern->Width() / pattern->Height() : widest;

    std::vector<RibbonPoint> points;
    float length = 0;
    for (const Vec3& point : m_Points) {
        length += points.empty() ? 0 : glm::distance(points.back().position, point);
        points.push_back({.position = point, .u = length / repeatLength});
    }
    // This needs a second pass, since the width follows the share of the whole length, which is
    // known only once the last point has its u.
    for (RibbonPoint& point : points) {
        point.width = Lerp(m_Widths[0], m_Widths[1], point.u / points.back().u);
    }

    Paint paint = PaintWith(pattern ? pattern : SoftRibbonTexture());
    paint.repeats = pattern != nullptr;
    const Rect uv{m_TextureOffset, m_TextureOffset + 1.0f};
    list.Add(BuildRibbon(points, list.ViewRotation() * kForward, uv), Mat4(1), paint);
}

std::optional<Bounds> LineRenderer::DrawnBounds() const
{
    const float widest = std::max(m_Widths[0], m_Widths[1]);
    if (m_Points.size() < 2 || !(widest > 0)) {
        return Nothing();
    }
    // A bend widens the band to no more than twice its width.
    Bounds bounds = Nothing();
    for (const Vec3& point : m_Points) {
        bounds.Encapsulate(point);
    }
    // Half the width, doubled at a bend, is the full width: a band 0.2 wide needs 0.1 * 2 = 0.2 of
    // margin.
    return Bounds{bounds.min - widest, bounds.max + widest};
}

} // namespace Vantor
