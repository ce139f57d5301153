/*
 * Shows the first task of the main task module with its reward, progress and pointing finger, and
 * hides itself when there is none. A refresh event reloads the row if the first task has changed
 * and then redraws the progress; a claimed reward also plays a sound and, if a task is left, a
 * short effect. A tap asks the module for the reward of a reached task, or fires the trigger row
 * that leads to an unreached one.
 */
#include "HotfixBusiness/UI/Main/MainTaskItem.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {
namespace {

constexpr int kClaimedSound = 5101;
constexpr Milliseconds kReceiveEffectLasts = 250ms;
constexpr Milliseconds kTapLock = 250ms;
constexpr Milliseconds kGuideLooked = 200ms; // how often the claim finger looks for a guide

// A null row stands for no task as well as for a task whose id is not in the table, so callers
// test the row alone.
cfg::RowPtr<cfg::Main_Task> FirstTask()
{
    const TaskInfoPtr task = GetModule<MainTaskModule>().FirstTask();
    return task ? GameEntry::Tables().TbMain_Task().GetOrDefault(task->id()) : cfg::RowPtr<cfg::Main_Task>();
}

// The trigger row that leads the player to a task's goal; 0 for none.
int WayTo(const cfg::Main_Task& task)
{
    // The task's own guide wins. Only with Guide at 0 does the first entry of OrBehavior decide,
    // through the Jump of its row.
    if (task.Guide != 0 || task.OrBehavior.empty()) {
        return task.Guide;
    }
    const auto behavior = GameEntry::Tables().TbPlayer_Behavior().GetOrDefault(task.OrBehavior.front());
    return behavior ? behavior->Jump : 0;
}

} // namespace

VANTOR_CLASS(MainTaskItem);

void MainTaskItem::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_Btn_Task->onClick.Add(this, &MainTaskItem::OnClickTask);
    m_Btn_GM->SetActive(VantorSettingsUtils::IsGM());
    if (VantorSettingsUtils::IsGM()) {
        m_Btn_GM->onClick.Add(this, &MainTaskItem::OnGMComplete);
    }
}

void MainTaskItem::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // A close cancels the effect's wait and can leave its node switched on, so each opening starts
    // with it hidden.
    m_Rect_Recive->SetActive(false);
    SetCurMainTask();
    RefreshProgress();
}

void MainTaskItem::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    m_TokenSource.Cancel();
    // The delayed finger and the repeated look for a guide share this one timer id, so a single
    // cancel ends either.
    GameEntry::Timer().CancelTimer(m_FingerTimer);
    m_IsIdleFinger = false;
}

void MainTaskItem::OnRegisterEvent()
{
    GameEntry::Event().Subscribe(this, &MainTaskItem::OnMainTaskRefreshEventArgs);
    GameEntry::Event().Subscribe(this, &MainTaskItem::OnShowMainTaskFormFingerEventArgs);
}

void MainTaskItem::SetCurMainTask()
{
    m_CurMainTask = FirstTask();
    if (m_CurMainTask && !m_CurMainTask->TaskReward.empty()) {
        const cfg::ItemNeed& reward = m_CurMainTask->TaskReward.front();
        m_TxtM_IconNum->SetText(UIHelper::ToUnitString(reward.Num));
        // The exchange stores the new id and yields the old one, so the icon is set only when the
        // item differs. From -1 to item 7 it is set; a following task that also pays item 7 leaves
        // it alone.
        if (std::exchange(m_RewardID, reward.ItemId) != reward.ItemId) {
            UIHelper::SetItemIcon(m_Img_Icon, reward.ItemId);
        }
    }
    SetActive(static_cast<bool>(m_CurMainTask));
}

void MainTaskItem::RefreshProgress()
{
    // A timer started for the former state must not raise the finger after the task or its
    // progress has changed.
    GameEntry::Timer().CancelTimer(m_FingerTimer);
    if (!m_CurMainTask) {
        return;
    }
    const auto progress = GetModule<MainTaskModule>().GetMainTaskDesc(m_CurMainTask->ID, true);
    m_TxtM_Desc->SetText(progress.Desc);
    m_NewAnim_complete->SetActive(progress.Finish);
    m_Img_In->SetActive(!progress.Finish);

    const bool wantsFinger = progress.Finish && m_CurMainTask->CompleteFinger == 1;
    const Milliseconds delay(m_CurMainTask->FingerDelayTime);
    const bool keepsIdleFinger = !progress.Finish && m_IsIdleFinger && GetModule<MainTaskModule>().IsShowClickTip();
    SetFinger(keepsIdleFinger);
    // With a finished task, CompleteFinger 1 and FingerDelayTime 3000, the finger is put away now
    // and considered again after 3000 ms. With a delay of 0 it shows at once, unless a guide is
    // running.
    if (wantsFinger && delay <= 0ms) {
        ShowClaimFingerWhileTaskStays();
    } else if (wantsFinger) {
        m_FingerTimer = GameEntry::Timer().AddOnceTimer(this, delay, [this] { ShowClaimFingerWhileTaskStays(); });
    }
}

// The bar stays in sight under a guide, but its finger is put away until the guide ends: one hand is shown at a time,
// and a guide that holds the screen takes the tap that it would ask for. It looks again until the task changes.
void MainTaskItem::ShowClaimFingerWhileTaskStays()
{
    SetFinger(!GuideManager::Instance().IsGuiding());
    m_FingerTimer = GameEntry::Timer().AddOnceTimer(this, kGuideLooked, [this] { ShowClaimFingerWhileTaskStays(); });
}

void MainTaskItem::OnMainTaskRefreshEventArgs(const MainTaskRefreshEventArgs& e)
{
    const auto first = FirstTask();
    // This also holds when either row is null, so an empty bar picks up a new task and a bar whose
    // task has gone hides itself.
    if (!first || !m_CurMainTask || first->ID != m_CurMainTask->ID) {
        SetCurMainTask();
    }
    RefreshProgress();
    if (e.IsReceive) {
        SoundComponentExtension::PlayUISound(kClaimedSound);
        // Tested after the reload above: with no task left the bar is hidden, and the effect is
        // left out.
        if (m_CurMainTask) {
            PlayReceiveEffect();
        }
    }
}

void MainTaskItem::OnShowMainTaskFormFingerEventArgs(const ShowMainTaskFormFingerEventArgs& e)
{
    m_IsIdleFinger = e.Val;
    SetFinger(e.Val);
}

Task<> MainTaskItem::PlayReceiveEffect()
{
    m_TokenSource.Renew();
    m_Rect_Recive->SetActive(true);
    co_await DelayUnscaled(kReceiveEffectLasts, m_TokenSource.Token());
    m_Rect_Recive->SetActive(false);
}

void MainTaskItem::OnClickTask()
{
    if (!m_CurMainTask) {
        return;
    }
    // The button is locked before the request is sent, so a double tap within 250 ms does not ask
    // for the reward twice.
    DelayClick();
    MainTaskModule& tasks = GetModule<MainTaskModule>();
    if (tasks.IsReach(m_CurMainTask->ID)) {
        tasks.MainTaskRewardRequest(m_CurMainTask->ID);
    } else if (const int row = WayTo(*m_CurMainTask)) {
        GameEntry::Event().Fire(EventTriggerArgs::Row(row));
    }
}

Task<> MainTaskItem::DelayClick()
{
    m_Btn_Task->SetInteractable(false);
    // This wait does not use m_TokenSource, so closing the bar meanwhile does not cancel the
    // unlocking and leave the button dead at the next opening.
    co_await Delay(kTapLock);
    m_Btn_Task->SetInteractable(true);
}

void MainTaskItem::OnGMComplete()
{
    GetModule<ItemModule>().GMCommandReqAdd(GMCommandType::FinishMainTask, 0, 0);
}

} // namespace Vantor
