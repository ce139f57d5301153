#pragma once

#include <cstdint>
#include <vector>

class ItemData;

namespace talvenor {
class BattleMainReward;
}

namespace Vantor {

namespace cfg {
struct ItemNeed;
}

// An item with an amount, as an item cell shows it.
struct GoodsData {
    static GoodsData Convert(const talvenor::BattleMainReward& reward);
    static GoodsData Convert(const cfg::ItemNeed& need);
    static GoodsData Convert(const ItemData& item);
    // The item alone, without an amount.
    static GoodsData Convert(int itemId) { return {itemId, 0, false}; }

    // Takes any range of what Convert takes.
    template <typename Range>
    static std::vector<GoodsData> ConvertList(const Range& elements)
    {
        std::vector<GoodsData> goods;
        for (const auto& element : elements) {
            goods.push_back(Convert(element));
        }
        return goods;
    }

    bool operator==(const GoodsData&) const = default;

    int ItemId = 0;
    int64_t Count = 0;
    bool ShowCount = true;
};

} // namespace Vantor
