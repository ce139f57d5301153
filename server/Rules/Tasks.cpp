/*
 * Runs the chain of main tasks, of which one at a time is current. Progress comes in two ways:
 * goals that are states are measured afresh from the player by UpdateTask, while goals that are
 * actions are added up by CountBehavior as the rules report them. Both end in SetProgress, which
 * decides whether the task is finished. A finished task stays as it is until ClaimTask pays it out
 * and takes up the next one.
 */
#include "server/Rules/Tasks.h"

#include "server/Rules/Attributes.h"
#include "server/Rules/Items.h"
#include "server/Rules/Schemes.h"

namespace Vantor::Server {
namespace {

// What a task asks for.
struct Goal {
    int behaviorId;
    // What the goal is narrowed to, such as a hero or a building type, with 0 for any.
    int subject;
    int target;

    // Drops the 10000 and the variant: 12603 % 10000 = 2603, and 2603 / 100 = 26, which is
    // HeroLevel.
    Behavior Kind() const { return static_cast<Behavior>(behaviorId % 10000 / 100); }
    bool Covers(int other) const { return subject == 0 || subject == other; }
};

// Needs a current task, so callers rule out id 0 first. Only the first behaviour, parameter and
// number of the row are used.
Goal CurrentGoal(const Turn& turn)
{
    const auto& row = turn.tables.TbMain_Task().Get(turn.player.task.id);
    return {row.OrBehavior.at(0), row.BehaviorType.empty() ? 0 : row.BehaviorType.front(), row.TaskNumber.at(0)};
}

bool IsUnderWay(const Turn& turn)
{
    return turn.player.task.id != 0 && !turn.player.task.finished;
}

// The stored progress stops at the target, but the comparison uses the full value: 130 toward 100
// is stored as 100 and finished. Taking the minimum in 64 bits keeps a large combat power from
// overflowing the int.
void SetProgress(Turn& turn, int64_t progress)
{
    const int target = CurrentGoal(turn).target;
    turn.player.task.progress = static_cast<int>(std::min<int64_t>(progress, target));
    turn.player.task.finished = progress >= target;
}

// The highest value that `measure` gives for an entry of the map.
template <class Map, class Measure>
int Highest(const Map& records, Measure measure)
{
    // An empty map gives 0, so a player without heroes has hero level 0.
    int highest = 0;
    for (const auto& [id, record] : records) {
        highest = std::max(highest, measure(id, record));
    }
    return highest;
}

// Nothing for a goal that is counted.
std::optional<int64_t> MeasureState(const Turn& turn, const Goal& goal)
{
    const Player& player = turn.player;
    // The ignored second parameter is the wood paid; it is there so that the lambda fits both
    // Highest and std::apply. A row of another type, or one not in the table, counts as level 0.
    const auto buildingLevel = [&](int id, int) {
        const auto row = turn.tables.TbHome_Build().GetOrDefault(id);
        return row && goal.Covers(row->BuildType) ? row->BuildLevel : 0;
    };
    // Counts the filled slots whose own table row has the wanted type; what stands in the slot
    // does not matter.
    const auto countOfType = [&](const auto& table, const std::map<int, int>& slots) {
        return std::ranges::count_if(slots, [&](const auto& slot) {
            const auto row = table.GetOrDefault(slot.first);
            return row && goal.Covers(row->Type);
        });
    };
    switch (goal.Kind()) {
    case Behavior::PlayerLevel: return turn.Number(Key::NIT_Level);
    case Behavior::MainLevel: return turn.Number(Key::NIT_BattleMainLevel);
    case Behavior::FurnaceLevel: return turn.Number(Key::NIT_FurnaceLevel);
    case Behavior::CombatPower: return turn.Number(Key::NIT_CombatPower);
    case Behavior::SignInDays: return player.claimedDays;
    case Behavior::HeroesOwned: return std::ssize(player.heroes);
    case Behavior::HeroesInLineUp: return std::ssize(SchemeInUse(turn).heroes);
    case Behavior::HeroStar: return Highest(player.heroes, [](int, const Hero& hero) { return hero.star; });
    case Behavior::HeroBreakthroughs:
        // A hero starts at stage 1, so stage 3 means two breakthroughs.
        return Highest(player.heroes, [](int, const Hero& hero) { return hero.stage - 1; });
    case Behavior::HeroLevel:
        return Highest(player.heroes, [&](int id, const Hero& hero) { return goal.Covers(id) ? hero.level : 0; });
    case Behavior::CannonLevel: return Highest(player.cannons, [](int, const Cannon& cannon) { return cannon.level; });
    case Behavior::CannonsPlaced: return countOfType(turn.tables.TbSide_Cannon_Slot(), SchemeInUse(turn).cannons);
    case Behavior::Workers: return countOfType(turn.tables.TbHome_Work(), player.home.workers);
    case Behavior::DungeonLevel:
        return Highest(player.dungeons, [&](int id, const Dungeon& each) { return goal.Covers(id) ? each.level : 0; });
    case Behavior::BuildingLevel: return Highest(player.home.buildings, buildingLevel);
    case Behavior::BuildingCount:
        // std::apply spreads the map entry over the two parameters of buildingLevel. Buildings
        // still at level 0 are left out.
        return std::ranges::count_if(player.home.buildings,
                                     [&](const auto& building) { return std::apply(buildingLevel, building) > 0; });
    default: return std::nullopt;
    }
}

int NextTaskId(const Turn& turn)
{
    const auto& done = turn.player.doneTasks;
    // Takes the first row in table order that is not done and whose predecessor, if it has one, is
    // done. With only task 1 done, a task 2 that follows it is chosen; 0 means that no row
    // qualifies.
    for (const auto& row : turn.tables.TbMain_Task().DataList()) {
        if (!done.contains(row.ID) && (row.PreTask == 0 || done.contains(row.PreTask))) {
            return row.ID;
        }
    }
    return 0;
}

void PushTask(Turn& turn, bool isAll)
{
    const CurrentTask& task = turn.player.task;
    ::MainTaskListResponse push;
    push.set_isall(isAll);
    if (task.id != 0) {
        auto& info = *push.add_mapmaintask();
        info.set_id(task.id);
        info.set_finish(task.finished);
        auto& behavior = *info.add_mapbehavior();
        behavior.set_id(CurrentGoal(turn).behaviorId);
        behavior.set_num(task.progress);
    }
    turn.Push(MID::MainTaskListRes, push);
    // Remembered so that a later UpdateTask in the same turn sends the task again only if it has
    // changed since.
    turn.taskAsSent = task;
}

} // namespace

void CountBehavior(Turn& turn, Behavior behavior, int64_t times, int subject)
{
    if (!IsUnderWay(turn)) {
        return;
    }
    const Goal goal = CurrentGoal(turn);
    // A caller that names no subject also counts toward a narrowed goal.
    if (goal.Kind() == behavior && (subject == 0 || goal.Covers(subject))) {
        SetProgress(turn, turn.player.task.progress + times);
    }
}

void FinishTask(Turn& turn)
{
    // Needs a current task, as CurrentGoal does.
    SetProgress(turn, CurrentGoal(turn).target);
}

// The client runs its finish triggers for every push of a finished task, and a push of an unfinished kill task wipes
// its own count. Neither happens, as neither task ever changes.
void UpdateTask(Turn& turn)
{
    CurrentTask& task = turn.player.task;
    // Also replaces a task whose row is no longer in the table. The new one starts with progress
    // 0, and a state goal that is already met finishes it in the measurement below.
    if (!turn.tables.TbMain_Task().GetOrDefault(task.id)) {
        task = {.id = NextTaskId(turn)};
    }
    // A finished task is not measured again, so a state that falls later, such as heroes taken out
    // of the line-up, does not undo it.
    if (IsUnderWay(turn)) {
        if (const auto state = MeasureState(turn, CurrentGoal(turn))) {
            SetProgress(turn, *state);
        }
    }
    if (task.id != 0 && task != turn.taskAsSent) {
        PushTask(turn, false);
    }
}

void PushTaskList(Turn& turn)
{
    PushTask(turn, true);
}

void ClaimTask(Turn& turn, const ::MainTaskRewardRequest& request)
{
    const auto& row = Existing(turn.tables.TbMain_Task().GetOrDefault(request.id()));
    // Checked before NotReady because a repeated claim finds another task current; it should hear
    // AlreadyDone.
    Require(!turn.player.doneTasks.contains(row.ID), Status::AlreadyDone);
    Require(turn.player.task.id == row.ID && turn.player.task.finished, Status::NotReady);

    turn.player.doneTasks.insert(row.ID);
    // Cleared before the reward is granted: with id 0 CountBehavior does nothing, so the reward
    // cannot add to the task just claimed.
    turn.player.task = {};
    Grant(turn, ToGoods(row.TaskReward), Reason::MainTask);
    // The next task may ask for a level or combat power, so both are brought up to date before
    // UpdateTask measures them.
    RaiseLevel(turn);
    UpdateAttributes(turn);
    // The reply removes the task, and the widget hides if that empties its list; unlocks come after the reply.
    UpdateTask(turn);
    turn.Reply();
}

// The client repeats a report until the finished task reaches it, so one that matches nothing is no error.
void ReportBehavior(Turn& turn, const ::TriggerBehaviorRequest& request)
{
    Require(request.num() >= 0);
    if (!IsUnderWay(turn)) {
        return;
    }
    const Goal goal = CurrentGoal(turn);
    if (request.behaviortype() != static_cast<int>(goal.Kind())) {
        return;
    }
    if (goal.Kind() == Behavior::KillMonsters) {
        // The client's count is taken all or nothing: 49 of 50 leaves the progress untouched and
        // 50 finishes the task.
        if (request.num() >= goal.target) {
            FinishTask(turn);
        }
    } else if (request.num() == 0) {
        CountBehavior(turn, goal.Kind());
    }
}

} // namespace Vantor::Server
