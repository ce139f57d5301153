#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Vantor {

// Sliced keeps a sprite's border unstretched, and is the same as Simple for a sprite without one.
VANTOR_ENUM(ImageKind, Simple, Sliced, Filled);

// A fill grows from the left, from the bottom, or clockwise from the top.
VANTOR_ENUM(FillMethod, Horizontal, Vertical, Radial);

// Shows a sprite. Without one it is a rectangle of its colour; but left white it shows nothing, so that it can wait for
// a sprite unseen. Template fields: sprite, kind (Sliced), keepAspect (false), nativeSize (false: true takes the
// sprite's size), borderScale (1), fillCenter (true); for kind Filled: fillAmount (1), fillMethod (Horizontal),
// fillReversed (false).
class Image : public Graphic, public ISizeSource {
public:
    void Load(const Fields& fields) override;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    const SpritePtr& ShownSprite() const { return m_Sprite; }
    // Gives the node the sprite's size, around one anchor point.
    void SetNativeSize();

    ImageKind Kind() const { return m_Kind; }
    bool FillsCenter() const { return m_FillsCenter; }
    // The canvas units that one pixel of the sprite's border covers.
    float UnitsPerPixel() const;

    float FillAmount() const { return m_FillAmount; }
    // Clamps to 0..1; NaN reads as 0.
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method, bool reversed = false);

    const Texture* MainTexture() const override;
    std::optional<float> PreferredSize(RectAxis axis) const override;

    RequestOrder spriteRequests;

protected:
    void BuildMesh(Mesh& mesh) const override;

private:
    Rect DrawnRect() const;
    void BuildStraightFill(Mesh& mesh, Rect rect, Rect uv) const;
    void BuildRadialFill(Mesh& mesh, const Rect& rect, const Rect& uv) const;

    SpritePtr m_Sprite;
    ImageKind m_Kind = ImageKind::Sliced;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
    bool m_IsFillReversed = false;
    bool m_FillsCenter = true;
    bool m_KeepsAspect = false;
};

// Shows a texture, or nothing without one. Template fields: texture, uv ("x,y,width,height"; all of it),
// cover (false: true crops the texture to the rectangle's shape instead of stretching it).
class RawImage final : public Graphic {
public:
    void Load(const Fields& fields) override;

    const TexturePtr& GetTexture() const { return m_Texture; }
    void SetTexture(TexturePtr texture);
    void SetNativeSize();

    const Texture* MainTexture() const override { return m_Texture.get(); }

    RequestOrder textureRequests;

private:
    void BuildMesh(Mesh& mesh) const override;

    TexturePtr m_Texture;
    Rect m_Uv{{0, 0}, {1, 1}};
    bool m_Covers = false;
};

} // namespace Vantor
