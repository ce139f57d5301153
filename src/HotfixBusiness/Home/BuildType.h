#pragma once

namespace Vantor {

// The kinds of building, as the rows of Home_Build number them. Camp is the lumberyard, CreateCarpenter the bench.
enum class BuildType {
    Farmland = 3,
    CreateCarpenter = 4,
    Camp = 11,
    Mill = 13,
    TimberMill = 14,
    Refuge = 21,
    Furnace = 29
};

// Rows and messages hold the number.
constexpr int ToNumber(BuildType type)
{
    return static_cast<int>(type);
}

} // namespace Vantor
