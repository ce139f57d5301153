/*
 * Carries out the engine's arithmetic on colours, whole numbers, vectors and rotations. Angles are
 * taken and returned in degrees, with radians used only inside. The Angle functions give unsigned
 * results from 0 to 180; SignedAngle, RotateTowards and the slerp of vectors build on them. Inputs
 * without a direction, such as a zero vector, get a defined result of their own, so that no
 * division by zero spreads through later calculations.
 */
#include "Engine/Core/Math.h"

#include "Engine/Core/Error.h"

#include <charconv>
#include <map>
#include <vector>

namespace Vantor {
namespace {

constexpr float kEpsilon = 1e-5f;

template <typename Vector>
Vector StepTowards(Vector from, Vector to, float maxStep)
{
    const float distance = glm::length(to - from);
    // From 0 to 10 with a step of 3 this gives 0 + 10 * (3 / 10) = 3. A negative step leads away
    // from the target; the test for zero then prevents a division by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

// Some unit vector at right angles to a unit vector.
Vec3 Perpendicular(Vec3 v)
{
    // The cross product shrinks to nothing when its vectors are parallel, so kForward replaces kUp
    // for a vector that points nearly straight up or down.
    return glm::normalize(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

void CheckDivision(int64_t dividend, int64_t divisor)
{
    // The lowest int64_t has no positive counterpart, so dividing it by -1 overflows, which is as
    // undefined in C++ as dividing by zero.
    if (divisor == 0 || (divisor == -1 && dividend == std::numeric_limits<int64_t>::min())) {
        throw InvalidArgumentError(divisor == 0 ? "Division by zero" : "The quotient is too large");
    }
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    static const std::map<std::string_view, std::string_view> kNames = {
        {"black", "#000"}, {"blue", "#00f"},  {"green", "#008000"}, {"grey", "#808080"},
        {"red", "#f00"},   {"white", "#fff"}, {"yellow", "#ff0"},
    };
    if (const auto named = kNames.find(text); named != kNames.end()) {
        text = named->second;
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Up to four digits mean one for each channel, more mean two: "#0f8" and "#00ff88" are the
    // same colour. Five or seven digits fail the check that follows.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) {
        return std::nullopt;
    }
    // The last channel stays at 1 when the text gives only three.
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hexadecimal digit, and then ends short
        // of the channel's last one.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // Dividing a single digit by 15 makes it equal to the doubled one: 8 / 15 is the same as
        // 136 / 255 for "88".
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

int RoundToInt(double value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

int64_t Divide(int64_t dividend, int64_t divisor)
{
    CheckDivision(dividend, divisor);
    // Rounds towards zero: -7 divided by 2 gives -3.
    return dividend / divisor;
}

float DeltaAngle(float from, float to)
{
    // Takes away the nearest multiple of 360, which leaves the shorter way round: from 350 to 10
    // the difference of -340 becomes 20.
    return std::remainder(to - from, 360.0f);
}

bool Approximately(Vec3 a, Vec3 b)
{
    return glm::length(a - b) < kEpsilon;
}

float AreaInside(std::span<const Vec2> polygon, const Rect& rect)
{
    // The polygon is cut by each edge of the rectangle in turn; what remains lies inside it.
    std::vector<Vec2> kept(polygon.begin(), polygon.end());
    // Keeps what lies at or above `edge` on the axis if `side` is 1, and at or below it if `side`
    // is -1. The distances da and db are negative outside.
    const auto cut = [&kept](int axis, float edge, float side) {
        std::vector<Vec2> inside;
        for (size_t i = 0; i < kept.size(); ++i) {
            const Vec2 a = kept[i];
            const Vec2 b = kept[(i + 1) % kept.size()];
            const float da = (a[axis] - edge) * side;
            const float db = (b[axis] - edge) * side;
            if (da >= 0) {
                inside.push_back(a);
            }
            if ((da >= 0) != (db >= 0)) {
                // The side from a to b crosses the edge here. With da = 3 and db = -1 the crossing
                // lies 3 / 4 of the way along. One distance is negative and the other is not, so
                // the divisor cannot be zero.
                inside.push_back(a + (b - a) * (da / (da - db)));
            }
        }
        kept = std::move(inside);
    };
    cut(0, rect.min.x, 1);
    cut(0, rect.max.x, -1);
    cut(1, rect.min.y, 1);
    cut(1, rect.max.y, -1);
    float twice = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        const Vec2 a = kept[i];
        const Vec2 b = kept[(i + 1) % kept.size()];
        // The cross products add up to twice the area, with a sign that depends on the direction
        // in which the corners run; hence the absolute value. If nothing was kept, the sum stays
        // 0.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

float Angle(Vec3 from, Vec3 to)
{
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both values grow with the lengths of the vectors, so these need not be unit vectors. Unlike
    // an arc cosine, this stays accurate near 0 and 180 degrees. A zero vector gives 0.
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float Angle(Quat from, Quat to)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation. The absolute value of w picks the
    // shorter turn, so the result does not exceed 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // The sign is negative when the cross product points against the axis. Parallel vectors have
    // none to compare and keep the unsigned angle.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y. ToEuler takes the angles apart in this
    // same order, so the two must change together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is where the rotation takes the z axis. Its horizontal length is never
    // negative, which keeps the pitch between -90 and 90 before the wrap below.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    if (constexpr float kStraightUpOrDown = 1e-4f; level < kStraightUpOrDown) {
        // Yaw and roll turn about the same axis here; call it all yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
        radians.z = 0;
    }
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise below zero would otherwise read as a full turn.
        constexpr float kNoise = 1e-4f;
        // So -90 reads as 270, while -0.00005 reads as 0.
        degrees[axis] = degrees[axis] < -kNoise ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalized(axis);
    return axis == Vec3(0) ? glm::identity<Quat>() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0)) {
        return glm::identity<Quat>();
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) {
        // Forward is parallel to `up`, or `up` is zero, so any direction at right angles to
        // forward has to serve as right.
        right = Perpendicular(forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // A turn of 90 degrees with a limit of 30 goes a third of the way. Equal rotations return
    // early, as the angle is a divisor.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    t = Clamp01(t);
    // Negating one side when the dot product is negative keeps the rotation but makes the blend
    // take the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat SlerpUnclamped(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == Vec3(0) || end == Vec3(0)) {
        // A zero vector has no direction to turn, so the blend runs in a straight line.
        return from + (to - from) * t;
    }
    Vec3 axis = Normalized(glm::cross(start, end));
    if (axis == Vec3(0)) {
        // The directions are equal or opposite. For opposite ones every perpendicular axis is as
        // good as another; for equal ones the angle is about 0 and the axis hardly matters.
        axis = Perpendicular(start);
    }
    // Direction and length are blended apart: halfway between lengths 2 and 4 that stand 90
    // degrees apart lies a vector of length 3 at 45 degrees.
    return AngleAxis(Angle(start, end) * t, axis) * start * std::lerp(glm::length(from), glm::length(to), t);
}

} // namespace Vantor
