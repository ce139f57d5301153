/*
 * Builds the mesh of an image that fills along a straight line while its sliced borders keep their
 * size. Each axis is cut into three slices, the fill shortens the slices of one axis, and the grid
 * of both axes becomes up to nine quads. Other cases fall back to the mesh of the base image.
 */
#include "Main.Runtime/Widgets/UIImageSuper.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

#include <array>

namespace Vantor {
namespace {

constexpr int kStart = 0;
constexpr int kMiddle = 1;
constexpr int kEnd = 2;

// The three slices of a sprite along one axis, by their four edges.
struct Slices {
    Slices(const Sprite& sprite, const Rect& rect, RectAxis axis, float unitsPerPixel)
    {
        const auto sides = [&](const Vec4& pixels) { return Vec2(pixels[axis], pixels[axis + 2]) * unitsPerPixel; };
        const Vec2 padding = sides(sprite.padding);
        Vec2 border = sides(sprite.border);
        // Borders that together exceed the rect are shrunk to fit: 20 and 10 on a width of 20 are
        // scaled by 20/30. The size may be the divisor, so it must not be zero.
        border *= rect.Size()[axis] / std::max(border.x + border.y, rect.Size()[axis]);

        const float min = rect.min[axis];
        const float max = rect.max[axis];
        const Rect inner = sprite.InnerUv();
        position = {min + padding.x, min + border.x, max - border.y, max - padding.y};
        uv = {sprite.outerUv.min[axis], inner.min[axis], inner.max[axis], sprite.outerUv.max[axis]};
    }

    // Ends in the slice that the fill reaches. A border is cut there; the middle, which stretches anyway, is squeezed.
    void Fill(float amount)
    {
        // With edges at 0, 20, 80 and 100, an amount of 0.9 ends at 90, and the last border shows
        // half of its picture. An amount of 0.5 ends at 50 in the middle and leaves a count of 2.
        const float end = glm::mix(position.front(), position.back(), amount);
        const int last = end >= position[kEnd] ? kEnd : end >= position[kMiddle] ? kMiddle : kStart;
        const float length = position[last + 1] - position[last];
        // A slice without length is not cut, since that would divide by zero.
        if (last != kMiddle && length > 0) {
            uv[last + 1] = glm::mix(uv[last], uv[last + 1], (end - position[last]) / length);
        }
        position[last + 1] = end;
        count = last + 1;
    }

    std::array<float, 4> position;
    std::array<float, 4> uv;
    int count = 3;
};

} // namespace

VANTOR_CLASS(UIImageSuper);

void UIImageSuper::Load(const Fields& fields)
{
    Image::Load(fields);
    fields.Read("slicedClipMode", m_SlicedClipMode);
}

void UIImageSuper::BuildMesh(Mesh& mesh) const
{
    const SpritePtr& sprite = ShownSprite();
    const Rect rect = GetRect().LocalRect();
    const bool fillsStraight = Kind() == ImageKind::Filled && GetFillMethod() != FillMethod::Radial;
    const bool hasArea = rect.Width() > 0 && rect.Height() > 0;
    // This check must come before Slices is built, which reads the sprite and divides by the
    // rect's size.
    if (!m_SlicedClipMode || !fillsStraight || !hasArea || !sprite || sprite->border == Vec4(0)) {
        Image::BuildMesh(mesh);
        return;
    }

    Slices x(*sprite, rect, kHorizontal, UnitsPerPixel());
    Slices y(*sprite, rect, kVertical, UnitsPerPixel());
    (GetFillMethod() == FillMethod::Horizontal ? x : y).Fill(FillAmount());
    for (int i = 0; i < x.count; ++i) {
        for (int j = 0; j < y.count; ++j) {
            if (FillsCenter() || i != kMiddle || j != kMiddle) {
                mesh.AddQuad({{x.position[i], y.position[j]}, {x.position[i + 1], y.position[j + 1]}},
                             {{x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]}}, GetColor());
            }
        }
    }
}

} // namespace Vantor
