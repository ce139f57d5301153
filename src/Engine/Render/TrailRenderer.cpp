/*
 * Remembers where a node has been and draws that way as a ribbon. OnLateFrame puts new marks at
 * the front of a queue and drops old ones from its back; Draw turns the marks into ribbon points
 * by their age, and DrawnBounds encloses the same marks. Both need two marks and a life above
 * zero, and neither changes the queue.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Keyframes.h"
#include "Engine/Render/Ribbon.h"

namespace Vantor {

VANTOR_CLASS(TrailRenderer);

void TrailRenderer::Load(const Fields& fields)
{
    Renderer::Load(fields);
    fields.Read("life", m_Life);
    fields.Read("width", m_Width);
    fields.Read("sizes", m_Sizes);
    fields.Read("lifeColors", m_Colors);
    fields.Read("sprite", m_Sprite);
    fields.Read("additive", m_IsAdditive);
    fields.Read("emitting", m_IsEmitting);
}

void TrailRenderer::OnLateFrame()
{
    const double now = Time::Now();
    const Vec3 position = GetNode().Position();
    // A node at rest adds no marks, so its newest mark ages too, and the trail shrinks until the
    // one mark left is too few to draw.
    if (m_IsEmitting && (m_Marks.empty() || !Approximately(m_Marks.front().position, position))) {
        m_Marks.push_front({position, now});
    }
    // The first mark that has run out stays, for the tail to end in.
    while (m_Marks.size() > 1 && now - m_Marks[m_Marks.size() - 2].time >= m_Life) {
        // With a life of 0.3 and marks aged 0, 0.2, 0.35 and 0.5, the last goes and the one aged
        // 0.35 stays.
        m_Marks.pop_back();
    }
}

void TrailRenderer::Draw(DrawList& list)
{
    if (m_Marks.size() < 2 || !(m_Life > 0)) {
        return;
    }
    // Drawing changes nothing that the game sees, so all trails can share one place to build their bands in.
    static std::vector<RibbonPoint> points;
    static Mesh ribbon;
    const float width = m_Width * glm::length(GetNode().LocalToWorld()[0]);
    const double now = Time::Now();
    points.clear();
    for (const Mark& mark : m_Marks) {
        // The clamp holds the mark that is kept past its life at age 1, the tail's end of the
        // keys.
        const float age = Clamp01(static_cast<float>(now - mark.time) / m_Life);
        points.push_back({mark.position, width * SampleKeys(m_Sizes, age, 1.0f), age, SampleKeys(m_Colors, age, {})});
    }
    Paint paint = PaintWith(m_Sprite ? m_Sprite->texture.get() : SoftRibbonTexture());
    paint.additive = m_IsAdditive;
    const Rect uv = m_Sprite ? m_Sprite->outerUv : Rect{{0, 0}, {1, 1}};
    BuildRibbon(ribbon, points, list.ViewRotation() * kForward, uv);
    // The points come from recorded positions, so the identity matrix keeps the band from moving
    // along with the node.
    list.Add(ribbon, Mat4(1), paint);
}

std::optional<Bounds> TrailRenderer::DrawnBounds() const
{
    if (m_Marks.size() < 2 || !(m_Life > 0)) {
        return Nothing();
    }
    // A bend widens the band to no more than twice its width.
    float largest = m_Sizes.empty() ? 1 : 0;
    for (const float size : m_Sizes) {
        largest = std::max(largest, std::abs(size));
    }
    // The largest size must match what Draw can sample, including its factor of 1 when there are
    // no sizes. A width of 0.2 on a node scaled by 2 gives a margin of 0.4.
    const float widest = m_Width * glm::length(GetNode().LocalToWorld()[0]) * largest;
    Bounds bounds = Nothing();
    for (const Mark& mark : m_Marks) {
        bounds.Encapsulate(mark.position);
    }
    return Bounds{bounds.min - widest, bounds.max + widest};
}

} // namespace Vantor
