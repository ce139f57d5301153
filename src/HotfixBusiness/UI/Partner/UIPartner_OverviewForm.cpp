/*
 * Shows the hero list and the places of the line-up, both drawn from PartnerModule. The list grid
 * reads listPartnerData, which SetHeroData refills for the full list and ConfirmReplaceData for a
 * replacement, so one of them has to run before ShowList sets the count. A place takes its
 * position in m_LineupCells as its index and shows the hero of slot index + 1. Events then redraw
 * the places, the rows or both, depending on what happened.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_OverviewForm.h"

#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/UIPartner_GraphForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

using Form = UIPartner_OverviewForm;

// The function ids of the places run on from the first: index 0 gives 1201, index 4 gives 1205.
int SlotFunction(int index)
{
    constexpr int kFirstSlotFunction = 1201;
    return kFirstSlotFunction + index;
}

} // namespace

VANTOR_CLASS(UIPartner_LineupItemCell);
VANTOR_CLASS(UIPartner_OverviewForm);

// ---- A place of the line-up

void UIPartner_LineupItemCell::OnInit()
{
    // The form's OnInit and each Init come through here; running the rest twice would add every
    // click handler a second time.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    uIPartnerUnfold_StarCellBigs = StarCellsBelow(GetNode());
    // The place may have been emptied since it was drawn, by a reply or a new login.
    m_Btn_Close->onClick.Add(this, [this] {
        if (const int hero = SlotHero(); hero != 0) {
            UIExtension::OpenUIForm(UIFormId::UIPartner_ReplacementForm, hero);
        }
    });
    // lockID is read at the click, so the toast follows the index of the latest Init.
    m_Btn_Lock->onClick.Add(
        this, [this] { UIHelper::Toast(GetModule<UnlockModule>().GetFuncLockStr(SlotFunction(lockID))); });
    m_Btn_HeroInfo->onClick.Add(this, [this] {
        if (const int hero = SlotHero(); hero != 0) {
            UIExtension::OpenUIForm(UIFormId::UIPartner_InfoForm, GetModule<PartnerModule>().GetHeroIds(hero));
        }
    });
}

// Looks the hero up anew at each call; the click handlers take 0 as an empty place. LineupIndex is
// -1 until Init has run.
int UIPartner_LineupItemCell::SlotHero() const
{
    return GetModule<PartnerModule>().DicGetHeroInfo(LineupIndex);
}

// Puts the place into its bare state first, then lets ShowSlot fill it if it is unlocked. Index 2,
// for example, checks function 1203 and shows slot 3.
void UIPartner_LineupItemCell::Init(int index)
{
    OnInit();
    m_Img_Di->SetActive(true);
    lockID = index;
    LineupIndex = index + 1;
    m_Trans_Partner->SetActive(false);
    const bool unlocked = GetModule<UnlockModule>().GetFuncIsUnlock(SlotFunction(index));
    m_Trans_Lock->SetActive(!unlocked);
    m_Btn_Close->SetActive(false);
    m_Btn_HeroInfo->SetActive(false);
    if (unlocked) {
        // Not awaited: Init can return while the figure is still loading, and level and stars
        // follow after it.
        ShowSlot(LineupIndex);
    }
}

Task<> UIPartner_LineupItemCell::ShowSlot(int slot)
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    if (partners.dic_HeroInfo.empty()) {
        m_Trans_Partner->SetActive(false);
        co_return;
    }
    const auto place = partners.dic_HeroInfo.find(slot);
    // A slot without an entry stays as Init left it, with the hero and both buttons hidden.
    if (place == partners.dic_HeroInfo.end()) {
        co_return;
    }
    // Copied out of the map, as an iterator might no longer be valid after the co_await below.
    const int heroId = place->second;
    m_Trans_Partner->SetActive(heroId != 0);
    m_Btn_Close->SetActive(heroId != 0);
    m_Btn_HeroInfo->SetActive(heroId != 0);
    if (heroId == 0) {
        m_Figure.Hide();
        co_return;
    }
    const cfg::Hero& hero = HeroDisplay::Row(heroId);
    if (!hero.Model.empty()) {
        const bool shown = co_await m_Figure.Show(AssetUtility::Entity::GetBattleUIHeroEntityAsset(hero.Model),
                                                  m_Img_Lineup, 1, Vec2(0));
        // Without a figure the coroutine ends here: m_Img_Di stays on, and level and stars are not
        // written.
        if (!shown) {
            co_return;
        }
        m_Img_Di->SetActive(false);
    }
    // Fetched after the wait, so level and stars are the present ones, not those from when loading
    // began.
    const HeroInfoPtr info = GetModule<PartnerModule>().GetHeroIds(heroId);
    m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, info->level()));
    PartnerModule::SetUpStarCellBig(info->star(), uIPartnerUnfold_StarCellBigs);
}

// Rewrites the level text alone, without loading the figure again; an empty place is left as it
// is.
void UIPartner_LineupItemCell::SetLevelHeroData(int index) const
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    if (const int heroId = partners.DicGetHeroInfo(index + 1); heroId != 0) {
        m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, partners.GetHeroIds(heroId)->level()));
    }
}

// ---- The overview

void UIPartner_OverviewForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // The order found here decides which slot a cell stands for. Inactive nodes count too, or the
    // indices after them would shift.
    m_LineupCells = GetNode().GetAllInChildren<UIPartner_LineupItemCell>(Search::IncludeInactive);
    for (const Ref<UIPartner_LineupItemCell>& cell : m_LineupCells) {
        cell->OnInit();
    }
    // Starts with no rows; ShowList gives the count. The callback reads the module's list at each
    // call, so a refilled list needs no new Init.
    m_VGridV_Heroes->Init(0, [this](int index) -> Ref<RecyclingCell> {
        const std::vector<PartnerData>& list = GetModule<PartnerModule>().listPartnerData;
        if (index < 0 || index >= std::ssize(list)) {
            return nullptr;
        }
        RecyclingCell& cell = m_VGridV_Heroes->NewCell("UIPartner_OverViewItem");
        cell.Get<UIPartner_OverViewItem>()->InitView(index, list[index]);
        return cell;
    });
    m_Btn_Back->onClick.Add(this, &Form::Close);
    m_Btn_Attri->onClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::UIPartner_BattleAttributeForm); });
    m_Tabs.Init(this, {m_Btn_Daily, m_Btn_Pata}, std::bind_front(&Form::SelectTab, this));
}

void UIPartner_OverviewForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_Tabs.Reset(kListTab);
    m_TxtM_Empty->SetActive(false);
    const auto normal = userData.As<bool>();
    // Only an explicit false means replacement; true and missing data both give the full list.
    if (normal && !*normal) {
        ShuaXinYeMian();
    } else {
        GetModule<PartnerModule>().SetHeroData();
        ShowList();
    }
    RefreshLineUp();
}

void UIPartner_OverviewForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_Page.Close();
    m_VGridV_Heroes->SetCount(0);
    m_VGridV_Heroes->RecycleAll();
}

void UIPartner_OverviewForm::OnRegisterEvent()
{
    // Other heroes may stand in the line-up now, so the places are set up in full.
    GameEntry::Event().Subscribe<HeroBattleRefreshSuccessEventArgs>(this, [this] {
        for (size_t i = 0; i < m_LineupCells.size(); ++i) {
            m_LineupCells[i]->Init(static_cast<int>(i));
        }
        RebuildAll();
    });
    // A level-up moves no hero, so the level text is enough and the figures need no reload.
    GameEntry::Event().Subscribe<HeroUpLevelSuccessEventArgs>(this, [this] {
        for (size_t i = 0; i < m_LineupCells.size(); ++i) {
            m_LineupCells[i]->SetRefreshDataHero(static_cast<int>(i));
        }
        m_VGridV_Heroes->Refresh();
    });
    GameEntry::Event().Subscribe<HeroFragmentMergeSuccessEventArgs, HeroChangeItemSuccessEventArgs>(this,
                                                                                                    &Form::RebuildAll);
    // The places show their heroes' stars too.
    GameEntry::Event().Subscribe<HeroUpStarRefreshSuccessEventArgs>(this, [this] {
        RebuildAll();
        RefreshLineUp();
    });
    GameEntry::Event().Subscribe<HeroBreakthroughSuccessEventArgs>(this, [this] { m_VGridV_Heroes->Refresh(); });
    GameEntry::Event().Subscribe<HeroConfirmReplaceSuccessEventArgs>(this, &Form::ShuaXinYeMian);
}

void UIPartner_OverviewForm::ShuaXinYeMian()
{
    // Refills listPartnerData, so it has to come before both the empty check and ShowList.
    GetModule<PartnerModule>().ConfirmReplaceData();
    m_TxtM_Empty->SetActive(GetModule<PartnerModule>().listPartnerData.empty());
    ShowList();
}

void UIPartner_OverviewForm::RebuildAll()
{
    GetModule<PartnerModule>().SetHeroData();
    // Hides the text that an empty replacement list may have left showing.
    m_TxtM_Empty->SetActive(false);
    // The list may have been the shorter one of replacement mode.
    ShowList();
}

void UIPartner_OverviewForm::ShowList()
{
    // The count goes first, so that the redraw asks for rows within the present list's length.
    m_VGridV_Heroes->SetCount(static_cast<int>(GetModule<PartnerModule>().listPartnerData.size()), false);
    m_VGridV_Heroes->Refresh();
}

// The levels get a pass of their own: Init may reach its level text only once the figure has
// loaded, and until then the place would show the level drawn before.
void UIPartner_OverviewForm::RefreshLineUp() const
{
    for (size_t i = 0; i < m_LineupCells.size(); ++i) {
        m_LineupCells[i]->SetLevelHeroData(static_cast<int>(i));
    }
    for (size_t i = 0; i < m_LineupCells.size(); ++i) {
        m_LineupCells[i]->Init(static_cast<int>(i));
    }
}

void UIPartner_OverviewForm::SelectTab(int index)
{
    m_Page.Close();
    // The marker lies 6 further along y than the tab: a tab at (120, 40) puts it at (120, 46).
    m_Rect_Select->SetAnchoredPosition(m_Tabs.SelectedPosition() + Vec2(0, 6));
    m_Rect_List->SetActive(index == kListTab);
    if (index == kCompendiumTab) {
        m_Page.Show<UIPartner_GraphForm>(m_Trans_Page);
    }
}

} // namespace Vantor
