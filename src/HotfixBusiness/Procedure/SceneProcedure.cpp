/*
 * Holds what the scenes have in common: the token of a visit, the switch that lets one request end
 * it, the cover for a departure and the way into a dungeon. A derived scene takes the switch with
 * BeginSwitch, may cover itself, and then calls ChangeSceneTo, which passes its own scene along as
 * the one being left.
 */
#include "HotfixBusiness/Procedure/SceneProcedure.h"

#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

constexpr float kFadeOutSeconds = 0.5f;

} // namespace

void SceneProcedure::OnEnter(ProcedureFsm& fsm)
{
    ProcedureBase::OnEnter(fsm);
    // Gives this visit a token of its own; the one that the last leave cancelled stays cancelled
    // for tasks still holding it.
    m_Visit.Renew();
    m_IsSwitching = false;
}

void SceneProcedure::OnLeave(ProcedureFsm& fsm, bool isShutdown)
{
    // Done at shutdown too, so a task that wakes up afterwards sees that its visit is over.
    m_Visit.Cancel();
    if (!isShutdown) {
        GameEntry::Event().UnsubscribeAll(this);
    }
}

bool SceneProcedure::IsLeavingScene()
{
    // The cast gives null for a procedure that is no scene, such as the login, and the answer is
    // then false.
    const auto* scene = dynamic_cast<const SceneProcedure*>(GameEntry::Procedure().CurrentProcedure().Get());
    return scene && scene->IsSwitching();
}

bool SceneProcedure::CameThroughCurtain() const
{
    return GetFsm().GetData<LoadingType>(Constant::Scene::LoadingType) != LoadingType::LoadingView;
}

void SceneProcedure::OpenMainForm() const
{
    UIExtension::OpenUIForm(UIFormId::UIMainForm, UIFormData{true, SceneNumber()});
}

void SceneProcedure::Announce(int musicId) const
{
    GameEntry::Event().Fire(EventTriggerArgs::Watched(EventKey::WatchEnterScene, {SceneNumber()}));
    SoundComponentExtension::PlayMusic(musicId);
}

void SceneProcedure::CoverScene(LoadingType curtain)
{
    for (const UIFormId form : {UIFormId::UIFightForm, UIFormId::UIMainForm}) {
        UIHelper::DoFadeForm(form, 1, 0, kFadeOutSeconds);
    }
    // Without the overlay form the forms still fade, only no curtain is drawn.
    if (const Ref<UIFlyForm> overlay = UIFlyForm::Find()) {
        curtain == LoadingType::UpCurtain ? overlay->PlayUpStartAni() : overlay->PlayDownStartAni();
    }
}

void SceneProcedure::ChangeSceneTo(ProcedureEnum next, LoadingType loadingType)
{
    ChangeScene(GetFsm(), loadingType, m_Scene, next);
}

void SceneProcedure::OnEnterBattleDungeonEventArgs()
{
    if (BeginSwitch()) {
        ChangeSceneTo(ProcedureEnum::ProcedureDungeon, LoadingType::LoadingView);
    }
}

} // namespace Vantor
