/*
 * Opens the offline form on a tap and plays one of two animations whenever the number behind the
 * OfflineGet red point changes.
 */
#include "HotfixBusiness/UI/Offline/OfflineBtn.h"

#include "Engine/Animation/Animator.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"

namespace Vantor {

VANTOR_CLASS(OfflineBtn);

void OfflineBtn::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    Get<UIButtonSuper>()->onClick.Add(this, &OfflineBtn::OnOffline);
}

void OfflineBtn::OnRegisterEvent()
{
    RedPointSystem::Instance().SubscribeNumChangeCallback(
        RedPointConst::OfflineGet, {this, std::bind_front(&OfflineBtn::OnOfflineRedChange, this)});
}

void OfflineBtn::OnUnRegisterEvent()
{
    // The subscription was made with `this` as its owner, so the same pointer takes it away again.
    RedPointSystem::Instance().UnsubscribeNumChangeCallback(RedPointConst::OfflineGet, this);
}

void OfflineBtn::OnOfflineRedChange(const RedPointNode& node)
{
    // A change that comes while the function is locked or the button is hidden plays nothing, and
    // it is not kept here for later.
    if (GetModule<UnlockModule>().GetFuncIsUnlock(EFunctionUnlockID::OfflineReward, false) &&
        GetNode().IsActiveInHierarchy()) {
        Get<Animator>()->Play(node.PointNum() > 0 ? "anim_UImainform_btn_offie" : "anim_UImainform_btn_offie_off");
    }
}

void OfflineBtn::OnOffline()
{
    UIExtension::OpenUIForm(UIFormId::UIOfflineForm);
}

} // namespace Vantor
