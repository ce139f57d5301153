/*
 * Builds the meshes of sprites and plain textures. BuildMesh picks one of four shapes for an
 * image: a straight fill, a radial fill, a sliced quad or a plain one. Each shape maps a rectangle
 * in the node's space to a rectangle of the texture, so cropping means cutting both by the same
 * share. Setters that can change the preferred size invalidate the layout, the others just the
 * mesh.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

#include <utility>

namespace Vantor {
namespace {

// The largest rectangle of that shape in the middle of `box`.
Rect FitInside(const Rect& box, Vec2 shape)
{
    if (shape.x <= 0 || shape.y <= 0) {
        return box;
    }
    // The tighter side decides: a shape of 20 by 20 in a box of 100 by 50 is scaled by 2.5, the
    // smaller of 5 and 2.5, and becomes 50 by 50.
    const Vec2 half = shape * std::min(box.Width() / shape.x, box.Height() / shape.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

void GiveSize(RectNode& rect, Vec2 size)
{
    // Both anchors move to the point between them that the pivot marks, 0.5 for anchors 0 and 1
    // with a pivot of 0.5. The size then no longer stretches with the parent.
    const Vec2 anchor = glm::mix(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
}

} // namespace

VANTOR_CLASS(Image);
VANTOR_CLASS(RawImage);

void Image::Load(const Fields& fields)
{
    Graphic::Load(fields);
    fields.Read("sprite", m_Sprite);
    fields.Read("kind", m_Kind);
    fields.Read("keepAspect", m_KeepsAspect);
    fields.Read("borderScale", m_BorderScale);
    fields.Read("fillCenter", m_FillsCenter);
    fields.Read("fillAmount", m_FillAmount);
    fields.Read("fillMethod", m_FillMethod);
    fields.Read("fillReversed", m_IsFillReversed);
    // The field is read straight into the member, past the clamp in SetFillAmount.
    m_FillAmount = Clamp01(m_FillAmount);
    if (bool isNative; fields.Read("nativeSize", isNative) && isNative) {
        SetNativeSize();
    }
}

void Image::SetSprite(SpritePtr sprite)
{
    spriteRequests.Begin();
    if (m_Sprite != sprite) {
        m_Sprite = std::move(sprite);
        InvalidateLayout();
    }
}

void Image::SetNativeSize()
{
    if (ShownSprite()) {
        GiveSize(GetRect(), ShownSprite()->NativeSize());
    }
}

float Image::UnitsPerPixel() const
{
    // A sprite with twice the default pixels per unit gets half as many units for each pixel, so
    // its border is drawn half as wide.
    return m_BorderScale * (ShownSprite() ? Sprite::kDefaultPixelsPerUnit / ShownSprite()->pixelsPerUnit : 1);
}

void Image::SetFillAmount(float amount)
{
    // Clamped values are compared, so 1.5 on a full image leaves the mesh as it is.
    if (std::exchange(m_FillAmount, Clamp01(amount)) != Clamp01(amount)) {
        InvalidateMesh();
    }
}

void Image::SetFillMethod(FillMethod method, bool reversed)
{
    m_FillMethod = method;
    m_IsFillReversed = reversed;
    InvalidateMesh();
}

const Texture* Image::MainTexture() const
{
    return ShownSprite() ? ShownSprite()->texture.get() : nullptr;
}

std::optional<float> Image::PreferredSize(RectAxis axis) const
{
    return ShownSprite() ? std::optional(ShownSprite()->NativeSize()[axis]) : std::nullopt;
}

Rect Image::DrawnRect() const
{
    const Rect rect = GetRect().LocalRect();
    return m_KeepsAspect && ShownSprite() ? FitInside(rect, ShownSprite()->pixelSize) : rect;
}

void Image::BuildMesh(Mesh& mesh) const
{
    const SpritePtr& sprite = ShownSprite();
    const Rect rect = DrawnRect();
    if ((!sprite && GetColor() == Color{}) || rect.Width() <= 0 || rect.Height() <= 0) {
        return;
    }
    const Rect uv = sprite ? sprite->outerUv : Rect{Vec2(0), Vec2(1)};
    // Tested before the border, so a filled image is never sliced.
    if (m_Kind == ImageKind::Filled) {
        m_FillMethod == FillMethod::Radial ? BuildRadialFill(mesh, rect, uv) : BuildStraightFill(mesh, rect, uv);
    } else if (m_Kind == ImageKind::Sliced && sprite && sprite->border != Vec4(0)) {
        mesh.AddSliced(rect, *sprite, UnitsPerPixel(), GetColor(), m_FillsCenter);
    } else {
        mesh.AddQuad(rect, uv, GetColor());
    }
}

void Image::BuildStraightFill(Mesh& mesh, Rect rect, Rect uv) const
{
    const RectAxis axis = m_FillMethod == FillMethod::Horizontal ? kHorizontal : kVertical;
    // Both rectangles are copies and lose the same share, which crops the picture instead of
    // squeezing it. At a width of 200 and an amount of 0.25 the cut is 150: the left 50 remain, or
    // the right 50 if the fill is reversed.
    for (Rect* box : {&rect, &uv}) {
        const float cut = box->Size()[axis] * (1 - m_FillAmount);
        m_IsFillReversed ? box->min[axis] += cut : box->max[axis] -= cut;
    }
    mesh.AddQuad(rect, uv, GetColor());
}

// A fan around the middle, with a spoke to the top, to each corner that the fill has passed, and to its end.
void Image::BuildRadialFill(Mesh& mesh, const Rect& rect, const Rect& uv) const
{
    const auto addVertex = [&](Vec2 offset) {
        const Vec2 place = (offset + 1.0f) / 2.0f;
        return mesh.AddVertex({{glm::mix(rect.min, rect.max, place), 0}, glm::mix(uv.min, uv.max, place), GetColor()});
    };
    // Sine before cosine makes 0 turns point up and lets the angle grow clockwise. Dividing by the
    // larger part pushes the point out to the edge of the square: 0.125 turns gives about (0.71,
    // 0.71) and so the corner (1, 1).
    const auto addSpoke = [&](float turns) {
        const float angle = (m_IsFillReversed ? -turns : turns) * 2 * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return addVertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const uint32_t middle = addVertex(Vec2(0));
    uint32_t last = addSpoke(0);
    // The corners lie at odd eighths of a turn. An amount of 0.5 makes three triangles, ending at
    // 0.125, 0.375 and 0.5, and stops there. An amount of 0 makes one without area.
    for (const float turns : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const uint32_t next = addSpoke(std::min(turns, m_FillAmount));
        mesh.AddTriangle(middle, std::exchange(last, next), next);
        if (turns >= m_FillAmount) {
            break;
        }
    }
}

// ---- RawImage

void RawImage::Load(const Fields& fields)
{
    Graphic::Load(fields);
    fields.Read("texture", m_Texture);
    fields.Read("cover", m_Covers);
    if (Vec4 uv(0, 0, 1, 1); fields.Read("uv", uv)) {
        m_Uv = {{uv.x, uv.y}, {uv.x + uv.z, uv.y + uv.w}};
    }
}

void RawImage::SetTexture(TexturePtr texture)
{
    textureRequests.Begin();
    m_Texture = std::move(texture);
    InvalidateMesh();
}

void RawImage::SetNativeSize()
{
    if (m_Texture) {
        // Only the shown part counts: half the width of a texture 256 wide gives 128.
        GiveSize(GetRect(), m_Texture->Size() * m_Uv.Size());
    }
}

void RawImage::BuildMesh(Mesh& mesh) const
{
    if (m_Texture) {
        const Rect rect = GetRect().LocalRect();
        // The crop is found in texture space. A square texture on a rectangle of 200 by 100 has
        // the shape 2 to 1, so it keeps its full width and the middle half of its height.
        mesh.AddQuad(rect, m_Covers ? FitInside(m_Uv, rect.Size() / m_Texture->Size()) : m_Uv, GetColor());
    }
}

} // namespace Vantor
