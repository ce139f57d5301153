/*
 * Lists the heroes standing in the line-up as rows with face, level, stars and upgrade buttons.
 * SetPartnerItem gathers them from PartnerModule into HeroUnfoldLists, and the grid's callback
 * draws a row from each entry. Events choose how much is redone: FullRefresh rebuilds list and
 * count, a level-up redraws with an effect on one row, and a change of bread or stones updates
 * just the buttons and red marks. Opening and closing also slide the panel and switch the camera's
 * follow offset.
 */
#include "HotfixBusiness/UI/Partner/UIPartner_UnfoldForm.h"

#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainModule.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// Distance of the panel's slide along y. With a resting y of 40 it opens from -60 and closes back
// to -60.
constexpr float kSlide = 100;
constexpr Seconds kSlideTime = 0.2s;
constexpr float kCameraMoveTime = 0.1f;

} // namespace

VANTOR_CLASS(UIPartnerUnfold_Item);
VANTOR_CLASS(UIPartner_UnfoldForm);

void UIPartnerUnfold_Item::OnInit()
{
    // SetPartnerInfoShow calls this at every draw of a row; the guard keeps the click handler from
    // being added again.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    // The star count is asked for when the stars are drawn, so this one setup serves whichever
    // hero the recycled row holds, and gives 0 before the first.
    FillStarGrid(*m_HGridV_Reward, [this] { return heroInfo ? heroInfo->star() : 0; }, true);
    m_Btn_HeroInfo->onClick.Add(this, [this] { UIExtension::OpenUIForm(UIFormId::UIPartner_InfoForm, heroInfo); });
    m_UIPartnerSetUpButton_Item->OnInit();
}

void UIPartnerUnfold_Item::SetPartnerInfoShow(int index, HeroInfoPtr info, int heroIdLevel, bool flag)
{
    constexpr float kRowScale = 0.85f;

    OnInit();
    GetNode().SetName(Format("UIPartnerUnfold_Item_index{0}", index));
    GetNode().SetLocalScale(Vec3(kRowScale, kRowScale, 1));
    // Has to be set before the star grid is refreshed below, since that grid reads its count from
    // heroInfo.
    heroInfo = std::move(info);
    // Switched off first, as a recycled row may still show the effect of another hero's level-up.
    m_Rect_Effsj->SetActive(false);
    if (const auto hero = GameEntry::Tables().TbHero().GetOrDefault(heroInfo->id())) {
        HeroDisplay::ShowFace(*hero, m_Img_Quality, m_Img_Icon, m_TxtM_Name);
        m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, heroInfo->level()));
        m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
        m_HGridV_Reward->SetCount(UIPartnerUnfold_StarCellBig::kStarsPerRow);
        m_HGridV_Reward->Refresh();
        // With flag set and heroIdLevel 12, only the row of hero 12 plays the effect.
        m_Rect_Effsj->SetActive(flag && heroIdLevel == hero->ID);
    }
    RefreshRed(heroInfo->id());
    m_UIPartnerSetUpButton_Item->StopButtonEffect();
}

// One mark stands for two hints: it shows if either a level-up or an upgrade is reported for the
// hero.
void UIPartnerUnfold_Item::RefreshRed(int id) const
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    m_Img_Red->SetActive(partners.HeroUpLevelRedUpdate(id) || partners.HeroUpgradeRedUpdate(id));
}

// Leaves level, stars and both effects untouched; a row that has not been given a hero yet is
// skipped.
void UIPartnerUnfold_Item::RefreshCost() const
{
    if (heroInfo) {
        m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
        RefreshRed(heroInfo->id());
    }
}

// ---- The page

void UIPartner_UnfoldForm::OnInit(const UserData& userData)
{
    UISubView::OnInit(userData);
    m_PropItem_Stone->OnInit(ItemIds::kBreakthroughStone);
    m_PropItem_Bread->OnInit(ItemIds::kBread);
    m_VGridV_Heroes->Init(0, [this](int index) -> Ref<RecyclingCell> {
        if (index < 0 || index >= std::ssize(HeroUnfoldLists)) {
            return nullptr;
        }
        RecyclingCell& cell = m_VGridV_Heroes->NewCell("UIPartnerUnfold_Item");
        // HeroLevelId and IsFlag are read as they stand at the moment of drawing, which is how
        // OnLevelUp reaches the row.
        cell.Get<UIPartnerUnfold_Item>()->SetPartnerInfoShow(index, HeroUnfoldLists[index], HeroLevelId, IsFlag);
        return cell;
    });
    m_Btn_Overview->onClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::UIPartner_OverviewForm, true); });
    // The resting position is taken once, before any slide moves the panel. Both slides are
    // measured from it, so repeated opening does not make the panel drift.
    rectBg = m_Rect_Bg->AnchoredPosition();
}

void UIPartner_UnfoldForm::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // A closing slide may still be running and would pull against the new one.
    Tweens::Kill(m_Rect_Bg);
    m_Rect_Bg->SetAnchoredPosition(rectBg - Vec2(0, kSlide));
    Tweens::AnchorMove(m_Rect_Bg, Coordinate::Y, rectBg.y, kSlideTime);
    m_PropItem_Stone->OnOpen();
    m_PropItem_Bread->OnOpen();
    FullRefresh();
    GetModule<MainModule>().ChangeFollowOffset(false, kCameraMoveTime);
}

void UIPartner_UnfoldForm::OnClose(bool isShutdown, const UserData& userData)
{
    UISubView::OnClose(isShutdown, userData);
    Tweens::Kill(m_Rect_Bg);
    Tweens::AnchorMove(m_Rect_Bg, Coordinate::Y, rectBg.y - kSlide, kSlideTime);
    m_PropItem_Stone->OnClose();
    m_PropItem_Bread->OnClose();
    // The follow offset is switched back only on an ordinary close; during shutdown MainModule is
    // not called.
    if (!isShutdown) {
        GetModule<MainModule>().ChangeFollowOffset(true, kCameraMoveTime);
    }
}

void UIPartner_UnfoldForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe(this, &UIPartner_UnfoldForm::OnLevelUp);
    GameEntry::Event()
        .Subscribe<HeroBreakthroughSuccessEventArgs, HeroBattleRefreshSuccessEventArgs,
                   HeroUpStarRefreshSuccessEventArgs>(this, &UIPartner_UnfoldForm::FullRefresh);
    // These redraw the rows from the list as it is, without gathering the heroes again.
    GameEntry::Event().Subscribe<PlayerUpLevelSuccessEventArgs, AddHeroInfoNewEventArgs>(
        this, [this] { m_VGridV_Heroes->Refresh(); });
    // Bread and stones come while the page is open, from the battle among others: the buttons that spend them follow.
    GameEntry::Event().Subscribe(this, &UIPartner_UnfoldForm::OnItemCountChange);
}

void UIPartner_UnfoldForm::SetPartnerItem()
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    HeroUnfoldLists.clear();
    // Relies on slots being numbered from 1 without gaps. Slots holding 12, 0 and 15 give two
    // rows, so a row's index is not its slot: hero 15 is row 1 but stands in slot 3.
    for (int slot = 1; slot <= std::ssize(partners.dic_HeroInfo); ++slot) {
        if (const int id = partners.DicGetHeroInfo(slot); id != 0) {
            HeroUnfoldLists.push_back(partners.GetHeroIds(id));
        }
    }
    m_Rect_Tip->SetActive(HeroUnfoldLists.empty());
    if (HeroUnfoldLists.empty()) {
        m_TxtM_Tip->SetText(Localize(LanguageKey::hero_text_040));
    }
}

void UIPartner_UnfoldForm::OnLevelUp(const HeroUpLevelSuccessEventArgs& e)
{
    // Raised for this one redraw and lowered right after, so that later redraws do not play the
    // effect again. The count is left alone, since a level-up adds or removes no hero.
    IsFlag = true;
    HeroLevelId = e.HeroLevelId;
    SetPartnerItem();
    m_VGridV_Heroes->Refresh();
    IsFlag = false;
}

// Only the buttons: a redraw of the rows would cut short the effect of a level-up whose reply spent the bread.
void UIPartner_UnfoldForm::OnItemCountChange(const ItemCountChangeEventArgs& e)
{
    if (e.ItemId != ItemIds::kBread && e.ItemId != ItemIds::kBreakthroughStone) {
        return;
    }
    // Rows out of view need nothing here; they get their present costs when they are next drawn.
    for (const Ref<RecyclingCell>& cell : m_VGridV_Heroes->ShownCells()) {
        if (const Ref<UIPartnerUnfold_Item> row = cell->Get<UIPartnerUnfold_Item>()) {
            row->RefreshCost();
        }
    }
}

// The order matters: the list is gathered first, the count is taken from it, and only then are the
// rows drawn.
void UIPartner_UnfoldForm::FullRefresh()
{
    SetPartnerItem();
    m_VGridV_Heroes->SetCount(static_cast<int>(HeroUnfoldLists.size()));
    m_VGridV_Heroes->Refresh();
}

} // namespace Vantor
