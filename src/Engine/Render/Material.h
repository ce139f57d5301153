#pragma once

#include "Engine/Render/Texture.h"

namespace Vantor {

// A named way of drawing. No material means the default one.
struct Material final : Asset {
    static std::shared_ptr<const Material> Load(const std::string& path);

    std::string name; // the file's, without its extension
    Color color;      // multiplies what is drawn; of a text, only the letters' faces
    bool gray = false;
    bool additive = false;

    // For lines and trails, along which it repeats.
    TexturePtr texture;

    // For text, in the label's units. What the material has, it sets in place of the label's own.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{};
    Color shadowColor{0, 0, 0, 0};
};

using MaterialPtr = std::shared_ptr<const Material>;

} // namespace Vantor
