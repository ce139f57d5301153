#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"

#include <span>

namespace Vantor {

// One station of a band that runs through the world.
struct RibbonPoint {
    Vec3 position{};
    float width = 0;
    float u = 0; // along the texture
    Color color;
};

// The band through the points, turned to a viewer who looks along `viewDirection`. It spans `uv` from edge to edge.
Mesh BuildRibbon(std::span<const RibbonPoint> points, Vec3 viewDirection, const Rect& uv = {{0, 0}, {1, 1}});
// The same band in place of what the mesh held, keeping its memory.
void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, Vec3 viewDirection, const Rect& uv);

// White that fades toward the edges, for bands without a picture.
const Texture* SoftRibbonTexture();

} // namespace Vantor
