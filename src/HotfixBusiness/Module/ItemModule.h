#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Constant/Constant.h"
#include "Messages/game/HallCommandMessage.pb.h"
#include "Messages/game/HallItemMessage.pb.h"

#include <map>

namespace Vantor {

// The items that the code names.
namespace ItemIds {
constexpr int kDiamond = Constant::ItemId::DiamondId;
constexpr int kCoin = Constant::ItemId::Coin;
constexpr int kExperience = Constant::ItemId::Exp;
constexpr int kBreakthroughStone = Constant::ItemId::SteppingStone;
constexpr int kBread = Constant::ItemId::Magicbread; // what heroes level up with
constexpr int kWood = 20010;
constexpr int kPlank = 20011;
constexpr int kHourglass = Constant::ItemId::PowerUps; // shortens the furnace's upgrade
} // namespace ItemIds

using GMCommandType = talvenor::GMCommandType;

// The inventory. It hands every grant to the screen that its reason calls for, and records new heroes and cannons.
class ItemModule final : public BaseModule {
public:
    // The types of UpdateItemCount.
    static constexpr int kAdd = 1;
    static constexpr int kRemove = 2;
    // The `show` that records a hero or cannon without its card.
    static constexpr int kWithoutCard = 1;

    // Coins include those that the main battle has dropped and not yet reported.
    int64_t GetItemCount(int id) const;
    // The item's uid in the last full list.
    int GetItemIds(int id) const;
    // As the server has them.
    const std::map<int, int64_t>& Counts() const { return m_ItemInfoMap; }
    void UpdateItemCount(int type, const ItemData& newItem);

    // Opens a new hero's card and records the hero.
    void MapRwaItemCompanionFullCard(int id, int show);
    // Opens a cannon's card and records `count` copies; `have` says that the cannon is owned already.
    void MapRwaItemSideCannon(int id, int64_t count, int show, bool have);
    // The side cannons' list has come: it holds the copies of every box opened so far.
    void OnCannonListReplaced();
    // A record of the cannon has come, with the copies of the boxes opened so far. Tells whether the reveal had some
    // still to record.
    bool OnCannonListed(int id);
    // Whether the card opened last has closed.
    bool ShowNewHeroForm() const { return NewHeroFlag; }

    void GMCommandReqAdd(GMCommandType type, int itemId, int num);

    void ItemListRes(const ItemListResponse& response);
    void AddItemRes(const AddItemResponse& response);
    void RemoveItemRes(const RemoveItemResponse& response);
    void GMCommandResponse() {}

    // The heroes that the running reveal of a supply box has shown.
    std::vector<int> HeroGoodsItemID;
    // Set by a hero's or cannon's card as it closes.
    bool NewHeroFlag = false;

private:
    using Items = google::protobuf::RepeatedPtrField<ItemData>;

    void DispatchGrant(const AddItemResponse& grant);
    void RevealBox(const Items& drawn);
    void AddRecruitHero(const Items& drawn);
    void RecordCards(const Items& drawn);
    Task<> ShowSignHeroList(std::vector<int> HeroSignLists, Task<> earlier);

    std::map<int, int64_t> m_ItemInfoMap;
    std::map<int, int> m_itemInfoUID;
    bool MapRawItemShow = false; // the grant's own screen deals with its cards
    // Copies of cannons from boxes that the reveal has not recorded yet, and those of them that a list has counted.
    std::map<int, int64_t> m_UnrecordedCopies;
    std::map<int, int64_t> m_ListedCopies;
    Task<> m_SignCards;
};

} // namespace Vantor
