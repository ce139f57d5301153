/*
 * Steps a 64-bit state by a fixed constant and scrambles a copy into each raw number, from which
 * ranges and directions are made; the free functions share the application's generator, so each
 * draw shifts later ones.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Application.h"

namespace Vantor {

uint64_t RandomSource::Next()
{
    uint64_t z = m_State += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max)
{
    // Widened first, as the difference can overflow an int. Range(5, 2) has span -3 and offsets 0
    // to 2, so it gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max)
{
    constexpr uint64_t kSteps = (1 << 24) - 1; // what a float holds exactly
    return std::lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 RandomSource::OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere, so an even z does not crowd the poles.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

int Random::Range(int min, int max)
{
    return App().Generator().Range(min, max);
}

float Random::Range(float min, float max)
{
    return App().Generator().Range(min, max);
}

Vec3 Random::OnUnitSphere()
{
    return App().Generator().OnUnitSphere();
}

} // namespace Vantor
