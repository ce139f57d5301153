#pragma once

// The families of the grades in the Quality table, whose rows are found by a grade and its family.
namespace Vantor::QualityFamily {

inline constexpr int kItem = 1;
inline constexpr int kHero = 2;
inline constexpr int kCannon = 3;

} // namespace Vantor::QualityFamily
