/*
 * Checks how kills counted on the device are combined with the task counts that the server sends,
 * across logins and a change of task. Task lists are pushed into the module as server responses,
 * kills are reported one by one, and the login flag tells a login's list from a later push.
 */
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "Support/GameEntryTest.h"

namespace Vantor {
namespace {

constexpr int kFirstKillTask = 20004;  // 5 kills
constexpr int kSecondKillTask = 20027; // 30 kills
constexpr int kKillMonsters = 10201;

class MainTaskTest : public GameEntryTest {
protected:
    void Push(bool isAll, int id, int kills, bool isFinished = false)
    {
        MainTaskListResponse response;
        response.set_isall(isAll);
        TaskInfo& task = *response.add_mapmaintask();
        task.set_id(id);
        task.set_finish(isFinished);
        TaskBehaviorInfo& behavior = *task.add_mapbehavior();
        behavior.set_id(kKillMonsters);
        behavior.set_num(kills);
        m_Tasks.MainTaskListRes(response);
    }

    void Kill(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_Tasks.NormalBattleKillMonster(1);
        }
    }

    // A restart or a reconnection: the login sends the whole list again.
    void LogIn(int id, int kills)
    {
        // The flag has to be down while the list is handled and up again afterwards, or the push
        // would not pass for part of a login.
        m_Login.loginFinish = false;
        Push(true, id, kills);
        m_Login.loginFinish = true;
    }

    std::string Progress() { return m_Tasks.GetMainTaskDesc(m_Tasks.FirstTask()->id(), true).Desc; }

    MainTaskModule& m_Tasks = GetModule<MainTaskModule>();
    LoginModule& m_Login = GetModule<LoginModule>();
};

TEST_F(MainTaskTest, AKillTaskThatComesAfterLoginStartsFromTheServersCountAlsoAfterARestart)
{
    LogIn(kFirstKillTask, 0);
    Kill(3);
    ASSERT_EQ(m_Tasks.FirstTask()->mapbehavior(0).num(), 3);
    LogIn(kFirstKillTask, 0);
    EXPECT_EQ(m_Tasks.FirstTask()->mapbehavior(0).num(), 3) << "the device keeps the kills that it has not reported";

    // The task is claimed and the next kill task arrives.
    Push(false, kFirstKillTask, 5, true);
    // The reply handler takes the request that was answered, built in place here, and learns from
    // it which task was claimed.
    m_Tasks.MainTaskRewardResponse([] {
        ::MainTaskRewardRequest request;
        request.set_id(kFirstKillTask);
        return request;
    }());
    Push(false, kSecondKillTask, 0);
    // The fallback is -1, so 0 proves that the stored count was really written and not just
    // missing.
    EXPECT_EQ(SettingComponentExtension::GetIntWithPlayerId("MainTaskKillMonsterCount", -1), 0);
    LogIn(kSecondKillTask, 0);
    EXPECT_EQ(m_Tasks.FirstTask()->mapbehavior(0).num(), 0) << "not the kills of the task before";
    Kill(2);

    // One that arrives with kills of its own keeps them, and counts on from them.
    m_Tasks.m_MainTaskInfoList.clear();
    Push(false, kFirstKillTask, 1);
    LogIn(kFirstKillTask, 0);
    EXPECT_EQ(m_Tasks.FirstTask()->mapbehavior(0).num(), 1);
    Kill(1);
    EXPECT_EQ(Progress(), m_Tasks.GetMainTaskDesc(kFirstKillTask, false).Desc + "(2/5)");
}

} // namespace
} // namespace Vantor
