/*
 * Makes parts of the interface show whether a game function is unlocked. The template names the
 * function and the parts, and SetFunctionId can change the function later. While enabled, the lock
 * listens for unlocks and logins, and each of them ends in RefreshUnlock, which asks the
 * UnlockModule afresh and keeps no answer of its own.
 */
#include "HotfixBusiness/UI/Widgets/CommonLock.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

// How a function's row wants it to look while it is locked.
enum ShowType { kMarked = 1, kGrayed, kHidden };

} // namespace

VANTOR_CLASS(CommonLock);

void CommonLock::Load(const Fields& fields)
{
    if (int id = 0; fields.Read("functionId", id)) {
        FunctionID = static_cast<EFunctionUnlockID>(id);
    }
    fields.Read("mark", m_Trans_Lock);
    // A template may leave out parts that it does not use; the helpers below test each one before
    // touching it.
    fields.Read("grayIcon", GrayIcon);
    fields.Read("grayIcon1", GrayIcon1);
    fields.Read("graySkeleton", GraySkeleton);
    fields.Read("hideObj", HideObj);
}

void CommonLock::OnEnable()
{
    UISubView::OnEnable();
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &CommonLock::OnUnlockFunction);
    // The whole list that each login brings announces nothing, and a function may have opened while the connection
    // was down.
    events.Subscribe<LoginFinishEventArgs>(this, &CommonLock::RefreshUnlock);
    // Unlocks that came while the lock was disabled were not heard, so the look is brought up to
    // date here.
    RefreshUnlock();
}

void CommonLock::OnDisable()
{
    UISubView::OnDisable();
    // The event pool may have gone first when the application ends.
    if (const auto events = Components::Find<EventComponent>()) {
        events->UnsubscribeAll(this);
    }
}

void CommonLock::OnUnlockFunction(const UnlockFunctionEventArgs& e)
{
    if (e.FuncId == static_cast<int>(FunctionID)) {
        RefreshUnlock();
    }
}

void CommonLock::SetFunctionId(EFunctionUnlockID funcId)
{
    FunctionID = funcId;
    RefreshUnlock();
}

void CommonLock::RefreshUnlock()
{
    // An open function undoes every kind of locked look at once, so it does not matter which of
    // them was applied before.
    if (GetModule<UnlockModule>().GetFuncIsUnlock(FunctionID)) {
        ShowMark(false);
        GrayIcons(false);
        SetSkeletonMaterial(nullptr);
        ShowHideObj(true);
        return;
    }
    const auto row = GameEntry::Tables().TbFunctionUnlock().GetOrDefault(static_cast<int>(FunctionID));
    // Without a row, or with a value outside 1 to 3, nothing is changed and the parts keep their
    // present look.
    switch (row ? row->ShowType : 0) {
    // The mark goes with gray icons, but the skeleton keeps its colours; only kGrayed changes its
    // material.
    case kMarked:
        ShowMark(true);
        GrayIcons(true);
        break;
    case kGrayed:
        ShowMark(false);
        GrayIcons(true);
        SetSkeletonMaterial(UIGray::GetGrayMat());
        break;
    case kHidden:
        ShowMark(false);
        ShowHideObj(false);
        break;
    default: break;
    }
}

void CommonLock::ShowMark(bool isShown)
{
    if (m_Trans_Lock) {
        m_Trans_Lock->SetActive(isShown);
    }
}

void CommonLock::GrayIcons(bool isGray)
{
    for (const Ref<Image>& icon : {GrayIcon, GrayIcon1}) {
        if (icon) {
            (isGray ? UIGray::SetUIGray : UIGray::Recovery)(icon);
        }
    }
}

void CommonLock::SetSkeletonMaterial(const MaterialPtr& material)
{
    if (GraySkeleton) {
        GraySkeleton->SetMaterial(material);
    }
}

// The node stays active, as the lock itself may lie below it.
void CommonLock::ShowHideObj(bool isShown)
{
    if (HideObj) {
        CanvasGroup& group = HideObj->GetOrAdd<CanvasGroup>();
        // Alpha alone would leave an invisible object that still takes touches, so all three
        // settings change together.
        group.SetAlpha(isShown ? 1 : 0);
        group.SetInteractable(isShown);
        group.SetBlocksTouches(isShown);
    }
}

} // namespace Vantor
