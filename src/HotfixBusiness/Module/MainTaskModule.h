#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/Module/ClaimInFlight.h"
#include "Messages/game/TaskMessage.pb.h"

namespace Vantor {

using TaskInfoPtr = std::shared_ptr<TaskInfo>;

struct MainTaskProgressData {
    std::string Desc;
    bool Finish = false;
};

// The current main tasks: their progress, texts and rewards. Kills are counted here, all else by the server.
class MainTaskModule final : public BaseModule {
public:
    void OnInit() override;

    // The one that the player sees; null when there is none.
    TaskInfoPtr FirstTask() const { return m_MainTaskInfoList.empty() ? nullptr : m_MainTaskInfoList.front(); }
    // Null unless the task is current.
    TaskInfoPtr GetTaskInfo(int mainTaskId) const;
    bool IsProgress(int mainTaskId) const { return GetTaskInfo(mainTaskId) != nullptr; }
    // Current and finished.
    bool IsReach(int mainTaskId) const;
    // Whether a current task has the behaviour of this id.
    bool GetBehaviorType(int behaviorType) const;
    // Whether an idle player is to be pointed to the first task.
    bool IsShowClickTip() const;

    MainTaskProgressData GetMainTaskDesc(int mainTaskId, bool needProgress) const;
    static std::string GetTaskDescByMainTask(int mainTaskId);
    static int GetTaskConditionNum(int mainTaskId);

    void NormalBattleKillMonster(int count);
    // Sends nothing while the last claim waits for its reply.
    void MainTaskRewardRequest(int mainTaskId);
    // Reports that a class of behaviours has reached `num`, once for each current task that has one of it.
    void TriggerBehaviorRequest(int behavior, int num);

    void MainTaskListRes(const MainTaskListResponse& response);
    void MainTaskRewardResponse(const ::MainTaskRewardRequest& request);

    // Finished tasks first, then from the highest id down.
    std::vector<TaskInfoPtr> m_MainTaskInfoList;

private:
    void OnBattleNormalKillMonsterEventArgs() { NormalBattleKillMonster(1); }
    void UpdateMapMainTask(TaskInfoPtr task, bool initial);
    void SortTaskList();

    ClaimInFlight m_RewardClaim;
};

} // namespace Vantor
