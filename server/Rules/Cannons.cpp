/*
 * Places a player's cannons in the slots of a scheme, raises them by spending copies, and handles
 * merging and cannon sets. Placement changes the scheme's own slot map through a reference, and
 * the reply lists the slots whose cannon differs from a copy taken beforehand. Levels are paid
 * with the copies counted on the cannon itself, while merging pays with an item to add such
 * copies.
 */
#include "server/Rules/Cannons.h"

#include "server/Rules/Items.h"
#include "server/Rules/Schemes.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

void Describe(::SideCannon& info, int id, const Cannon& cannon)
{
    info.set_id(id);
    info.set_level(cannon.level);
    info.set_num(cannon.copies);
}

void PlaceOne(Turn& turn, Slots& slots, const ::SideCannonSlot& pair)
{
    // Ownership is checked first, since the lookup of the cannon's row below relies on the id
    // being a real one.
    Owned(turn.player.cannons, pair.cannonid());
    const auto& slot = Existing(turn.tables.TbSide_Cannon_Slot().GetOrDefault(pair.slotid()));
    Require(slot.Type == turn.tables.TbSide_Cannon().Get(pair.cannonid()).Type);
    RequireUnlocked(turn, slot.Pre);
    Require(SlotOf(slots, pair.cannonid()) == 0, Status::AlreadyDone);
    // A filled slot is refused, not overwritten, so its cannon has to be taken out first.
    Require(!slots.contains(slot.ID), Status::SlotTaken);
    slots[slot.ID] = pair.cannonid();
}

std::vector<int> BestFirst(const Turn& turn, int type)
{
    const auto& table = turn.tables.TbSide_Cannon();
    std::vector<int> ids;
    for (const auto& row : table.DataList()) {
        if (row.Type == type && turn.player.cannons.contains(row.ID)) {
            ids.push_back(row.ID);
        }
    }
    // Quality decides before level: quality 5 at level 1 goes ahead of quality 4 at level 30.
    // Equal pairs keep the table's order, because the sort is stable.
    std::ranges::stable_sort(ids, std::greater(), [&](int id) {
        return std::pair(table.Get(id).Quality, turn.player.cannons.at(id).level);
    });
    return ids;
}

// Fills the open slots with the best cannons of their type. One that is among them and placed stays where it is.
void PlaceBest(const Turn& turn, Slots& slots)
{
    std::map<int, std::vector<int>> openSlotsByType;
    for (const auto& slot : turn.tables.TbSide_Cannon_Slot().DataList()) {
        if (IsUnlocked(turn, slot.Pre)) {
            openSlotsByType[slot.Type].push_back(slot.ID);
        }
    }
    for (auto& [type, open] : openSlotsByType) {
        std::vector<int> best = BestFirst(turn, type);
        // Leaves no more candidates than there are open slots, which the indexing in the last loop
        // depends on.
        best.resize(std::min(best.size(), open.size()));
        // Drops a slot and its cannon together when that cannon is among the best, so both lists
        // shrink in step. With slots 1 and 2 open, cannon 7 in slot 2 and the best being 9 and 7,
        // slot 2 and cannon 7 drop out and 9 goes to slot 1.
        std::erase_if(open, [&](int slot) { return std::erase(best, ValueOr(slots, slot)) > 0; });
        for (size_t i = 0; i < best.size(); ++i) {
            slots[open.at(i)] = best[i];
        }
    }
}

// The copies that the next level takes; 0 at the top.
int CopiesForNextLevel(const Turn& turn, int id, const Cannon& cannon)
{
    const auto row = turn.tables.TbSide_Cannon_Level().Get(id, cannon.level);
    return row ? row->LevelNum : 0;
}

bool TryRaise(const Turn& turn, int id, Cannon& cannon)
{
    const int needed = CopiesForNextLevel(turn, id, cannon);
    // A need of 0 has to stop here: at the top level the loop in RaiseCannons would otherwise go
    // on without end.
    if (needed <= 0 || cannon.copies < needed) {
        return false;
    }
    cannon.copies -= needed;
    ++cannon.level;
    return true;
}

} // namespace

::SideCannonBattleResponse PlaceCannons(Turn& turn, const ::SideCannonBattleRequest& request)
{
    Slots& slots = SchemeNamed(turn, request.schemeindex()).cannons;
    // This must be a copy and not a reference, or the comparison below would find no change.
    const Slots before = slots;
    if (request.mapsidecannon().empty()) {
        PlaceBest(turn, slots);
    }
    // Pairs are placed in the order sent, so a later one is checked against the slots that earlier
    // ones have filled.
    for (const auto& pair : request.mapsidecannon()) {
        PlaceOne(turn, slots, pair);
    }

    ::SideCannonBattleResponse reply;
    for (const auto& [slot, cannon] : slots) {
        if (cannon != ValueOr(before, slot)) {
            auto& pair = *reply.add_mapsidecannon();
            pair.set_slotid(slot);
            pair.set_cannonid(cannon);
        }
    }
    return reply;
}

void TakeOutCannon(Turn& turn, const ::SideCannonUnBattleRequest& request)
{
    Owned(turn.player.cannons, request.id());
    TakeOut(SchemeNamed(turn, request.schemeindex()).cannons, request.id());
}

// A named cannon rises one level; without a name every cannon rises as far as it can.
::SideCannonUpLevelResponse RaiseCannons(Turn& turn, const ::SideCannonUpLevelRequest& request)
{
    ::SideCannonUpLevelResponse reply;
    if (const int id = request.id(); id != 0) {
        Cannon& cannon = Owned(turn.player.cannons, id);
        // Told apart here because TryRaise answers false both at the top level and for a lack of
        // copies.
        Require(CopiesForNextLevel(turn, id, cannon) > 0, Status::AtMaximum);
        Require(TryRaise(turn, id, cannon), Status::NotEnoughItems);
        Describe(*reply.add_mapcannon(), id, cannon);
        return reply;
    }
    for (auto& [id, cannon] : turn.player.cannons) {
        const int before = cannon.level;
        // The condition does the work: 10 copies against needs of 3, 5 and 8 give two levels and
        // leave 2 copies.
        while (TryRaise(turn, id, cannon)) {
        }
        if (cannon.level != before) {
            Describe(*reply.add_mapcannon(), id, cannon);
        }
    }
    Require(reply.mapcannon_size() > 0, Status::NotEnoughItems);
    return reply;
}

// No card is granted: the client adds the copies on the reply.
void MergeCannon(Turn& turn, const ::SideCannonMergeRequest& request)
{
    Cannon& cannon = Owned(turn.player.cannons, request.id());
    const auto& cost = turn.tables.TbSide_Cannon().Get(request.id()).Merge;
    // The upper bound is a subtraction, so adding the copies below cannot overflow an int.
    Require(!cost.empty() && request.num() >= 1 && request.num() <= std::numeric_limits<int>::max() - cannon.copies);
    Pay(turn, {{cost.front().ItemId, cost.front().Num * request.num()}});
    cannon.copies += request.num();
}

// Unlike a hero set's, the members needed are those of the present row.
void RaiseCannonSet(Turn& turn, const ::SideCannonCompendiumUpLevelRequest& request)
{
    const auto& table = turn.tables.TbCompendium_Side_Cannon();
    int& level = turn.player.cannonSets[request.group()];
    const auto& present = Existing(table.Get(request.group(), level));
    // Looked up for its existence alone, which shows that the set has a level left to reach.
    Existing(table.Get(request.group(), level + 1), Status::AtMaximum);
    for (const auto& member : present.SideMember) {
        Require(Owned(turn.player.cannons, member.SideId).level >= member.Level, Status::NotReady);
    }
    ++level;
}

void PushCannonList(Turn& turn)
{
    ::SideCannonResponse push;
    for (const auto& [id, cannon] : turn.player.cannons) {
        Describe(*push.add_mapsidecannon(), id, cannon);
    }
    DescribeSets(*push.mutable_mapcompendium(), turn.player.cannonSets);
    turn.Push(MID::SideCannonRes, push);
}

void RefreshCannons(Turn& turn)
{
    PushSchemeList(turn);
    PushCannonList(turn);
}

} // namespace Vantor::Server
