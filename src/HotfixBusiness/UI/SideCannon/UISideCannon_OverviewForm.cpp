/*
 * Runs the list of side cannons, the slots of the line-up and the replace mode. A change of filter
 * and three module events lead to Refresh, which copies the filtered rows, counts the cannons that
 * can be raised, and refills the slots and the list. Taps in the cells come back through
 * SetRefreshToggle, SetMeskSideCannon and OnBtnTypeEvent. Changes to the line-up are requested
 * from the module, and the subscribed events redraw the form.
 */
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewForm.h"

#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_GraphForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_UnfoldForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Guides that point at the first spare cannon and intensifier.
constexpr int kCannonGuide = 1011;
constexpr int kIntensifierGuide = 1012;

using Form = UISideCannon_OverviewForm;

// Any other tab index shows the compendium page.
constexpr int kListTab = 0;

} // namespace

VANTOR_CLASS(UISideCannon_OverviewForm);

void UISideCannon_OverviewForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_TGroupE_Main->OnInit(std::bind_front(&Form::OnToggleClick, this));
    m_Slots.Init(*m_Rect_InitSideCannonPanel, *m_Rect_IntensifierPanel);
    m_VGridV_SideCannonItems->Init(0, std::bind_front(&Form::OnGetItem, this));
    m_Tabs.Init(this, {m_Btn_Daily, m_Btn_Pata}, std::bind_front(&Form::SelectBtn, this));

    m_Btn_Back->onClick.Add(this, &Form::Close);
    m_Btn_OneUpSet->onClick.Add(this, &Form::OnBtnOneUpSetEvent);
    // No cannon is named here, unlike in the cell's replace request, which gives a cannon and its
    // slot.
    m_Btn_OneBattle->onClick.Add(this, [] {
        GetModule<SideCannonModule>().SideCannonBattleRequest(GetModule<SchemeModule>().temp_SchemeIndex, std::nullopt);
    });
    m_Btn_Type->onClick.Add(this, &Form::OnBtnTypeEvent);
    m_Btn_Scheme->onClick.Add(this,
                              [this] { UIExtension::OpenUIForm(UIFormId::UIEquipSchemeForm, Ref<UILocalForm>(this)); });
    m_Btn_ResLibrary->onClick.Add(this, &Form::OnBtnResLibraryEvent);
}

void UISideCannon_OverviewForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    ToggleIndex = userData.Get<int>();
    // A running guide overrides the caller's filter, so that the list holds the type the guide
    // points at.
    if (GuideModule::IsInGuiding(kCannonGuide)) {
        ToggleIndex = CannonDisplay::kCannon;
    } else if (GuideModule::IsInGuiding(kIntensifierGuide)) {
        ToggleIndex = CannonDisplay::kIntensifier;
    }
    m_Tabs.Reset(kListTab);
    SetRefreshToggle(ToggleIndex);
    // A form that was closed in replace mode must not open again in it.
    m_Btn_Type->SetActive(false);
}

void UISideCannon_OverviewForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_SideCannonItems->SetCount(0);
    m_Page.Close();
}

void UISideCannon_OverviewForm::OnRegisterEvent()
{
    GameEntry::Event()
        .Subscribe<SideCannonUpLevelSuccessEventArgs, SideCannonBattleSuccessEventArgs, SideCannonUpgradeEventArgs>(
            this, &Form::Refresh);
}

void UISideCannon_OverviewForm::SelectBtn(int index)
{
    // The old page goes first, as the list tab opens none and only shows its own parts again.
    m_Page.Close();
    m_Rect_Select->SetAnchoredPosition(m_Tabs.SelectedPosition() + Vec2(0, 8));
    m_Rect_Top->SetActive(index == kListTab);
    m_Rect_MainBg->SetActive(index == kListTab);
    if (index != kListTab) {
        m_Page.Show<UISideCannon_GraphForm>(m_Trans_Content);
    }
}

void UISideCannon_OverviewForm::SetRefreshToggle(int type)
{
    m_TGroupE_Main->OnOpen(type);
}

void UISideCannon_OverviewForm::OnToggleClick(int index, bool isOn)
{
    // A toggle going off needs no work, as the one going on brings the new filter.
    if (isOn) {
        ToggleIndex = index;
        Refresh();
        m_VGridV_SideCannonItems->MoveToIndex(0);
    }
}

void UISideCannon_OverviewForm::Refresh()
{
    const auto& cannons = GetModule<SideCannonModule>();
    // An index that is neither type, such as 0, gives the full list. The copy has to be replaced
    // before SetCount, because OnGetItem reads it by index and at() throws past its end.
    list_SideCannonItemDatas = ToggleIndex == CannonDisplay::kCannon        ? cannons.sideCannonTypeOnes
                               : ToggleIndex == CannonDisplay::kIntensifier ? cannons.sideCannonTypeTwos
                                                                            : cannons.list_SideCannonItemDatas;
    // Counted over all cannons and not just the filtered rows, as the button raises every cannon
    // at once. InitSubView picks the button's sprite from the result, so it has to run later.
    SetUpCount = static_cast<int>(std::ranges::count_if(cannons.list_SideCannonItemDatas, [&](const auto& row) {
        return cannons.SideCannonOneRedUpdate(row.SideCannonId);
    }));
    m_TxtM_TotalAttributes->SetText(cannons.GetSideCannonDictAttribute());
    InitSubView();
    m_VGridV_SideCannonItems->SetCount(static_cast<int>(list_SideCannonItemDatas.size()), false);
    m_VGridV_SideCannonItems->Refresh();
}

void UISideCannon_OverviewForm::InitSubView()
{
    SetSpriteExtensions::SetSpriteByName(m_Btn_OneUpSet->Get<Image>(), "Common", SetUpCount > 0 ? "btn_4" : "btn_1");
    const auto& cannons = GetModule<SideCannonModule>();
    m_Slots.Refresh(cannons.m_sideCannonDict, [&](auto& cell, const SideCannon& cannon, int type, int position) {
        // The row is sought in the full list, so that slots of the type filtered out are still
        // drawn. An empty slot's id 0 finds no row and gets the empty fill.
        const auto row =
            std::ranges::find(cannons.list_SideCannonItemDatas, cannon.id(), &SideCannonItemDatas::SideCannonId);
        row != cannons.list_SideCannonItemDatas.end() ? cell.SetSideCannonInfo(cannon, position, *row)
                                                      : cell.SetSideCannonInfo(type, position);
    });
}

Ref<RecyclingCell> UISideCannon_OverviewForm::OnGetItem(int index)
{
    RecyclingCell& cell = m_VGridV_SideCannonItems->NewCell("UISideCannon_OverviewCell");
    cell.Get<UISideCannon_OverviewCell>()->InitViewSideCannonByInfo(index, list_SideCannonItemDatas.at(index));
    return cell;
}

void UISideCannon_OverviewForm::SetMeskSideCannon(int id, int type)
{
    const bool isCannon = type == CannonDisplay::kCannon;
    // The panel with the slots to choose from goes under m_Rect_Par, the other under m_Rect_Init.
    // Both are placed on each call, so the type replaced last doesn't matter.
    m_Rect_InitSideCannonPanel->SetParent(isCannon ? m_Rect_Par : m_Rect_Init, false);
    m_Rect_IntensifierPanel->SetParent(isCannon ? m_Rect_Init : m_Rect_Par, false);
    m_Slots.SetBtnReplaceIsActive(true, id);
    m_Btn_Type->SetActive(true);
}

void UISideCannon_OverviewForm::OnBtnTypeEvent()
{
    // A cell calls this too once its replacement is requested. The filled slots get their take-off
    // buttons back.
    m_Btn_Type->SetActive(false);
    m_Slots.SetBtnReplaceIsActive(false, 0);
}

void UISideCannon_OverviewForm::OnBtnOneUpSetEvent() const
{
    constexpr int kEveryCannon = 0;
    if (SetUpCount > 0) {
        GetModule<SideCannonModule>().SideCannonUpLevelRequest(kEveryCannon);
    } else {
        UIHelper::Toast(Localize(LanguageKey::Side_Cannon_Text10005));
    }
}

void UISideCannon_OverviewForm::OnBtnResLibraryEvent()
{
    Close();
    const auto main = UIExtension::GetUIForm<UIMainForm>(UIFormId::UIMainForm);
    // The main form may be absent or show another page; then closing is all that happens.
    if (const auto shipTab = main ? main->SubForm().As<UISideCannon_UnfoldForm>() : nullptr) {
        shipTab->SwitchTab(UISideCannon_UnfoldForm::kBoxesTab);
    }
}

} // namespace Vantor
