#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.

namespace Vantor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// A colour with straight alpha, each channel from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" in either case, or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// A rectangle along the axes. It holds its lower edges and not its upper ones.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// A box along the axes, edges included.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // The box around a rectangle in the X-Y plane of the space that the matrix places in the world.
    static Bounds Around(Vec2 min, Vec2 max, const Mat4& toWorld)
    {
        const Vec3 center = toWorld * Vec4((min + max) / 2.0f, 0, 1);
        const Vec3 extents =
            (glm::abs(Vec3(toWorld[0]) * (max.x - min.x)) + glm::abs(Vec3(toWorld[1]) * (max.y - min.y))) / 2.0f;
        return {center - extents, center + extents};
    }
};

// Cuts the fraction off. NaN gives 0, and what does not fit gives the nearest limit.
template <std::integral Int = int>
Int ToInt(double value)
{
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Integer division and remainder for divisors that come from data: a zero throws.
int64_t Divide(int64_t dividend, int64_t divisor);

// NaN gives 0.
inline float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// The blend is held between the two ends.
template <typename T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}
inline Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

// True for vectors closer than 1e-5.
bool Approximately(Vec3 a, Vec3 b);

namespace Detail {

template <typename Vector>
Vector SafeNormalize(Vector v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

} // namespace Detail

// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v)
{
    return Detail::SafeNormalize(v);
}
inline Vec3 Normalized(Vec3 v)
{
    return Detail::SafeNormalize(v);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// How much of a convex polygon, its corners in order either way round, lies inside the rectangle: a turned box over a
// text, where the box around the turned box would say more.
float AreaInside(std::span<const Vec2> polygon, const Rect& rect);

// The angle between two directions or rotations, from 0 to 180. The signed one is positive for a turn about `axis`.
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Turns about Z, then X, then Y. A positive X pitches down; a positive Y turns +Z toward +X.
Quat FromEuler(Vec3 degrees);
// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z onto `forward`. A zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// The normalised blend, held between the two ends.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
// Turns the direction and blends the length.
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t);

} // namespace Vantor
