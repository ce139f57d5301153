#pragma once

#include "HotfixBusiness/Module/FurnaceModule.h"

#include <array>
#include <string_view>

namespace Vantor {

// What the player keeps of the furnace's output, as the automatic furnace's form stores it for each account.
struct FurnaceRules {
    static constexpr int kNoAttribute = 0;

    int minQuality = 1;
    bool pairOneOn = false;
    bool pairTwoOn = false;
    // Pair one is 0 and 1, pair two 2 and 3. kNoAttribute is met by any line.
    std::array<int, 4> attributes{};

    // The rules that this account keeps on this device. An attribute without a row counts as none.
    static FurnaceRules Stored();

    // Of at least the quality, and with the attributes of a pair that is on; with both pairs off, by quality alone.
    bool Keeps(const EquipInfo& piece) const;

private:
    bool Meets(const EquipInfo& piece, int first, int second) const;
};

// The automatic furnace's settings, stored as numbers under the account's id followed by their name.
namespace FurnacePrefs {

inline constexpr std::string_view kQuality = "Quality";
inline constexpr std::string_view kNum = "Num";
inline constexpr std::string_view kIsOn1 = "IsOn1";
inline constexpr std::string_view kIsOn2 = "IsOn2";
// "Attri1" to "Attri4", by condition from 0.
std::string AttriName(int condition);

int Get(std::string_view name);
void Set(std::string_view name, int value);

} // namespace FurnacePrefs
} // namespace Vantor
