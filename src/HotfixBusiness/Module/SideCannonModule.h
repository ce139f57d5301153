#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Config/Tables.h"
#include "Messages/game/SideCannonMessage.pb.h"

#include <map>
#include <optional>

namespace Vantor {

class PacketNetBase;

using SideCannonPtr = std::shared_ptr<SideCannon>;

// An entry of the list of all side cannons.
struct SideCannonItemDatas {
    int SideCannonId = 0;
    cfg::RowPtr<cfg::Side_Cannon> SideCannonCfg{};
    bool IsUnlock = false; // owned
    bool IsBattle = false;
    int SideLevel = 0;
    bool IsUpgradable = false;
};

// The player's side cannons, their slots and compendium.
class SideCannonModule final : public BaseModule {
public:
    void OnInit() override;

    // 0 raises every cannon that can be.
    void SideCannonUpLevelRequest(int id);
    void SideCannonMergeRequest(int id, int num);
    // `index` is the scheme. Without a pair the server fills the slots.
    void SideCannonBattleRequest(int index, const std::optional<SideCannonSlot>& list);
    void SideCannonBattleRequest(int index, int cannonId, int slotId);
    void SideCannonUnBattleRequest(int id, int index, int slotId);
    void SideCannonCompendiumUpLevelRequest(int group);

    // Never null: a cannon that is not owned gives an empty record, whose id is 0.
    SideCannonPtr GetSideCannonIds(int id) const;
    // 0 for an empty slot. Throws for one that does not exist.
    int GetSlotCannon(int slot) const { return m_sideCannonDict.at(slot); }
    // The slot that holds the cannon, or 0.
    int GetCannonSlot(int id) const;
    int GetCompendiumLevel(int group) const;
    // Whether it has the copies for its next level.
    bool SideCannonOneRedUpdate(int id) const;
    // What owning all of them adds, as "12.5%".
    std::string GetSideCannonDictAttribute() const;
    // The lists are in descending order of it.
    static int SortValue(const SideCannonItemDatas& row);

    // Puts a cannon, or 0, into a slot and tells the battle.
    void UpdateSideCannon(int slotId, int cannonId);
    // Rebuilds the lists and the badge.
    void SideCannonRedUpdate();

    void SideCannonRes(const SideCannonResponse& response);
    void SideCannonBattleRes(const SideCannonBattleResponse& response, const ::SideCannonBattleRequest& request);
    void SideCannonUnBattleRes(const PacketNetBase& packet);
    void SideCannonUpLevelRes(const SideCannonUpLevelResponse& response);
    void SideCannonMergeRes(const ::SideCannonMergeRequest& request);
    void SideCannonCompendiumUpLevelRes(const ::SideCannonCompendiumUpLevelRequest& request);

    std::map<int, int> m_sideCannonDict; // the cannon of each slot, or 0
    std::map<int, SideCannonPtr> dic_SideCannon;
    std::map<int, int> CompendiumDict; // the level of each group
    std::vector<SideCannonItemDatas> list_SideCannonItemDatas;
    std::vector<SideCannonItemDatas> sideCannonTypeOnes;
    std::vector<SideCannonItemDatas> sideCannonTypeTwos;

private:
    void UpdateSchemeSlot(int scheme, int slotId, int cannonId);
    void SideCannonBattleVal();
    void SideCannonSortVal();
};

} // namespace Vantor
