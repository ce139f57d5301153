#pragma once

#include "Engine/Render/Renderer.h"

namespace Vantor {

// A band through points of the world. Its material's texture repeats along it, keeping its proportions.
class LineRenderer final : public Renderer {
public:
    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Bounds> DrawnBounds() const override;

    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points) { m_Points = std::move(points); }

    // In world units, whatever the node's scale.
    void SetWidth(float start, float end) { m_Widths = {start, end}; }

    // In repeats of the texture; it belongs to this line alone. A falling x moves the pattern toward the end.
    void SetTextureOffset(Vec2 offset) { m_TextureOffset = offset; }

private:
    std::vector<Vec3> m_Points;
    Vec2 m_Widths{0.1f};
    Vec2 m_TextureOffset{};
};

} // namespace Vantor
