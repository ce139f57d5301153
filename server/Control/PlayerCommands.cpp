/*
 * Turns the words of a player command into a closure that alters a player later, within a turn.
 * ParsePlayerCommand reads all the numbers at once, so a malformed one fails before any player is
 * involved, while ids meet the game tables only when the closure runs, since the tables are
 * reached through the Turn. GameServer::Arrange may try a change out and then run it again at a
 * login, so the closures own copies of their values and keep no reference to the Arguments.
 */
#include "server/Control/PlayerCommands.h"

#include "server/Rules/Boxes.h"
#include "server/Rules/Buildings.h"
#include "server/Rules/Cannons.h"
#include "server/Rules/Dungeons.h"
#include "server/Rules/GameMaster.h"
#include "server/Rules/Heroes.h"
#include "server/Rules/MainLine.h"
#include "server/Rules/Tasks.h"
#include "server/Rules/Unlocks.h"

namespace Vantor::Server {
namespace {

using Change = GameServer::Change;

constexpr int kFightFunction = 1001;
// The client has only placeholders behind it.
constexpr int kUnfinishedFunction = 106;
// The client builds its main-line battle only once this guide is done.
constexpr int kFirstBattleGuide = 1003;
// The trigger action that starts a guide, and the watch of a task's coming.
constexpr int kBeginGuide = 1005;
constexpr int kTaskListed = 1;

// A list of ids; empty for "all".
std::vector<int> Ids(Arguments& arguments)
{
    const std::string first = arguments.Word();
    // Word throws when nothing follows the command, so an empty list can only come from "all".
    // Words after "all" stay unread, and the caller's RequireEnd rejects them.
    if (first == "all") {
        return {};
    }
    std::vector<int> ids = {Arguments::Parse(first)};
    while (!arguments.AtEnd()) {
        ids.push_back(arguments.Number());
    }
    return ids;
}

template <class Table>
std::vector<int> AllIds(const Table& table)
{
    std::vector<int> ids;
    for (const auto& row : table.DataList()) {
        ids.push_back(row.ID);
    }
    return ids;
}

void UnlockFunctions(Turn& turn, std::vector<int> ids)
{
    // Only "all" leaves out 106; a command that names 106 still passes it to Unlock.
    if (ids.empty()) {
        ids = AllIds(turn.tables.TbFunctionUnlock());
        std::erase(ids, kUnfinishedFunction);
    }
    Unlock(turn, ids);
}

void FinishGuides(Turn& turn, std::vector<int> ids)
{
    // Ids given by name skip all the exceptions below and are marked done as they stand.
    if (ids.empty()) {
        ids = AllIds(turn.tables.TbGuide_Type());
        // The guides that tasks start to show their way are never done: each tap on the task shows it again, and
        // some show theirs as the task comes.
        const auto keepOpen = [&ids](cfg::RowPtr<cfg::Event_Trigger> trigger) {
            // The trigger may be null, as GetOrDefault finds none for some tasks. Only the first
            // entry of EventData is taken as the guide: with {42, 7}, 42 leaves the list and 7
            // stays.
            if (trigger && trigger->EventType == kBeginGuide && !trigger->EventData.empty()) {
                std::erase(ids, trigger->EventData.front());
            }
        };
        for (const auto& task : turn.tables.TbMain_Task().DataList()) {
            keepOpen(turn.tables.TbEvent_Trigger().GetOrDefault(task.Guide));
        }
        for (const auto& trigger : turn.tables.TbEvent_Trigger().DataList()) {
            if (trigger.TriggerType == kTaskListed) {
                keepOpen(&trigger);
            }
        }
        // Added after the exclusions, so it counts as done even if a task's trigger starts it.
        ids.push_back(kFirstBattleGuide);
    }
    turn.player.guides.insert(ids.begin(), ids.end());
    PushGuideList(turn);
}

void SkipTutorial(Turn& turn)
{
    FinishGuides(turn, {});
    // Tables without this row still let the rest of the command succeed.
    if (turn.tables.TbFunctionUnlock().GetOrDefault(kFightFunction)) {
        Unlock(turn, {kFightFunction});
    }
}

void SetHero(Turn& turn, int id, int level, int star)
{
    // Both rows are looked up before the hero is written.
    Existing(turn.tables.TbHero_Level().Get(id, level));
    Existing(turn.tables.TbHero_Star().Get(id, star));
    // The whole entry is replaced, so the stage starts from its default and climbs to the first
    // whose limit is not below the level. With limits of 20, 40 and 60, level 40 stops at the
    // second stage and level 45 at the third.
    Hero& hero = turn.player.heroes[id] = {level, star};
    while (turn.tables.TbBreakthrough().Get(hero.stage).LvLimit < level) {
        ++hero.stage;
    }
    RefreshHeroes(turn);
}

void SetBoxLevel(Turn& turn, int level, int64_t exp)
{
    // The level is checked before it is used to find its row, as && stops at the first failure.
    // Experience equal to UpExp still passes.
    Require(level >= 1 && level <= turn.constants.S1040 && exp >= 0 &&
            exp <= turn.tables.TbBattlebox_Level().Get(level).UpExp);
    turn.player.boxLevel = level;
    turn.player.boxExp = exp;
    PushBoxList(turn);
}

void SetCannon(Turn& turn, int id, Cannon cannon)
{
    Require(turn.tables.TbSide_Cannon_Level().Get(id, cannon.level) && cannon.level >= 1 && cannon.copies >= 0);
    turn.player.cannons[id] = cannon;
    RefreshCannons(turn);
}

// The tasks before it count as done, without their rewards.
void SetTask(Turn& turn, int id)
{
    const auto& table = turn.tables.TbMain_Task();
    turn.player.doneTasks.clear();
    // Walks back along PreTask until 0. If 30 follows 20 and 20 follows 10, which follows nothing,
    // the done tasks are 20 and 10. An insert that finds its id already there ends the walk, so a
    // circular chain cannot loop forever.
    for (int before = table.Get(id).PreTask; before != 0 && turn.player.doneTasks.insert(before).second;) {
        before = table.Get(before).PreTask;
    }
    // A fresh record, so no progress of the former task carries over.
    turn.player.task = {.id = id};
}

void FinishCurrentTask(Turn& turn)
{
    // Id 0 stands for having no task.
    Require(turn.player.task.id != 0);
    FinishTask(turn);
}

} // namespace

Change ParsePlayerCommand(const std::string& name, Arguments& arguments)
{
    if (name == "item") {
        const int id = arguments.Number();
        const auto count = arguments.Number<int64_t>();
        return [=](Turn& turn) { ChangeItem(turn, id, count); };
    }
    if (name == "hero") {
        // Declarators are evaluated from left to right, so the words are read as id, level and
        // star; "hero 12" alone means level 1 and star 0.
        const int id = arguments.Number(), level = arguments.NumberOr(1), star = arguments.NumberOr(0);
        return [=](Turn& turn) { SetHero(turn, id, level, star); };
    }
    if (name == "cannon") {
        const int id = arguments.Number(), level = arguments.NumberOr(1), copies = arguments.NumberOr(0);
        return [=](Turn& turn) { SetCannon(turn, id, {level, copies}); };
    }
    if (name == "box-level") {
        const int level = arguments.Number();
        const int exp = arguments.NumberOr(0);
        return [=](Turn& turn) { SetBoxLevel(turn, level, exp); };
    }
    if (name == "level") {
        // The capture is evaluated as the closure is made, so the word is read now and not when
        // the change runs.
        return [level = arguments.Number()](Turn& turn) {
            turn.SetNumbers({{Key::NIT_Level, turn.tables.TbPlay_Level().Get(level).Id}});
        };
    }
    if (name == "number") {
        const auto key = static_cast<Key>(arguments.Number());
        const auto value = arguments.Number<int64_t>();
        return [=](Turn& turn) { turn.SetNumbers({{key, value}}); };
    }
    if (name == "main-level") {
        return [level = arguments.Number()](Turn& turn) { SetMainLevel(turn, level); };
    }
    if (name == "dungeon-level") {
        const int level = arguments.Number();
        std::vector<int> rules;
        while (!arguments.AtEnd()) {
            rules.push_back(arguments.Number());
        }
        return [=](Turn& turn) { SetDungeonLevels(turn, level, rules); };
    }
    if (name == "building") {
        return [id = arguments.Number()](Turn& turn) { GiveBuilding(turn, turn.tables.TbHome_Build().Get(id)); };
    }
    if (name == "task") {
        return [id = arguments.Number()](Turn& turn) { SetTask(turn, id); };
    }
    if (name == "unlock") {
        return [ids = Ids(arguments)](Turn& turn) { UnlockFunctions(turn, ids); };
    }
    if (name == "guides") {
        return [ids = Ids(arguments)](Turn& turn) { FinishGuides(turn, ids); };
    }
    if (name == "finish-task") {
        return FinishCurrentTask;
    }
    // The empty Change tests false in Control::Run, which then reports an unknown command.
    return name == "skip-tutorial" ? SkipTutorial : Change();
}

} // namespace Vantor::Server
