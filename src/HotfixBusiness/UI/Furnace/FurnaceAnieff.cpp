/*
 * Spreads the coins and experience that FurnaceModule holds over the rising rows. The rows are
 * gathered once at creation, and Init then only fills in their texts.
 */
#include "HotfixBusiness/UI/Furnace/FurnaceAnieff.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"

#include <cmath>

namespace Vantor {

VANTOR_CLASS(FurnaceReward);
VANTOR_CLASS(FurnaceAnieff);

void FurnaceReward::Init(double num)
{
    m_TxtM_Count->SetText("+" + ToText(static_cast<int64_t>(std::ceil(num))));
}

void FurnaceAnieff::OnCreate()
{
    rewards = GetNode().GetAllInChildren<FurnaceReward>(Search::IncludeInactive);
}

void FurnaceAnieff::Init()
{
    const FurnaceModule& furnace = GetModule<FurnaceModule>();
    // Held as an int, so 100 coins give each row 16.
    const int coins = furnace.getMoney / kCoinRows;
    const int experience = furnace.getExp / kCoinRows;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        rewards[i]->Init(i < kCoinRows ? coins : experience);
    }
}

} // namespace Vantor
