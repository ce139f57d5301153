#pragma once

// The families of the grades in the Quality table, whose rows are found by a grade and its family.
namespace Vantor::QualityFamily {

inline constexpr int kItem = 1;
inline constexpr int kHero = 2;
inline constexpr int kCannon = 3;

// Each family has the grades 1 to kGrades.
inline constexpr int kGrades = 10;

} // namespace Vantor::QualityFamily
