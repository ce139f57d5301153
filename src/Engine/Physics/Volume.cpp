#include "Engine/Physics/Volume.h"

namespace Vantor {
namespace {

// How far a box reaches from its centre along a direction.
float Reach(const Volume& box, Vec3 direction)
{
    return glm::dot(glm::abs(direction * box.axes), box.halfSize);
}

bool SphereTouches(const Volume& sphere, const Volume& other)
{
    const Vec3 local = (sphere.center - other.center) * other.axes;
    return glm::distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= sphere.radius + other.radius;
}

// Two boxes are apart exactly if the normal of a face, or of two edges, separates them.
bool BoxesTouch(const Volume& a, const Volume& b)
{
    const auto separates = [&](Vec3 direction) {
        constexpr float kSlack = 1e-5f; // the normal of parallel edges is only rounding noise
        return std::abs(glm::dot(b.center - a.center, direction)) > Reach(a, direction) + Reach(b, direction) + kSlack;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Bounds Volume::WorldBounds() const
{
    const Vec3 reach = Vec3(Reach(*this, kRight), Reach(*this, kUp), Reach(*this, kForward)) + radius;
    return {center - reach, center + reach};
}

bool Volume::Overlaps(const Volume& other) const
{
    if (IsSphere()) {
        return SphereTouches(*this, other);
    }
    return other.IsSphere() ? SphereTouches(other, *this) : BoxesTouch(*this, other);
}

} // namespace Vantor
