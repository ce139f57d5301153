#pragma once

#include "Engine/Render/Texture.h"

#include <map>

namespace Vantor {

// A named rectangle of a texture. Sides come in the order left, bottom, right, top.
struct Sprite final : Asset {
    static constexpr float kDefaultPixelsPerUnit = 100;

    // ".../UISprites/X/name.png" is that entry of the atlas ".../AtlasCollection/X.asset".
    // Any other path names a picture of its own.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    static std::shared_ptr<const Sprite> Whole(TexturePtr texture);

    // In world units.
    Vec2 Size() const { return pixelSize / pixelsPerUnit; }
    // In world units, around the pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    // In canvas units.
    Vec2 NativeSize() const { return Size() * kDefaultPixelsPerUnit; }
    // The texture coordinates of what lies inside the border.
    Rect InnerUv() const;

    bool IsReady() const override { return !texture || texture->IsReady(); }

    std::string name; // the file's, without its extension
    TexturePtr texture;
    Rect outerUv{{0, 0}, {1, 1}};
    Vec2 pixelSize{};
    Vec4 border{};  // pixels that a sliced drawing does not stretch
    Vec4 padding{}; // clear pixels that were trimmed away; our atlases trim none
    Vec2 pivot{0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A collection of sprites that share a few textures.
struct Atlas final : Asset {
    static std::shared_ptr<const Atlas> Load(const std::string& path);

    // By the sprite's full asset path; null when there is none.
    SpritePtr Find(std::string_view path) const;

    bool IsReady() const override;

    std::string name;
    std::map<std::string, SpritePtr, std::less<>> sprites;
    std::vector<TexturePtr> pages;
};

} // namespace Vantor
