#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "Messages/game/HallHeroMessage.pb.h"

#include <map>

namespace Vantor {

class PacketNetBase;

using HeroInfo = talvenor::HeroInfo;
using HeroInfoPtr = std::shared_ptr<HeroInfo>;

// The player's heroes, their line-up and compendium. Its data changes when a reply arrives, not when a request leaves.
class PartnerModule final : public BaseModule {
public:
    void OnInit() override;

    // `level` is the number of levels to add, `pos` the screen point that the gains float from.
    void HeroUpLevelRequest(int id, int level, Vec2 pos);
    void HeroBreakthroughRequest(int id);
    void HeroUpStarRequest(int id);
    void HeroFragmentMergeRequest(int id);
    void HeroRecruitRequest(int round, int id, bool isAd, bool isMulti);
    // With `m_flag` the hero exchanges level and stage with the one that it replaces.
    void HeroBattleRequest(int pos, int id, bool m_flag, int scheme = 0);
    // `flag` asks for a rebirth; the hero leaves its place unless `scheme` is 0.
    void HeroUnBattleRequest(int pos, int id, bool flag, int scheme);
    void HeroCompendiumUpLevelRequest(int group);

    // Never null: a hero that is not owned gives an empty record, whose id is 0.
    HeroInfoPtr GetHeroIds(int id) const;
    bool IsGetHeroInfo(int id) const { return Find(id) != nullptr; }
    // Null past the end.
    HeroInfoPtr GetHeroInfo(int index) const;
    int GetHeroCount() const { return static_cast<int>(heroInfos.size()); }
    const std::vector<HeroInfoPtr>& GetHeroInfoList() const { return heroInfos; }
    // Its position in that list; for a hero that is not there, the answer before.
    int GetHeroInfoIndexIs(int id);
    // Records a hero as it starts out, unless it is owned.
    void AddNewHero(int id);

    // The hero in a place of the line-up, or 0.
    int DicGetHeroInfo(int index) const;
    bool IsInLineUp(int id) const;
    // The hero's place; 1 when it has none.
    int GetUnBattleIndex(int id) const;
    // The row of an owned hero's star.
    cfg::RowPtr<cfg::Hero_Star> GetHeroStarCfg(int heroId) const;
    int GetCompendiumLevel(int id) const;

    // Walking Hero_SortId. The position counts from 1; all give 0 for a hero that is not in it.
    int GetHeroSortIndexIs(int id) const;
    int GetHeroInfoIndexCount() const { return static_cast<int>(Hero_SortId.size()); }
    int GetLeftInfo(int id) const { return Neighbour(id, -1); }
    int GetRightInfo(int id) const { return Neighbour(id, 1); }

    // The text of a name's key, with " + 2" after it at stage 3.
    static std::string HeroBreakthroughData(std::string_view mName, int mBreakTh);
    // Stars are shown in rows of five, each row in place of the one before.
    static bool IsStarLit(int star, int index) { return star > 0 && (star % 5 == 0 || index < star % 5); }

    template <typename StarCells>
    static void SetUpStarCellBig(int star, const StarCells& cells)
    {
        int index = 0;
        for (const auto& cell : cells) {
            cell->SetPartnerStarShow(IsStarLit(star, index++), star);
        }
    }

    // Whether the hero can level up, break through, gain a star, or be merged from its shards.
    bool HeroUpLevelRedUpdate(int id) const;
    bool HeroUpgradeRedUpdate(int id) const;
    bool HeroUpStarRedUpdate(int id) const;
    bool HeroHeChengRedUpdate(int id) const;
    void HeroRedUpdate();

    // Rebuild listPartnerData: with all heroes, or with those who could replace one of the line-up.
    void SetHeroData();
    void ConfirmReplaceData();

    void HeroListRes(const talvenor::HeroListResponse& response);
    void HeroBattleRes(const talvenor::HeroBattleRequest& request);
    void HeroUnBattleRes(const talvenor::HeroUnBattleRequest& request, const PacketNetBase& packet);
    void HeroUpLevelRes(const talvenor::HeroUpLevelResponse& response, const talvenor::HeroUpLevelRequest& request,
                        const PacketNetBase& packet);
    void HeroUpStarRes(const talvenor::HeroUpStarRequest& request);
    void HeroBreakthroughRes(const talvenor::HeroBreakthroughRequest& request);
    void HeroFragmentMergeRes(const talvenor::HeroFragmentMergeRequest& request);
    void HeroRecruitRes() {}
    void HeroCompendiumUpLevelRes(const talvenor::HeroCompendiumUpLevelRequest& request);

    std::vector<HeroInfoPtr> heroInfos;
    std::map<int, int> dic_HeroInfo;   // the hero of each place, or 0
    std::map<int, int> CompendiumDict; // the level of each group
    int heroInfoId_Old = 0;            // the hero that the player has chosen to replace
    std::vector<PartnerData> listPartnerData;
    std::vector<int> Hero_SortId; // the owned heroes, in the order of the overview

private:
    HeroInfoPtr Find(int id) const;
    int Neighbour(int id, int step) const;
    int SetLineUpSlot(int scheme, int pos, int id);

    int HeroMax = 0;
};

} // namespace Vantor
