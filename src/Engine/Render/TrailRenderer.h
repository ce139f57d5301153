#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

#include <deque>

namespace Vantor {

// A fading band along the way that its node has come. Being disabled clears it.
class TrailRenderer final : public Renderer {
public:
    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Bounds> DrawnBounds() const override;

    bool IsEmitting() const { return m_IsEmitting; }
    void SetEmitting(bool emitting) { m_IsEmitting = emitting; }
    void Clear() { m_Marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    std::deque<Mark> m_Marks; // the newest first
    float m_Life = 0.3f;
    float m_Width = 0.2f; // scaled with the node
    // From the head to the tail.
    std::vector<float> m_Sizes{1, 0};
    std::vector<Color> m_Colors{Color{}, Color{}.WithAlpha(0)};
    SpritePtr m_Sprite; // its left end lies at the head
    bool m_IsAdditive = false;
    bool m_IsEmitting = true;
};

} // namespace Vantor
