#pragma once

#include "Engine/Core/Math.h"

namespace Vantor {

// A turned box or a sphere, in world space.
struct Volume {
    static Volume Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    bool IsSphere() const { return halfSize == Vec3(0); }
    Bounds WorldBounds() const;
    // Touching counts.
    bool Overlaps(const Volume& other) const;

    Vec3 center{};
    glm::mat3 axes{1};
    Vec3 halfSize{};  // of a box
    float radius = 0; // of a sphere
};

} // namespace Vantor
