/*
 * Places heroes in the line-ups of the schemes, raises their level, stage, star and sets, and
 * recruits new ones. Stage and level depend on each other: the stage caps the level, and reaching
 * that cap opens the next stage. These two can be swapped with another hero or refunded by a
 * rebirth, while the star stays with its hero.
 */
#include "server/Rules/Heroes.h"

#include "server/Rules/Items.h"
#include "server/Rules/Schemes.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

constexpr int kLineUpSize = 5;
// The position is added to it, so position 3 needs function 1203 to be unlocked.
constexpr int kLineUpFunctionBase = 1200;
constexpr int kMaxStar = 25;

struct Offer {
    int draws;
    int diamonds;
};
constexpr Offer kSingleRecruit{1, 100};
constexpr Offer kMultipleRecruit{10, 900};

// The client shows only the first entry of a cost, so that is all that is charged.
Stack PriceOf(const std::vector<cfg::ItemNeed>& cost)
{
    return {cost.at(0).ItemId, cost.at(0).Num};
}

// The row of a level holds the price of leaving it, so `to` is excluded: from 3 to 5 costs the
// rows of 3 and 4. Equal ends cost nothing, and a missing row is refused as the maximum.
Goods CostOfLevels(const Turn& turn, int heroId, int from, int to)
{
    Goods cost;
    for (int level = from; level < to; ++level) {
        cost.push_back(PriceOf(Existing(turn.tables.TbHero_Level().Get(heroId, level), Status::AtMaximum).UpCost));
    }
    return cost;
}

// Adds up what RaiseHeroLevel and BreakThrough charge for the present state: level 4 at stage 2
// gives back levels 1 to 3 and stage 1. The sum must be made before the hero is reset.
void Rebirth(Turn& turn, int heroId, Hero& hero)
{
    Goods refund = CostOfLevels(turn, heroId, 1, hero.level);
    for (int stage = 1; stage < hero.stage; ++stage) {
        refund.push_back(PriceOf(turn.tables.TbBreakthrough().Get(stage).ItemNeed));
    }
    hero = {.star = hero.star};
    Grant(turn, Merged(refund), Reason::HeroRebirth);
}

} // namespace

void PlaceHero(Turn& turn, const talvenor::HeroBattleRequest& request)
{
    Hero& hero = Owned(turn.player.heroes, request.id());
    auto& lineUp = SchemeNamed(turn, request.schemeid()).heroes;
    Require(request.pos() >= 1 && request.pos() <= kLineUpSize);
    RequireUnlocked(turn, kLineUpFunctionBase + request.pos());
    Require(SlotOf(lineUp, request.id()) == 0, Status::AlreadyDone);

    // A lossless placement needs a hero at the position, because the newcomer trades level and
    // stage with it; both keep their stars. A plain placement needs the position empty.
    if (request.islossless()) {
        Require(lineUp.contains(request.pos()));
        Hero& replaced = turn.player.heroes.at(lineUp[request.pos()]);
        std::swap(hero.level, replaced.level);
        std::swap(hero.stage, replaced.stage);
    } else {
        Require(!lineUp.contains(request.pos()), Status::SlotTaken);
    }
    lineUp[request.pos()] = request.id();
}

void TakeOutHero(Turn& turn, const talvenor::HeroUnBattleRequest& request)
{
    Hero& hero = Owned(turn.player.heroes, request.id());
    // Scheme 0 together with a rebirth skips the line-up, so a hero can be reborn without being
    // taken out of one.
    if (request.schemeid() != 0 || !request.isrebirth()) {
        TakeOut(SchemeNamed(turn, request.schemeid()).heroes, request.id());
    }
    if (request.isrebirth()) {
        Rebirth(turn, request.id(), hero);
    }
}

talvenor::HeroUpLevelResponse RaiseHeroLevel(Turn& turn, const talvenor::HeroUpLevelRequest& request)
{
    Hero& hero = Owned(turn.player.heroes, request.id());
    Require(request.level() >= 1);
    // The lowest of three caps applies: a stage cap of 40, an overall cap of 200 and 2 levels for
    // each of 15 player levels give 30.
    const int64_t limit = std::min<int64_t>({turn.tables.TbBreakthrough().Get(hero.stage).LvLimit, turn.constants.S1039,
                                             turn.constants.S1025 * turn.Number(Key::NIT_Level)});
    // Compared with the room left, so a huge count cannot overflow a sum.
    Require(request.level() <= limit - hero.level, Status::AtMaximum);

    Pay(turn, CostOfLevels(turn, request.id(), hero.level, hero.level + request.level()));
    hero.level += request.level();
    talvenor::HeroUpLevelResponse reply;
    reply.set_level(hero.level);
    return reply;
}

void RaiseHeroStar(Turn& turn, const talvenor::HeroUpStarRequest& request)
{
    Hero& hero = Owned(turn.player.heroes, request.id());
    Require(hero.star < kMaxStar, Status::AtMaximum);
    const auto& next = Existing(turn.tables.TbHero_Star().Get(request.id(), hero.star + 1), Status::AtMaximum);
    Pay(turn, {PriceOf(next.UpStarCost)});
    ++hero.star;
}

void BreakThrough(Turn& turn, const talvenor::HeroBreakthroughRequest& request)
{
    Hero& hero = Owned(turn.player.heroes, request.id());
    const auto& stage = turn.tables.TbBreakthrough().Get(hero.stage);
    // The next stage need only exist; the level to reach and the price come from the present row.
    Existing(turn.tables.TbBreakthrough().GetOrDefault(hero.stage + 1), Status::AtMaximum);
    Require(hero.level >= stage.LvLimit, Status::NotReady);
    Pay(turn, {PriceOf(stage.ItemNeed)});
    ++hero.stage;
}

void MergeHero(Turn& turn, const talvenor::HeroFragmentMergeRequest& request)
{
    // The row of star 0 holds the price of the hero itself, while RaiseHeroStar reads the row
    // above the present star.
    const auto& firstStar = Existing(turn.tables.TbHero_Star().Get(request.id(), 0));
    Require(!turn.player.heroes.contains(request.id()), Status::AlreadyDone);
    Pay(turn, {PriceOf(firstStar.UpStarCost)});
    turn.player.heroes[request.id()] = {};
}

void RaiseHeroSet(Turn& turn, const talvenor::HeroCompendiumUpLevelRequest& request)
{
    int& level = turn.player.heroSets[request.group()];
    // No next row at level 0 means that the table has no such group, hence the different status.
    const auto& next = Existing(turn.tables.TbCompendium().Get(request.group(), level + 1),
                                level == 0 ? Status::BadRequest : Status::AtMaximum);
    for (const auto& member : next.HeroMember) {
        Require(Owned(turn.player.heroes, member.HeroId).star >= member.Star, Status::NotReady);
    }
    ++level;
}

void Recruit(Turn& turn, const talvenor::HeroRecruitRequest& request)
{
    // The round must be the player's present one, since it selects the odds; recruiting by advert
    // is refused.
    Require(!request.isad() && request.round() == turn.Number(Key::NIT_HeroRecruitRound));
    const auto& rates = Existing(turn.tables.TbCompanion_Event().GetOrDefault(request.round())).HeroRates;
    const Offer offer = request.ismulti() ? kMultipleRecruit : kSingleRecruit;
    Pay(turn, {{kDiamonds, offer.diamonds}});

    Dice& dice = turn.world.dice;
    Goods draws;
    for (int i = 0; i < offer.draws; ++i) {
        const auto& drawn = rates[dice.Pick(rates, &cfg::HeroRates::Rate)];
        // Range leaves out its upper bound: 1 and 3 give 1 or 2, and equal bounds give that
        // number.
        draws.push_back({drawn.ItemId, dice.Range(drawn.NumMin, drawn.NumMax)});
    }
    // The draws are not merged, unlike a rebirth's refund, so ten draws are granted as ten
    // entries.
    Grant(turn, draws, Reason::HeroRecruit);
    CountBehavior(turn, Behavior::Recruit, offer.draws);
}

void PushHeroList(Turn& turn)
{
    talvenor::HeroListResponse push;
    for (const auto& [id, hero] : turn.player.heroes) {
        auto& info = *push.add_maphero();
        info.set_id(id);
        info.set_level(hero.level);
        info.set_star(hero.star);
        info.set_breakthrough(hero.stage);
    }
    DescribeSets(*push.mutable_mapcompendium(), turn.player.heroSets);
    turn.Push(MID::HeroListRes, push);
}

void RefreshHeroes(Turn& turn)
{
    PushSchemeList(turn);
    PushHeroList(turn);
}

} // namespace Vantor::Server
