/*
 * Keeps the main tasks that the server sends, builds their texts, counts kills for them and claims
 * their rewards. Each task of a server list goes through UpdateMapMainTask, which replaces the old
 * entry and fires events, before SortTaskList restores the order that the rest relies on. Kills
 * are added up on the device and saved in the player's settings until the target is reached, and
 * only then does a request go out. A confirmed reward takes its task off the list.
 */
#include "HotfixBusiness/Module/MainTaskModule.h"

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

namespace Vantor {
namespace {

using namespace ModuleTools;

constexpr int kKillMonsters = 10201;
// The server hears of kills only when there are enough, so the device keeps the count until then.
constexpr std::string_view kKillCountSetting = "MainTaskKillMonsterCount";

constexpr int ClassOf(int behaviorId)
{
    // Picks the hundreds and thousands digits: 10201 % 10000 is 201, and 201 / 100 is 2, so
    // kKillMonsters is of class 2.
    return behaviorId % 10000 / 100;
}

int FirstOrZero(const std::vector<int>& list)
{
    return list.empty() ? 0 : list.front();
}

cfg::RowPtr<cfg::Main_Task> RowOf(int mainTaskId)
{
    return GameEntry::Tables().TbMain_Task().GetOrDefault(mainTaskId);
}

// The kills of an unfinished kill task; null for any other.
TaskBehaviorInfo* KillCountOf(TaskInfo& task)
{
    // Only the first behavior is looked at. The result points into the task itself, so a number
    // written through it changes the entry in the list, and it must not be used after the task is
    // gone.
    const bool isCounting = !task.finish() && task.mapbehavior_size() > 0 && task.mapbehavior(0).id() == kKillMonsters;
    return isCounting ? task.mutable_mapbehavior(0) : nullptr;
}

void Announce(EventKey key, int mainTaskId)
{
    GameEntry::Event().Fire(EventTriggerArgs::Watched(key, {mainTaskId}));
}

void PlayRewardAnimation(const cfg::Main_Task& row)
{
    // Only the first reward is animated, even if the row names several.
    if (row.IsRewardAnimation != 1 || row.TaskReward.empty()) {
        return;
    }
    const cfg::ItemNeed& reward = row.TaskReward.front();
    if (const auto item = GameEntry::Tables().TbItem().GetOrDefault(reward.ItemId); item && item->UIRoute != 0) {
        const std::vector numbers{reward.ItemId, static_cast<int>(reward.Num)};
        GameEntry::Event().Fire(EventTriggerArgs::Row(item->UIRoute, numbers));
    }
}

// ---- Descriptions

// The name of a table's row; without one, the text of `otherwise`, if there is such a key.
template <typename Table>
std::string NameIn(const Table& table, int id, std::string_view otherwise = {})
{
    if (const auto row = table.GetOrDefault(id)) {
        return Localize(row->Name);
    }
    return otherwise.empty() ? std::string() : Localize(otherwise);
}

std::string NameOfWork(int type)
{
    const auto& works = GameEntry::Tables().TbHome_Work().DataList();
    // The type is not the table's key, so the rows are searched in order and the first match gives
    // the name.
    const auto work = std::ranges::find(works, type, &cfg::Home_Work::Type);
    return work == works.end() ? std::string() : Localize(work->Name);
}

std::string NameOfCannonType(int type)
{
    if (type == 0) {
        return Localize(LanguageKey::Behavior_SpecialDes10002);
    }
    return type == 1 ? Localize(LanguageKey::Side_Cannon_Text10008) : Localize(LanguageKey::Side_Cannon_Text10009);
}

// The kinds of goal whose text takes more, or less, than the count.
enum Goal {
    kOpenBoxes = 5,
    kWithoutText = 8,
    kTriggered = 9,
    kWinDungeons = 10,
    kClaimOfflineReward = 11,
    kOwnBuildings = 17,
    kBuildingLevel = 18,
    kDungeonStep = 19,
    kPlaceCannons = 20,
    kSpeedUp = 21,
    kHeroLevel = 26,
    kAssignWorkers = 27,
    kBuildLevels = 28,
    kGatherItems = 29,
    kGainItems = 30,
    // Types from 1 up to this one that have no case of their own get the plain text with the
    // count. A type outside that range gives an empty text, so a new highest type has to raise
    // this value.
    kLastGoal = 32,
};

// The order of the arguments is part of the contract with the localized texts: building levels,
// dungeon steps and hero levels pass the name before the count, while the other texts with both
// pass the count first.
std::string Describe(const cfg::Player_Behavior& behavior, int count, int param)
{
    const cfg::Tables& tables = GameEntry::Tables();
    const std::string_view format = behavior.BehaviorDes;

    switch (behavior.BehaviorType) {
    case kWithoutText: return {};
    case kTriggered:
    case kClaimOfflineReward:
    case kSpeedUp: return Localize(format);
    case kOpenBoxes: return Localize(format, count, NameIn(tables.TbItem(), param, LanguageKey::Side_Cannon_Text10021));
    case kWinDungeons:
        return Localize(format, count, NameIn(tables.TbBattle_DungeonRule(), param, LanguageKey::Show_Text_10138));
    case kOwnBuildings: return Localize(format, count, NameIn(tables.TbBuild_Type(), param));
    case kBuildingLevel:
    case kBuildLevels: return Localize(format, NameIn(tables.TbBuild_Type(), param), count);
    case kDungeonStep: return Localize(format, NameIn(tables.TbBattle_DungeonRule(), param), count);
    case kPlaceCannons: return Localize(format, count, NameOfCannonType(param));
    case kHeroLevel:
        return Localize(format, param == 0 ? Localize(LanguageKey::Show_Text_10054) : NameIn(tables.TbHero(), param),
                        count);
    case kAssignWorkers: return Localize(format, count, NameOfWork(param));
    case kGatherItems:
        return Localize(param == ItemIds::kWood ? LanguageKey::Behavior_SpecialDes10001 : format, count,
                        NameIn(tables.TbItem(), param));
    case kGainItems: return Localize(format, count, NameIn(tables.TbItem(), param));
    default: return behavior.BehaviorType >= 1 && behavior.BehaviorType <= kLastGoal ? Localize(format, count) : "";
    }
}

} // namespace

void MainTaskModule::OnInit()
{
    GameEntry::Event().Subscribe<BattleNormalKillMonsterEventArgs>(this,
                                                                   &MainTaskModule::OnBattleNormalKillMonsterEventArgs);
}

// ---- Questions

TaskInfoPtr MainTaskModule::GetTaskInfo(int mainTaskId) const
{
    const auto found = std::ranges::find(m_MainTaskInfoList, mainTaskId, &TaskInfo::id);
    return found == m_MainTaskInfoList.end() ? nullptr : *found;
}

bool MainTaskModule::IsReach(int mainTaskId) const
{
    const TaskInfoPtr task = GetTaskInfo(mainTaskId);
    return task && task->finish();
}

// Searches all listed tasks, finished ones included. It compares whole behavior ids such as 10201,
// not the class that ClassOf takes from them.
bool MainTaskModule::GetBehaviorType(int behaviorType) const
{
    return std::ranges::any_of(m_MainTaskInfoList, [behaviorType](const TaskInfoPtr& task) {
        return std::ranges::count(task->mapbehavior(), behaviorType, &TaskBehaviorInfo::id) > 0;
    });
}

bool MainTaskModule::IsShowClickTip() const
{
    const TaskInfoPtr task = FirstTask();
    // Only the first task can ask for the finger, and no longer once it is finished.
    const auto row = task && !task->finish() ? RowOf(task->id()) : nullptr;
    return row && row->StartFinger == 1;
}

int MainTaskModule::GetTaskConditionNum(int mainTaskId)
{
    const auto row = RowOf(mainTaskId);
    return row ? FirstOrZero(row->TaskNumber) : 0;
}

MainTaskProgressData MainTaskModule::GetMainTaskDesc(int mainTaskId, bool needProgress) const
{
    const TaskInfoPtr task = GetTaskInfo(mainTaskId);
    const auto row = RowOf(mainTaskId);
    std::string text;
    int current = 0;
    int target = 0;
    // If anything here is missing, the text stays empty and both numbers stay 0, which reads as
    // (0/0) when progress is wanted. A complete task with 3 of 10 has (3/10) after its text.
    if (task && row && task->mapbehavior_size() > 0 &&
        GameEntry::Tables().TbPlayer_Behavior().GetOrDefault(task->mapbehavior(0).id())) {
        text = GetTaskDescByMainTask(mainTaskId);
        current = task->mapbehavior(0).num();
        // Here -1 marks a row without a number, whereas GetTaskConditionNum gives 0 for it.
        target = row->TaskNumber.empty() ? -1 : row->TaskNumber.front();
    }
    return {needProgress ? Format("{0}({1}/{2})", text, current, target) : text, task && task->finish()};
}

std::string MainTaskModule::GetTaskDescByMainTask(int mainTaskId)
{
    const auto row = RowOf(mainTaskId);
    if (!row) {
        return {};
    }
    // A text written for the task itself wins. Without one, the text is built from the first
    // behavior, the first number and the first type of the row.
    if (!row->TaskMainDes.empty()) {
        return Localize(row->TaskMainDes);
    }
    const auto behavior = GameEntry::Tables().TbPlayer_Behavior().GetOrDefault(FirstOrZero(row->OrBehavior));
    return behavior ? Describe(*behavior, FirstOrZero(row->TaskNumber), FirstOrZero(row->BehaviorType)) : "";
}

// ---- Progress

void MainTaskModule::NormalBattleKillMonster(int count)
{
    const TaskInfoPtr task = FirstTask();
    TaskBehaviorInfo* kills = task ? KillCountOf(*task) : nullptr;
    if (!kills) {
        return;
    }
    const int target = GetTaskConditionNum(task->id());
    // Widened so that the sum cannot overflow. With 8 kills, 3 new ones and a target of 10, the
    // request carries the target 10 and not 11, and the local count is left as it was.
    if (int64_t{kills->num()} + count >= target) {
        TriggerBehaviorRequest(ClassOf(kKillMonsters), target);
        return;
    }
    kills->set_num(kills->num() + count);
    SettingComponentExtension::SetIntWithPlayerId(kKillCountSetting, kills->num());
    // Fired after the new number is in the task, so that a listener who asks for the description
    // gets the current count.
    Fire<MainTaskRefreshEventArgs>(task->id(), false);
}

void MainTaskModule::TriggerBehaviorRequest(int behavior, int num)
{
    const auto isOfClass = [behavior](const TaskBehaviorInfo& info) { return ClassOf(info.id()) == behavior; };
    for (const TaskInfoPtr& task : m_MainTaskInfoList) {
        // One request goes out for each matching task, with the parameter from that task's own
        // row. Two tasks of the same class therefore cause two requests, and a task without a row
        // causes none.
        if (const auto row = RowOf(task->id()); row && std::ranges::any_of(task->mapbehavior(), isOfClass)) {
            ::TriggerBehaviorRequest request;
            request.set_behaviortype(behavior);
            request.set_param0(FirstOrZero(row->BehaviorType));
            request.set_num(num);
            Send(MID::TriggerBehaviorReq, request);
        }
    }
}

void MainTaskModule::MainTaskListRes(const MainTaskListResponse& response)
{
    // Only a full list that comes before login has finished starts from nothing. A full list that
    // comes later is merged like a partial one, so tasks that it does not mention stay.
    const bool initial = response.isall() && !GetModule<LoginModule>().IsLoginFinish();
    if (initial) {
        m_MainTaskInfoList.clear();
    }
    for (const TaskInfo& task : response.mapmaintask()) {
        UpdateMapMainTask(std::make_shared<TaskInfo>(task), initial);
    }
    // Has to come before the event, which names the first task. An empty list is reported with the
    // id 0.
    SortTaskList();
    Fire<MainTaskRefreshEventArgs>(FirstTask() ? FirstTask()->id() : 0, false);
}

void MainTaskModule::UpdateMapMainTask(TaskInfoPtr task, bool initial)
{
    const int id = task->id();
    // For an unknown id GetTaskInfo gives null, which matches no entry, so nothing is erased and
    // the task counts as new. A known task is taken out and appended, which breaks the order until
    // SortTaskList runs.
    const bool isNew = std::erase(m_MainTaskInfoList, GetTaskInfo(id)) == 0;
    m_MainTaskInfoList.push_back(task);

    // During login the saved count replaces the number from the server, which has not heard of
    // those kills. Afterwards a newly opened kill task overwrites the saved count with its own
    // number, so that the kills of an earlier task do not carry over. An update of a listed task
    // does neither.
    if (TaskBehaviorInfo* kills = isNew ? KillCountOf(*task) : nullptr) {
        if (initial) {
            kills->set_num(SettingComponentExtension::GetIntWithPlayerId(kKillCountSetting, 0));
        } else {
            SettingComponentExtension::SetIntWithPlayerId(kKillCountSetting, kills->num());
        }
    }
    // Tasks of the initial list are only taken in. Announcing them would repeat their opening or
    // finish at each login.
    if (initial) {
        return;
    }
    if (task->finish()) {
        Fire<MainTaskFinishEventArgs>(id);
        if (RowOf(id)) {
            Fire<TaskGuildArrowDesEventArgs>();
            Announce(EventKey::WatchMainTaskFinish, id);
        }
    } else if (isNew && RowOf(id)) {
        Announce(EventKey::WatchMainTaskOpen, id);
    }
}

void MainTaskModule::SortTaskList()
{
    constexpr int kFinishedKey = 100'000;
    // Sorts from the highest key down, so finished tasks come first and the others follow by
    // falling id: a finished 9 with an open 12 and 15 gives 9, 15, 12. This holds as long as ids
    // stay below kFinishedKey. The stable sort keeps finished tasks, which share one key, in their
    // present order.
    std::ranges::stable_sort(m_MainTaskInfoList, std::greater(),
                             [](const TaskInfoPtr& task) { return task->finish() ? kFinishedKey : task->id(); });
}

// ---- Rewards

void MainTaskModule::MainTaskRewardRequest(int mainTaskId)
{
    ::MainTaskRewardRequest request;
    request.set_id(mainTaskId);
    m_RewardClaim.Send(MID::MainTaskRewardReq, request);
}

void MainTaskModule::MainTaskRewardResponse(const ::MainTaskRewardRequest& request)
{
    constexpr int kMainTaskType = 1;

    // The erase also decides whether to go on. A second answer for the same id finds no entry and
    // returns here, so the analytics report and the reward animation come once for a listed task.
    if (std::erase(m_MainTaskInfoList, GetTaskInfo(request.id())) == 0) {
        return;
    }
    TraceEventMgr::Instance().OnOverTask(PlayerId(), ServerId(), kMainTaskType, request.id(), User().UserLevel(),
                                         User().CombatPower());
    // No new sort is needed before this, since taking out one entry leaves the others in order.
    Fire<MainTaskRefreshEventArgs>(0, true);
    if (const auto row = RowOf(request.id())) {
        Announce(EventKey::WatchMainTaskReceived, row->ID);
        PlayRewardAnimation(*row);
    }
}

} // namespace Vantor
