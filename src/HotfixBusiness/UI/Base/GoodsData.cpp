/*
 * Builds goods from a battle reward, a table's need or an item message by taking its id and
 * amount, with ShowCount left at true.
 */
#include "HotfixBusiness/UI/Base/GoodsData.h"

#include "HotfixCommon/Config/Tables.h"
#include "Messages/game/BattleMainMessage.pb.h"
#include "Messages/game/HallItemMessage.pb.h"

namespace Vantor {

GoodsData GoodsData::Convert(const talvenor::BattleMainReward& reward)
{
    return {reward.itemid(), reward.num()};
}

GoodsData GoodsData::Convert(const cfg::ItemNeed& need)
{
    return {need.ItemId, need.Num};
}

GoodsData GoodsData::Convert(const ItemData& item)
{
    return {item.id(), item.num()};
}

} // namespace Vantor
