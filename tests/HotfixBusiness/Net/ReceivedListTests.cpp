/*
 * Feeds the item, partner and furnace modules lists in which one key comes twice, and checks that
 * each keeps a single entry with the later values.
 */
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

using ReceivedListTest = GameEntryTest;

// A list from the server that names one thing twice holds it once, as it was named last.
TEST_F(ReceivedListTest, TheLaterEntryOfARepeatedKeyWins)
{
    ItemListResponse items;
    // 9 is expected, so the later count replaces the first; keeping the first would give 5 and
    // adding them up 14.
    for (const int count : {5, 9}) {
        ItemData& item = *items.add_mapitem();
        item.set_id(10002);
        item.set_num(count);
    }
    GetModule<ItemModule>().ItemListRes(items);
    EXPECT_EQ(GetModule<ItemModule>().GetItemCount(10002), 9);

    talvenor::HeroListResponse heroes;
    for (const int level : {3, 7}) {
        HeroInfo& hero = *heroes.add_maphero();
        hero.set_id(1001);
        hero.set_level(level);
        hero.set_breakthrough(1);
    }
    PartnerModule& partners = GetModule<PartnerModule>();
    partners.HeroListRes(heroes);
    // Has to stop the test on failure, as front() on an empty list is undefined.
    ASSERT_EQ(partners.GetHeroInfoList().size(), 1u);
    EXPECT_EQ(partners.GetHeroInfoList().front()->level(), 7);

    // Worn by scheme 2 first, then waiting to be worn.
    EquipListResponse pieces;
    for (const int scheme : {2, 0}) {
        EquipInfo& piece = *pieces.add_mapequip();
        piece.set_uid(40);
        piece.set_schemeid(scheme);
    }
    FurnaceModule& furnace = GetModule<FurnaceModule>();
    furnace.EquipListRes(pieces);
    ASSERT_EQ(furnace.equipInfoList.size(), 1u);
    // The list and the map have to agree on the piece, so replacing it in one of them alone would
    // fail here.
    EXPECT_EQ(furnace.equipInfoList.front(), furnace.mapEquipInfo.at(40));
    // The first entry put the piece on scheme 2, so the later one has to take it off there again.
    EXPECT_TRUE(furnace.dic_equipSchemeInfo[2].empty());
}

} // namespace
} // namespace Vantor
