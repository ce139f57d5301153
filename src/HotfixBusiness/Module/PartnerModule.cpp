/*
 * Keeps the player's heroes and line-up in step with the server and derives the lists and badges
 * of the partner screens from them. The Request methods only fill and send a message; the Res
 * methods defined here apply the reply to heroInfos, dic_HeroInfo or CompendiumDict and announce
 * it by event. Many replies are applied from the request that comes back with them, so a request
 * must carry all that its handler needs. SetHeroData builds the sorted lists from heroes and
 * line-up, and HeroRedUpdate recounts the badges on events. The line-up is shared with
 * SchemeModule, whose indexes decide which view a reply changes.
 */
#include "HotfixBusiness/Module/PartnerModule.h"

#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"

namespace Vantor {
namespace {

using namespace ModuleTools;

template <typename Request>
void SendForHero(MID code, int id)
{
    Request request;
    request.set_id(id);
    Send(code, request);
}

// The line-up shown is that of the scheme in use. The scheme last queried differs from it for as long as the return of
// the scheme forms to the scheme in use is unanswered, and a hero placed meanwhile would land in the other scheme.
int SchemeInUse()
{
    SchemeModule& schemes = GetModule<SchemeModule>();
    if (schemes.tempSava_SchemeIndex != 0) {
        return schemes.tempSava_SchemeIndex;
    }
    // A reference, so that the saved index is also stored in SchemeModule when its field is still
    // 0; SetLineUpSlot compares with that same field.
    int& index = schemes.temp_SchemeIndex;
    if (index == 0) {
        index = SchemeModule::SavedSchemeIndex();
    }
    return index;
}

// Whether the player holds as many of an item as the first entry of a cost asks for.
bool CanPay(const std::vector<cfg::ItemNeed>& cost, int itemId)
{
    // An empty cost counts as not payable, so a row without a price never lights a badge. Holding
    // exactly the number asked for is enough.
    return !cost.empty() && GetModule<ItemModule>().GetItemCount(itemId) >= cost.front().Num;
}

// Star 0 is the hero itself.
bool HasShardsFor(int heroId, int star)
{
    const auto hero = GameEntry::Tables().TbHero().GetOrDefault(heroId);
    // A star's row holds the price of reaching that star: a hero at star 2 is checked against the
    // row of star 3. Past the last star there is no row, and the answer is false.
    const auto row = GameEntry::Tables().TbHero_Star().Get(heroId, star);
    return hero && row && CanPay(row->UpStarCost, hero->FragmentId);
}

// None for a hero that cannot be merged from shards.
std::optional<PartnerData> RowOfMissingHero(const cfg::Hero& hero)
{
    const auto shard = GameEntry::Tables().TbItem().GetOrDefault(hero.FragmentId);
    // The shard item's Param is the hero id under which the star table is searched, and the row of
    // star 0 gives the price of merging. A Param of 0 or less means that the item makes no hero.
    const auto merge = shard && shard->Param > 0 ? GameEntry::Tables().TbHero_Star().Get(shard->Param, 0) : nullptr;
    if (!merge || merge->UpStarCost.empty()) {
        return {};
    }
    return PartnerData{.HeroId = hero.ID,
                       .HeroCfg = &hero,
                       .IsHeCheng = CanPay(merge->UpStarCost, hero.FragmentId),
                       .IsSplinter = GetModule<ItemModule>().GetItemCount(hero.FragmentId) == 0};
}

// Those that can be merged, those that are owned, the rest; within each the best first.
void SortRows(std::vector<PartnerData>& rows)
{
    // The flags count as 0 or 1, so the largest one that is set decides first, then quality plus
    // id. With quality 4 and id 101, a row with only IsOwner scores 10,105 and one with only
    // IsHeCheng 100,105. Rows of equal score keep the order in which they were added.
    std::ranges::stable_sort(rows, std::greater(), [](const PartnerData& row) {
        return 100'000 * row.IsHeCheng + 50'000 * row.IsUpgradeStart + 10'000 * row.IsOwner + row.HeroCfg->Quality +
               row.HeroCfg->ID;
    });
}

void ShowGains(int heroId, int oldLevel, int newLevel, Vec2 flyPos)
{
    const auto before = GameEntry::Tables().TbHero_Level().Get(heroId, oldLevel);
    const auto after = GameEntry::Tables().TbHero_Level().Get(heroId, newLevel);
    // Without a row for both levels there is nothing to compare, and no event is fired. Rows that
    // exist must have at least three attributes, as at() throws otherwise.
    if (!before || !after) {
        return;
    }
    const auto gain = [&](size_t index, std::string_view name) {
        const double difference = after->Attri.at(index).AttributeVal - before->Attri.at(index).AttributeVal;
        return Localize(name) + " + " + UIHelper::ToUnitString(difference, false);
    };
    Fire<FlyHeroUpLevelSuccessEventArgs>(HeroFlyRewardData{gain(0, "AttributeName10001"), gain(1, "AttributeName10002"),
                                                           gain(2, "AttributeName10003"), flyPos});
}

// Stars stay with their heroes.
void ExchangeTraining(HeroInfo& one, HeroInfo& other)
{
    // The copy is needed because the next two lines overwrite the first hero's values. Level 40 at
    // stage 3 against level 1 at stage 1 ends up the other way round.
    const HeroInfo before = one;
    one.set_level(other.level());
    one.set_breakthrough(other.breakthrough());
    other.set_level(before.level());
    other.set_breakthrough(before.breakthrough());
}

} // namespace

void PartnerModule::OnInit()
{
    // Which heroes can level up or break through depends on the line-up and the player's level as well.
    GameEntry::Event().Subscribe<ItemChangeEventArgs, HeroBattleRefreshSuccessEventArgs, PlayerUpLevelSuccessEventArgs>(
        this, &PartnerModule::HeroRedUpdate);
}

// ---- The heroes owned

void PartnerModule::HeroListRes(const talvenor::HeroListResponse& response)
{
    // Compares by value, since the records are updated in place and the pointers would look
    // unchanged. A different order of the heroes counts as a change too.
    const auto contents = [this] {
        std::vector<std::string> records;
        for (const HeroInfoPtr& hero : heroInfos) {
            records.push_back(hero->SerializeAsString());
        }
        return records;
    };
    const std::vector<std::string> heroesBefore = contents();
    const std::map<int, int> lineUpBefore = dic_HeroInfo;

    // The records of heroes still owned stay the same objects, so that a screen holding one shows the new values.
    std::vector<HeroInfoPtr> previous = std::exchange(heroInfos, {});
    // heroInfos is empty at this point, so Find sees only heroes already read from this reply.
    // Heroes that the reply leaves out go away with `previous`.
    for (const HeroInfo& hero : response.maphero()) {
        // A hero that the list names twice is kept once, as it was named last.
        if (const HeroInfoPtr held = Find(hero.id())) {
            *held = hero;
        } else if (const auto kept = std::ranges::find(previous, hero.id(), &HeroInfo::id); kept != previous.end()) {
            **kept = hero;
            heroInfos.push_back(*kept);
        } else {
            heroInfos.push_back(std::make_shared<HeroInfo>(hero));
        }
    }
    CompendiumDict = LevelsByGroup(response.mapcompendium());

    dic_HeroInfo = SchemeModule::HeroSlots(GetModule<FurnaceModule>().GetSavedScheme());
    // insert leaves existing keys alone: a place that the scheme view already has keeps its hero,
    // and only missing places are filled.
    GetModule<SchemeModule>().dic_HeroUseDict.insert(dic_HeroInfo.begin(), dic_HeroInfo.end());
    // Must follow the updates of heroInfos and dic_HeroInfo, from which the rows take IsOwner and
    // IsBattle.
    SetHeroData();

    // The battle, the badges and the open partner screens follow the line-up and heroes the server sent.
    if (dic_HeroInfo != lineUpBefore || contents() != heroesBefore) {
        // All zeros, because no single place or hero stands for this change. A reply that equals
        // what is already held fires nothing.
        Fire<HeroBattleRefreshSuccessEventArgs>(0, 0, 0);
    }
}

void PartnerModule::AddNewHero(int id)
{
    if (!Find(id)) {
        // Touches only heroInfos; listPartnerData and Hero_SortId show the hero after the next
        // SetHeroData.
        HeroInfo& hero = *heroInfos.emplace_back(std::make_shared<HeroInfo>());
        hero.set_id(id);
        hero.set_level(1);
        hero.set_breakthrough(1);
    }
}

HeroInfoPtr PartnerModule::Find(int id) const
{
    const auto found = std::ranges::find(heroInfos, id, &HeroInfo::id);
    return found == heroInfos.end() ? nullptr : *found;
}

HeroInfoPtr PartnerModule::GetHeroIds(int id) const
{
    const HeroInfoPtr hero = Find(id);
    // The empty record is a new object on each call and is not in heroInfos, so a reply handler
    // that writes to it leaves the player's data as it was.
    return hero ? hero : std::make_shared<HeroInfo>();
}

HeroInfoPtr PartnerModule::GetHeroInfo(int index) const
{
    return index >= 0 && index < GetHeroCount() ? heroInfos[index] : nullptr;
}

int PartnerModule::GetHeroInfoIndexIs(int id)
{
    // HeroMax changes only on a hit. The third hero gives 2, and an id that is not owned gives 2
    // again after that, or 0 if nothing was ever found.
    if (const auto found = std::ranges::find(heroInfos, id, &HeroInfo::id); found != heroInfos.end()) {
        HeroMax = static_cast<int>(found - heroInfos.begin());
    }
    return HeroMax;
}

cfg::RowPtr<cfg::Hero_Star> PartnerModule::GetHeroStarCfg(int heroId) const
{
    const HeroInfoPtr hero = GetHeroIds(heroId);
    return GameEntry::Tables().TbHero_Star().Get(hero->id(), hero->star());
}

int PartnerModule::GetCompendiumLevel(int id) const
{
    return ValueOrEmpty(CompendiumDict, id);
}

std::string PartnerModule::HeroBreakthroughData(std::string_view mName, int mBreakTh)
{
    return mBreakTh >= 2 ? Format("{0} + {1}", Localize(mName), mBreakTh - 1) : Localize(mName);
}

// ---- The lists

void PartnerModule::SetHeroData()
{
    listPartnerData.clear();
    for (const cfg::Hero& hero : GameEntry::Tables().TbHero().DataList()) {
        if (Find(hero.ID)) {
            listPartnerData.push_back(
                {.HeroId = hero.ID, .HeroCfg = &hero, .IsBattle = IsInLineUp(hero.ID), .IsOwner = true});
        } else if (const auto row = RowOfMissingHero(hero)) {
            listPartnerData.push_back(*row);
        }
    }
    SortRows(listPartnerData);

    // Taken after the sort, so that stepping left and right follows the order on screen.
    // ConfirmReplaceData leaves this list alone.
    Hero_SortId.clear();
    for (const PartnerData& row : listPartnerData) {
        if (row.IsOwner) {
            Hero_SortId.push_back(row.HeroId);
        }
    }
}

void PartnerModule::ConfirmReplaceData()
{
    listPartnerData.clear();
    for (const HeroInfoPtr& hero : heroInfos) {
        if (const auto row = GameEntry::Tables().TbHero().GetOrDefault(hero->id()); row && !IsInLineUp(row->ID)) {
            listPartnerData.push_back({.HeroId = row->ID, .HeroCfg = row, .IsOwner = true, .IsReplace = true});
        }
    }
    // All rows here are owned and none is mergeable, so quality plus id alone decides.
    SortRows(listPartnerData);
}

int PartnerModule::GetHeroSortIndexIs(int id) const
{
    const auto found = std::ranges::find(Hero_SortId, id);
    return found == Hero_SortId.end() ? 0 : static_cast<int>(found - Hero_SortId.begin()) + 1;
}

int PartnerModule::Neighbour(int id, int step) const
{
    const int position = GetHeroSortIndexIs(id);
    // Stops at both ends instead of wrapping. With the ids 7, 5, 9, the left neighbour of 5 is
    // position 1, which is 7; the right one of 9 would be position 4, is clamped to 3 and gives 9
    // again.
    return position == 0 ? 0 : Hero_SortId[std::clamp(position + step, 1, GetHeroInfoIndexCount()) - 1];
}

// ---- The line-up

int PartnerModule::DicGetHeroInfo(int index) const
{
    return ValueOrEmpty(dic_HeroInfo, index);
}

bool PartnerModule::IsInLineUp(int id) const
{
    // Empty places hold 0, so without the first test id 0 would be found in one of them. Places
    // must count from 1, since KeyOf answers 0 for no match.
    return id != 0 && KeyOf(dic_HeroInfo, id) != 0;
}

int PartnerModule::GetUnBattleIndex(int id) const
{
    return std::max(KeyOf(dic_HeroInfo, id), 1);
}

// Puts a hero, or 0, into a place of the scheme that a reply names, and gives the hero that had it. A reply may come
// after another scheme was put into use or queried, so each view takes only the changes of its own scheme.
int PartnerModule::SetLineUpSlot(int scheme, int pos, int id)
{
    SchemeModule& schemes = GetModule<SchemeModule>();
    // Stays 0 when the scheme matches neither view, and then both maps are unchanged. When it
    // matches both, the hero from the line-up in use is the one returned.
    int replaced = 0;
    if (scheme == schemes.temp_SchemeIndex) {
        replaced = std::exchange(schemes.dic_HeroUseDict[pos], id);
    }
    if (scheme == SchemeInUse()) {
        replaced = std::exchange(dic_HeroInfo[pos], id);
    }
    return replaced;
}

void PartnerModule::HeroBattleRequest(int pos, int id, bool m_flag, int scheme)
{
    talvenor::HeroBattleRequest request;
    request.set_pos(pos);
    request.set_id(id);
    request.set_islossless(m_flag);
    // Stored in the request because HeroBattleRes reads it from there, when another scheme may
    // already be in use.
    request.set_schemeid(SchemeInUse());
    Send(MID::HeroBattleReq, request);
}

void PartnerModule::HeroBattleRes(const talvenor::HeroBattleRequest& request)
{
    const int replaced = SetLineUpSlot(request.schemeid(), request.pos(), request.id());
    // An empty place gives 0 for the replaced hero, which Find doesn't know, so nothing is
    // exchanged.
    if (request.islossless() && Find(replaced) && Find(request.id())) {
        ExchangeTraining(*Find(replaced), *Find(request.id()));
    }
    Fire<HeroBattleRefreshSuccessEventArgs>(request.pos(), replaced, request.id());
}

void PartnerModule::HeroUnBattleRequest(int pos, int id, bool flag, int scheme)
{
    talvenor::HeroUnBattleRequest request;
    request.set_id(id);
    request.set_isrebirth(flag);
    // Scheme 0 is passed on as it is and tells the reply handler to leave the line-up alone; any
    // other value becomes the scheme in use.
    request.set_schemeid(scheme != 0 ? SchemeInUse() : 0);
    // The place travels as context and is only the fallback in the reply, for a hero who has no
    // place by then.
    Send(MID::HeroUnBattleReq, request, pos);
}

void PartnerModule::HeroUnBattleRes(const talvenor::HeroUnBattleRequest& request, const PacketNetBase& packet)
{
    // The server goes by the hero, whom an earlier request may have moved since this one left.
    const int scheme = request.schemeid();
    const std::map<int, int>& shown =
        scheme == SchemeInUse() ? dic_HeroInfo : GetModule<SchemeModule>().dic_HeroUseDict;
    // Searched again at the time of the reply: if hero 12 was sent off from place 2 but stands in
    // place 4 by now, place 4 is emptied and reported. If he stands nowhere, no place is emptied
    // and the event names place 2 with old hero 0.
    const int place = scheme != 0 ? KeyOf(shown, request.id()) : 0;
    const int pos = place != 0 ? place : packet.Context.Get<int>();
    const int oldHero = place != 0 ? SetLineUpSlot(scheme, pos, 0) : 0;
    // A rebirth resets level and stage, also when the scheme is 0; the star is not touched.
    if (const HeroInfoPtr hero = request.isrebirth() ? Find(request.id()) : nullptr) {
        hero->set_level(1);
        hero->set_breakthrough(1);
    }
    Fire<HeroBattleRefreshSuccessEventArgs>(pos, oldHero, 0);
}

// ---- Raising heroes

void PartnerModule::HeroUpLevelRequest(int id, int level, Vec2 pos)
{
    talvenor::HeroUpLevelRequest request;
    request.set_id(id);
    request.set_level(level);
    Send(MID::HeroUpLevelReq, request, pos);
}

void PartnerModule::HeroUpLevelRes(const talvenor::HeroUpLevelResponse& response,
                                   const talvenor::HeroUpLevelRequest& request, const PacketNetBase& packet)
{
    GetHeroIds(request.id())->set_level(response.level());
    Fire<HeroUpLevelSuccessEventArgs>(request.id());
    // The reply has the level reached and the request the number of levels added, so 25 reached
    // with 5 added shows the gains from 20 to 25. The subtraction is done in 64 bits so that it
    // can't overflow.
    ShowGains(request.id(), static_cast<int>(int64_t{response.level()} - request.level()), response.level(),
              packet.Context.Get<Vec2>());
}

void PartnerModule::HeroBreakthroughRequest(int id)
{
    SendForHero<talvenor::HeroBreakthroughRequest>(MID::HeroBreakthroughReq, id);
}

void PartnerModule::HeroBreakthroughRes(const talvenor::HeroBreakthroughRequest& request)
{
    const HeroInfoPtr hero = GetHeroIds(request.id());
    // The reply brings no new stage, so it is counted up here, by exactly one for each call.
    hero->set_breakthrough(hero->breakthrough() + 1);
    Fire<HeroBreakthroughSuccessEventArgs>();
}

void PartnerModule::HeroUpStarRequest(int id)
{
    SendForHero<talvenor::HeroUpStarRequest>(MID::HeroUpStarReq, id);
}

void PartnerModule::HeroUpStarRes(const talvenor::HeroUpStarRequest& request)
{
    const HeroInfoPtr hero = GetHeroIds(request.id());
    hero->set_star(hero->star() + 1);
    Fire<HeroUpStarRefreshSuccessEventArgs>();
}

void PartnerModule::HeroCompendiumUpLevelRequest(int group)
{
    talvenor::HeroCompendiumUpLevelRequest request;
    request.set_group(group);
    Send(MID::HeroCompendiumUpLevelReq, request);
}

void PartnerModule::HeroCompendiumUpLevelRes(const talvenor::HeroCompendiumUpLevelRequest& request)
{
    // A group that is not in the map yet starts at 0 and so becomes 1.
    ++CompendiumDict[request.group()];
    Fire<HeroCompendiumUpLevelSuccessEventArgs>();
}

// ---- Getting heroes

void PartnerModule::HeroFragmentMergeRequest(int id)
{
    SendForHero<talvenor::HeroFragmentMergeRequest>(MID::HeroFragmentMergeReq, id);
}

void PartnerModule::HeroFragmentMergeRes(const talvenor::HeroFragmentMergeRequest& request)
{
    AddNewHero(request.id());
    Fire<HeroFragmentMergeSuccessEventArgs>();
}

void PartnerModule::HeroRecruitRequest(int round, int id, bool isAd, bool isMulti)
{
    // HeroRecruitRes does nothing with the reply; in this class heroInfos grows only through
    // AddNewHero and HeroListRes.
    talvenor::HeroRecruitRequest request;
    request.set_round(round);
    request.set_heroid(id);
    request.set_isad(isAd);
    request.set_ismulti(isMulti);
    Send(MID::HeroRecruitReq, request);
}

// ---- Badges

bool PartnerModule::HeroUpLevelRedUpdate(int id) const
{
    const HeroInfoPtr hero = Find(id);
    if (!hero || !IsInLineUp(id)) {
        return false;
    }
    const cfg::Tables& tables = GameEntry::Tables();
    const auto level = tables.TbHero_Level().Get(id, hero->level());
    const auto stage = tables.TbBreakthrough().GetOrDefault(hero->breakthrough());
    // Both limits are exclusive. If S1025 were 5 and the player's level 10, a hero of level 49
    // would pass and one of level 50 would not. The product is formed in 64 bits to avoid
    // overflow.
    return level && stage && hero->level() < int64_t{tables.TbConst_Type().S1025} * User().UserLevel() &&
           hero->level() < stage->LvLimit && CanPay(level->UpCost, ItemIds::kBread);
}

bool PartnerModule::HeroUpgradeRedUpdate(int id) const
{
    const HeroInfoPtr hero = Find(id);
    const auto stage = hero ? GameEntry::Tables().TbBreakthrough().GetOrDefault(hero->breakthrough()) : nullptr;
    // `stage` is null for a hero that is not owned, so testing it first also guards the use of
    // `hero`. The level test is the reverse of the one for levelling up: with a limit of 40, a
    // hero of 39 can only level up and one of 40 can only break through.
    return stage && IsInLineUp(id) && hero->level() >= stage->LvLimit &&
           CanPay(stage->ItemNeed, ItemIds::kBreakthroughStone);
}

bool PartnerModule::HeroUpStarRedUpdate(int id) const
{
    const HeroInfoPtr hero = Find(id);
    return hero && HasShardsFor(id, hero->star() + 1);
}

bool PartnerModule::HeroHeChengRedUpdate(int id) const
{
    return !Find(id) && HasShardsFor(id, 0);
}

void PartnerModule::HeroRedUpdate()
{
    int levels = 0;
    int stages = 0;
    int shards = 0;
    for (const cfg::Hero& hero : GameEntry::Tables().TbHero().DataList()) {
        levels += HeroUpLevelRedUpdate(hero.ID);
        stages += HeroUpgradeRedUpdate(hero.ID);
        // The first test needs an owned hero and the second one that is not owned, so each hero
        // adds at most 1.
        shards += HeroUpStarRedUpdate(hero.ID) || HeroHeChengRedUpdate(hero.ID);
    }
    RedPointSystem& badges = RedPointSystem::Instance();
    badges.SetRedPointCount(RedPointConst::MainPartnerOverviewCellUpLevel, levels);
    badges.SetRedPointCount(RedPointConst::MainPartnerOverviewCellUpgrade, stages);
    badges.SetRedPointCount(RedPointConst::MainPartnerOverviewCellUpStar, shards);
    badges.SetRedPointCount(RedPointConst::MainPartnerOverviewCellHeCheng, shards);
}

} // namespace Vantor
