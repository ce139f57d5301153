/*
 * Turns a trigger row's numbers into one action on the UI, the tasks, the guides or the home
 * scene. Fire stores the row in m_EventData and picks a handler by its type; the handlers read
 * their numbers back through GetIntDataIndex. Since that storage is shared, the next Fire
 * overwrites it, and a handler that waits must take its numbers out beforehand.
 */
#include "HotfixBusiness/Event/Trigger/EventManager.h"

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Dialogue/DialogueFormData.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_UnfoldForm.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

namespace Vantor {
namespace {

constexpr int kToBuilding = 1;
constexpr int kToSpot = 2;
// As a task id in a row, this asks for the last finished task in the list instead of a particular
// one.
constexpr int kLastFinishedTask = -1;
constexpr Milliseconds kFormFades = 500ms;

} // namespace

void EventManager::Fire(int id, int type, std::vector<int> intDataList, std::string stringData)
{
    m_EventData = {id, static_cast<EventKey>(type), std::move(intDataList), std::move(stringData)};
    switch (m_EventData.EventType) {
    case EventKey::FireMainTaskGetRewardAni: return FireMainTaskGetRewardAni();
    case EventKey::FireMainTaskTrigger: return FireMainTaskTrigger();
    case EventKey::FireOpenUI: return FireOpenUI();
    case EventKey::FireBeginGuide: return FireFireBeginGuide();
    case EventKey::FireShowOrHideMainTaskItem: return FireShowOrHideMainTaskItem();
    case EventKey::FireShowOrHideForm: return FireShowOrHideForm();
    case EventKey::FireGuidanceBuild: return FireGuidanceBuild();
    // The task is not awaited, so Fire can return before the dialogue has opened.
    case EventKey::FireShowDialogue: FireShowDialogue(); return;
    case EventKey::FireMainTaskGetReward: return FireMainTaskGetReward();
    case EventKey::FireOpenSupplesBox: return FireOpenSupplesBox();
    case EventKey::FireHideHomeHero: return FireHideHomeHero();
    case EventKey::FireHideMainFormBottom: return FireHideMainFormBottom();
    default: return;
    }
}

int EventManager::GetIntDataIndex(size_t index) const
{
    // Handlers rely on the 0 for numbers left out: a row of just 12 makes FireShowOrHideForm read
    // 12, 0, 0 and fade form 12 out over kFormFades.
    return index < m_EventData.IntDataList.size() ? m_EventData.IntDataList[index] : 0;
}

void EventManager::FireMainTaskGetRewardAni()
{
    if (const Ref<UIFlyForm> overlay = UIFlyForm::Find()) {
        overlay->OnFlyItem(m_EventData);
    }
}

void EventManager::FireMainTaskTrigger()
{
    if (const int behavior = GetIntDataIndex(0)) {
        GetModule<MainTaskModule>().TriggerBehaviorRequest(behavior, 0);
    }
}

void EventManager::FireOpenUI()
{
    UIExtension::OpenUIForm(GetIntDataIndex(0));
}

void EventManager::FireFireBeginGuide()
{
    const int guideId = GetIntDataIndex(0);
    if (guideId != 0 && !GetModule<GuideModule>().GetGuideIsComplete(guideId)) {
        GuideManager::Instance().CheckStartGuide(guideId);
    }
}

void EventManager::FireShowOrHideMainTaskItem()
{
    if (const Ref<UIMainForm> main = UIMainForm::Find(); main && main->MainTask()) {
        // Only 1 shows the item; any other number, or none, hides it.
        main->MainTask()->SetActive(GetIntDataIndex(0) == 1);
    }
}

void EventManager::FireShowOrHideForm()
{
    if (const Ref<UILocalForm> form = UIExtension::GetUIForm<UILocalForm>(GetIntDataIndex(0))) {
        // A fade still running on this group is stopped first, or it would compete with the new
        // one for the same alpha. The numbers are the form, nonzero to show, and 1 to skip the
        // fade: 12, 1, 1 shows form 12 at once.
        Tweens::Kill(form->GetCanvasGroup());
        Tweens::Fade(form->GetCanvasGroup(), GetIntDataIndex(1) != 0 ? 1 : 0,
                     GetIntDataIndex(2) == 1 ? 0ms : kFormFades);
    }
}

void EventManager::FireGuidanceBuild()
{
    // The task bar is in the battle too, where the guidance's light would hang in the sky.
    if (!IsInProcedure(ProcedureEnum::ProcedureHome)) {
        return;
    }
    if (GetIntDataIndex(0) == kToBuilding) {
        GetModule<HomeModule>().GuidanceBuildByType(GetIntDataIndex(1), 1);
    } else if (GetIntDataIndex(0) == kToSpot) {
        GetModule<HomeModule>().GuidanceShapeByType(GetIntDataIndex(1));
    }
}

Task<> EventManager::FireShowDialogue()
{
    // The id is read before the first wait, because another Fire may replace m_EventData while the
    // form opens.
    const int dialogueId = GetIntDataIndex(0);
    // Leaving here, before the indicator is shown, means there is nothing to hide again.
    if (dialogueId <= 0) {
        co_return;
    }
    UIHelper::ShowELoading(true);
    // The indicator takes every touch, so it must go however the open ends.
    co_await Settled(AwaitableExtensions::OpenUIFormAsync(UIFormId::UIRoleDialogueForm,
                                                          DialogueFormData::Get(dialogueId, false, false)));
    UIHelper::HideELoading();
}

void EventManager::FireMainTaskGetReward()
{
    MainTaskModule& tasks = GetModule<MainTaskModule>();
    int id = GetIntDataIndex(0);
    if (id == kLastFinishedTask) {
        // The loop runs to the end so that the last match wins: with 5 finished, 6 unfinished and
        // 7 finished, the id becomes 7. If none is finished it stays kLastFinishedTask.
        for (const auto& task : tasks.m_MainTaskInfoList) {
            id = task->finish() ? task->id() : id;
        }
    }
    // An id given outright in the row passes the same check, so no reward is requested for a task
    // that IsReach rejects.
    if (tasks.IsReach(id)) {
        tasks.MainTaskRewardRequest(id);
    }
}

void EventManager::FireOpenSupplesBox()
{
    if (const Ref<UIMainForm> main = UIMainForm::Find()) {
        // If the ship's form is already open below the main form, switching its inner tab is
        // enough. Otherwise whatever is open there is closed before the ship tab is selected with
        // the supply boxes as its inner tab.
        if (const auto shipTab = main->SubForm().As<UISideCannon_UnfoldForm>()) {
            shipTab->SwitchTab(UIMainForm::kSupplyBoxes);
            return;
        }
        main->OnCloseBottom();
        main->OnSelectBottom(UIMainForm::kShipTab, EFunctionUnlockID::Ship, UIMainForm::kSupplyBoxes);
    }
}

void EventManager::FireHideHomeHero()
{
    PlayerEntityManager::Instance().HideRole(GetIntDataIndex(0));
}

void EventManager::FireHideMainFormBottom()
{
    if (const Ref<UIMainForm> main = UIMainForm::Find()) {
        main->OnCloseBottom();
    }
}

} // namespace Vantor
