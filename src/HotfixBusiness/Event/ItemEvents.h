#pragma once

#include "Framework/Event/GameEvent.h"
#include "HotfixBusiness/UI/Base/GoodsData.h"
#include "Messages/game/HallItemMessage.pb.h"

namespace Vantor {

// A reply has been applied to the inventory; it follows the records of the single counts.
struct ItemChangeEventArgs : GameEvent<ItemChangeEventArgs> {};

struct ItemCountChangeEventArgs : GameEvent<ItemCountChangeEventArgs> {
    int ItemId = 0;
    double OldCount = 0;
    double NewCount = 0;
};

// Rewards for the overlay to show as floating lines.
struct ItemFlyRewardListEventArgs : ClearedGameEvent<ItemFlyRewardListEventArgs> {
    std::vector<GoodsData> GoodsDataList;
};

// Experience has been received.
struct ItemHeroInfoExpEventArgs : GameEvent<ItemHeroInfoExpEventArgs> {
    int count = 0;
};

// What the furnace's chest gave.
struct FurnaceOpenChestEventArgs : GameEvent<FurnaceOpenChestEventArgs> {
    std::vector<ItemData> DataList;
};

} // namespace Vantor
