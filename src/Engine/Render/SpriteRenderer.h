#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Vantor {

// Shows a sprite in its node's X-Y plane, with the sprite's pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    void Load(const Fields& fields) override;
    void Draw(DrawList& list) override;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite)
    {
        spriteRequests.Begin();
        m_Sprite = std::move(sprite);
    }

    void SetFlipX(bool flip) { m_FlipX = flip; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

    // In local units: the sprite's own until one is set, to which the sprite is then stretched inside its border.
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_Size = size; }

    Bounds WorldBounds() const;
    std::optional<Bounds> DrawnBounds() const override { return m_Sprite ? WorldBounds() : Nothing(); }

    RequestOrder spriteRequests;

private:
    Rect LocalRect() const;
    Mat4 FlippedToWorld() const;

    SpritePtr m_Sprite;
    std::optional<Vec2> m_Size;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace Vantor
