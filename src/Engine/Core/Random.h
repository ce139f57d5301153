#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Vantor {

// A seeded generator that gives the same numbers on every machine (SplitMix64).
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : m_State(seed) {}

    // From [min, max); `min` when the range is empty. A reversed range gives (max, min].
    int Range(int min, int max);
    // From [min, max].
    float Range(float min, float max);
    Vec3 OnUnitSphere();

private:
    uint64_t Next();

    uint64_t m_State;
};

// The running application's generator, which decides what happens in the game. Effects that are only seen keep a
// RandomSource of their own, so that a run is the same whether it is drawn or not.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);
Vec3 OnUnitSphere();

} // namespace Random
} // namespace Vantor
