/*
 * Draws one sprite as a plain quad, or as a sliced mesh once a size is set. Drawing and the bounds
 * used for culling share one rectangle and one matrix, so they agree on size, pivot and flips.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

namespace Vantor {

VANTOR_CLASS(SpriteRenderer);

void SpriteRenderer::Load(const Fields& fields)
{
    Renderer::Load(fields);
    fields.Read("sprite", m_Sprite);
    fields.Read("size", m_Size);
    fields.Read("flipX", m_FlipX);
    fields.Read("flipY", m_FlipY);
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!m_Sprite) {
        return;
    }
    const Paint paint = PaintWith(m_Sprite->texture.get());
    if (m_Size) {
        // Drawing changes nothing that the game sees, so all sprites can share one place to build their slices in.
        static Mesh mesh;
        mesh.Clear();
        // The factor turns the border's pixels into local units, so the border keeps its width
        // while the middle stretches.
        mesh.AddSliced(LocalRect(), *m_Sprite, 1 / m_Sprite->pixelsPerUnit);
        list.Add(mesh, FlippedToWorld(), paint);
    } else {
        list.AddQuad(LocalRect(), m_Sprite->outerUv, FlippedToWorld(), paint);
    }
}

Vec2 SpriteRenderer::Size() const
{
    return m_Size.value_or(m_Sprite ? m_Sprite->Size() : Vec2(0));
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect rect = LocalRect();
    return Bounds::Around(rect.min, rect.max, FlippedToWorld());
}

Rect SpriteRenderer::LocalRect() const
{
    const Vec2 size = Size();
    // A size of 2 by 1 with the pivot (0.5, 0) spans (-1, 0) to (1, 1).
    const Vec2 corner = -size * (m_Sprite ? m_Sprite->pivot : Vec2(0.5f));
    return {corner, corner + size};
}

Mat4 SpriteRenderer::FlippedToWorld() const
{
    Mat4 toWorld = GetNode().LocalToWorld();
    // Negating an axis mirrors around the node's origin, which is where the pivot lies; the
    // translation column stays as it is.
    toWorld[0] *= m_FlipX ? -1 : 1;
    toWorld[1] *= m_FlipY ? -1 : 1;
    return toWorld;
}

} // namespace Vantor
