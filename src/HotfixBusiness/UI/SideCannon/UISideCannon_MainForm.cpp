/*
 * Shows the mounted side cannons and intensifiers with the player's combat power, and opens the
 * overview and attribute forms. OnInit prepares the slot panels and buttons once, OnOpen fills in
 * the values, and the subscribed events repeat just the part that they affect.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_MainForm.h"

#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

VANTOR_CLASS(UISideCannon_MainForm);

void UISideCannon_MainForm::OnInit(const UserData& userData)
{
    constexpr int kAllCannons = 0;
    constexpr int kFutureFunction = 106;

    UISubView::OnInit(userData);
    m_Slots.Init(*m_Rect_InitSideCannonPanel, *m_Rect_IntensifierPanel);
    // The handler runs long after OnInit has returned, so it takes the local constant by value.
    m_Btn_SideCannon->onClick.Add(this,
                                  [=] { UIExtension::OpenUIForm(UIFormId::UISideCannon_OverviewForm, kAllCannons); });
    m_Btn_ViewAttri->onClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::UICommon_AttriForm); });
    // These three buttons have no function behind them. They stay grey, and a click shows the lock
    // text of function 106.
    for (const Ref<UIButtonSuper>& placeholder : {m_Btn_LinShi1, m_Btn_LinShi2, m_Btn_LinShi3}) {
        placeholder->onClick.Add(this,
                                 [] { UIHelper::Toast(GetModule<UnlockModule>().GetFuncLockStr(kFutureFunction)); });
        UIGray::SetGray(placeholder->Get<Image>(), true);
    }
}

void UISideCannon_MainForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    SetCombatPower();
    InitSubView();
}

void UISideCannon_MainForm::OnRegisterEvent()
{
    // Upgrades and mounting redraw all the slots, while a change of combat power touches just the
    // number.
    GameEntry::Event()
        .Subscribe<SideCannonUpLevelSuccessEventArgs, SideCannonBattleSuccessEventArgs, SideCannonUpgradeEventArgs>(
            this, &UISideCannon_MainForm::InitSubView);
    GameEntry::Event().Subscribe<PlayerCombatPowerSuccessEventArgs>(this, &UISideCannon_MainForm::SetCombatPower);
}

void UISideCannon_MainForm::InitSubView()
{
    m_Slots.Refresh(GetModule<SideCannonModule>().m_sideCannonDict, [](auto& cell, const SideCannon& cannon, int type,
                                                                       int position) {
        // An empty slot comes as a record with id 0. It is drawn from its type instead, so that it
        // can still show what belongs there.
        cannon.id() != 0 ? cell.SetSideCannonInfoMain(cannon, position) : cell.SetSideCannonInfoMain(type, position);
    });
}

void UISideCannon_MainForm::SetCombatPower()
{
    m_TxtM_Num->SetText(UIHelper::ToUnitString(GetModule<UserInfoModule>().CombatPower()));
}

} // namespace Vantor
