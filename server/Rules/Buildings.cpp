#include "server/Rules/Buildings.h"

#include "server/Rules/Attributes.h"
#include "server/Rules/Items.h"
#include "server/Rules/Tasks.h"

namespace Vantor::Server {
namespace {

bool HasBuildings(const Turn& turn, const std::vector<cfg::BuildLevel>& needs)
{
    return std::ranges::all_of(needs, [&](const cfg::BuildLevel& need) {
        return need.Num <= std::ranges::count_if(turn.player.home.buildings, [&](const auto& building) {
                   const auto row = turn.tables.TbHome_Build().GetOrDefault(building.first);
                   return row && row->BuildType == need.Type && row->BuildLevel >= need.Level;
               });
    });
}

bool ConditionsHold(const Turn& turn, const cfg::Home_Build& row)
{
    return (row.UnlockTask == 0 || turn.player.doneTasks.contains(row.UnlockTask)) &&
           HomeMeets(turn, row.UnlockHomelevel, row.UnlockBuildlevel);
}

// The levels of a building have consecutive ids, with a gap before the first.
bool IsFirstLevel(const Turn& turn, const cfg::Home_Build& row)
{
    return !turn.tables.TbHome_Build().GetOrDefault(row.Id - 1);
}

// The standing row of the building that `row` is a level of; 0 for none.
int StandingRow(const Turn& turn, const cfg::Home_Build& row)
{
    for (const auto& [id, paid] : turn.player.home.buildings) {
        const auto other = turn.tables.TbHome_Build().GetOrDefault(id);
        if (other && other->BuildType == row.BuildType && other->BuildSort == row.BuildSort) {
            return id;
        }
    }
    return 0;
}

bool IsNextLevel(const Turn& turn, const cfg::Home_Build& row)
{
    return IsFirstLevel(turn, row) ? StandingRow(turn, row) == 0 : turn.player.home.buildings.contains(row.Id - 1);
}

// Wood is thrown at a standing building's spot; farmland and the bench have none.
bool IsFree(const Turn& turn, const cfg::Home_Build& row)
{
    return IsFirstLevel(turn, row) || row.BuildType == kFarmland || row.BuildType == kBench;
}

// Returns the message that tells the client of it.
::HomeBuildUpLevelResponse Erect(Turn& turn, const cfg::Home_Build& row)
{
    Home& home = turn.player.home;
    home.buildings.erase(StandingRow(turn, row));
    home.buildings[row.Id] = 0;
    std::erase_if(home.buildable, [&](int id) { return !home.buildings.contains(id - 1); });
    // A building reads its limits when it is shown.
    UpdateAttributes(turn);

    ::HomeBuildUpLevelResponse built;
    built.set_buildid(row.Id);
    return built;
}

bool GiveFreeBuildings(Turn& turn)
{
    bool gaveAny = false;
    for (const auto& row : turn.tables.TbHome_Build().DataList()) {
        if (IsFree(turn, row) && IsNextLevel(turn, row) && (row.BuildLevel == 0 || ConditionsHold(turn, row))) {
            GiveBuilding(turn, row);
            gaveAny = true;
        }
    }
    return gaveAny;
}

// The client keeps every id that it is sent, and pays the first row of a type from every spot of that type.
void OfferBuildings(Turn& turn)
{
    const auto& table = turn.tables.TbHome_Build();
    std::set<int>& buildable = turn.player.home.buildable;
    std::erase_if(buildable, [&](int id) { return !table.GetOrDefault(id); });

    ::HomeBuildUnlockResponse push;
    for (const auto& row : table.DataList()) {
        const auto isSameType = [&](int id) { return table.Get(id).BuildType == row.BuildType; };
        if (IsNextLevel(turn, row) && !IsFree(turn, row) && std::ranges::none_of(buildable, isSameType) &&
            ConditionsHold(turn, row)) {
            buildable.insert(row.Id);
            push.add_unlockbuild(row.Id);
        }
    }
    if (push.unlockbuild_size() > 0) {
        turn.Push(MID::HomeBuildUnlockRes, push);
    }
}

int WoodNeeded(const cfg::Home_Build& row)
{
    const auto wood = std::ranges::find(row.UpNeed, kWood, &cfg::ItemNeed::ItemId);
    return wood == row.UpNeed.end() ? 0 : Saturated(wood->Num);
}

// The client spends from its bag first and then from the lumberyard, and reports neither.
void SpendWood(Home& home, int amount)
{
    const int fromBag = std::min(amount, home.carriedWood);
    home.carriedWood -= fromBag;
    home.stocks[kLumberyard] = std::max(0, home.stocks[kLumberyard] - (amount - fromBag));
}

} // namespace

int HomeLevel(const Turn& turn)
{
    for (int level = 1;; ++level) {
        const auto next = turn.tables.TbHome_Level().GetOrDefault(level + 1);
        if (!next || !HasBuildings(turn, next->Buildlevel)) {
            return level;
        }
    }
}

bool HomeMeets(const Turn& turn, int homeLevel, const std::vector<cfg::BuildLevel>& buildings)
{
    return HasBuildings(turn, buildings) && HomeLevel(turn) >= homeLevel;
}

void UpdateBuildings(Turn& turn)
{
    // One building may be the condition of another.
    while (GiveFreeBuildings(turn)) {
    }
    OfferBuildings(turn);

    if (const int peasants = Total(turn, Attribute::PopulationLimit); peasants > turn.player.home.peasants) {
        turn.player.home.peasants = peasants;
        turn.SetNumbers({{Key::NIT_FarmerNum, peasants}});
    }
}

void GiveBuilding(Turn& turn, const cfg::Home_Build& row)
{
    turn.Push(MID::HomeBuildUpLevelRes, Erect(turn, row));
}

// The wood is no inventory item and the server only estimates it, so a payment is taken on trust.
void PayForBuilding(Turn& turn, const ::HomeBuildUpLevelRequest& request)
{
    Home& home = turn.player.home;
    const auto& row = Existing(turn.tables.TbHome_Build().GetOrDefault(request.buildid()));
    Require(request.mapitem_size() == 1 && request.mapitem(0).id() == kWood && request.mapitem(0).num() >= 0);
    Require(home.buildable.contains(row.Id), StandingRow(turn, row) >= row.Id ? Status::AlreadyDone : Status::Locked);

    int& paid = home.buildings.at(row.Id - 1);
    const int total = std::max(paid, std::min(request.mapitem(0).num(), WoodNeeded(row)));
    SpendWood(home, total - std::exchange(paid, total));
    if (total >= WoodNeeded(row)) {
        CountBehavior(turn, Behavior::Build, 1, row.BuildType);
        turn.Reply(Erect(turn, row));
        return;
    }
    ::HomeBuildUpLevelResponse reply;
    reply.set_buildid(row.Id);
    *reply.add_mapitem() = request.mapitem(0);
    reply.mutable_mapitem(0)->set_num(total);
    turn.Reply(reply);
}

} // namespace Vantor::Server
