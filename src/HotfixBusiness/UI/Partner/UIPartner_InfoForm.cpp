/*
 * Shows one owned hero and lets the player level it, raise its stars, put it in the line-up or
 * step to its neighbours. OnOpen takes the hero's record, and ShowHero fills the page from it and
 * from the table rows of its level and star. Buttons only send requests or open other forms; the
 * event handlers then redraw the parts that a reply can change. The grids draw from the hero_Level
 * and star members, so these rows must be replaced before a grid is refreshed. The star tab is
 * filled only while it is selected.
 */
#include "Bindings/UIPartner_InfoForm.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/Attributes/EquipmentPreset_Item.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

using HeroDisplay::kMaxStar;
using SetSpriteExtensions::SetSpriteByName;

// These match the order in which OnInit hands the buttons to m_Tabs.
constexpr int kLevelTab = 0;
constexpr int kStarTab = 1;
// A hero's shard item has the hero's id plus this: hero 1001 would have item 51001.
constexpr int kShardOffset = 50000;
constexpr Milliseconds kLevelUpEffect = 500ms;

} // namespace

// The page of one owned hero: its level, stars, skill and the line-up. It is opened with the module's own record, so
// that what a reply writes into it shows at the next refresh.
class UIPartner_InfoForm final : public UIPartner_InfoFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    // Needs heroInfo, so it must not be called before the first opening.
    const cfg::Hero& Hero() const { return HeroDisplay::Row(heroInfo->id()); }
    bool IsAtTop() const { return heroInfo->star() >= kMaxStar; }

    void SwitchTo(int index);
    void ShowHero();
    void InitMainView();
    void ShowFigures();
    void SetHeaderStars() const;
    void SetLineUpState();
    void SetStarPanel();
    void SetBtnUpStar();
    void FillSelectedTab();
    void SetStarRed() const;
    void SetLevelRed() const;
    void SetNeighbourRed() const;
    void ShowLevelTexts() const;
    Task<> PlayLevelUpEffect();

    void OnLevelRefresh();
    void OnLineUpRefresh();
    void OnStarRefresh();
    void OnItemCountChange(const ItemCountChangeEventArgs& e);
    void OnLineup() const;
    void OnStep(int heroId);
    void OnUpStar() const;

    HeroInfoPtr heroInfo;
    // The row that the level tab's attribute lines read. It does not follow heroInfo by itself, so
    // every change of level or hero has to look it up again.
    cfg::RowPtr<cfg::Hero_Level> hero_Level;
    // The row that both star grids read, for the star that the hero has now and not for the next.
    cfg::RowPtr<cfg::Hero_Star> star;
    TabButtons m_Tabs;
    std::vector<Ref<UIPartner_SkillCell>> m_SkillCells;
    std::vector<Ref<UIPartnerUnfold_StarCellBig>> uIPartnerUnfold_StarCellBigs;
    Ref<UIPartner_SkillCell> m_PartnerSkillCell;
    HeroPicture m_Model;
    HeroPicture m_Picture;
    // The hero's shards as SetStarPanel last counted them. OnUpStar compares this figure with the
    // cost, so it has to belong to the hero on show. It is not counted at the top star, where
    // there is no cost to meet.
    int64_t HeroStarcount = 0;
    // Whether the hero stood in the line-up at the last SetLineUpState. It sets the button's look
    // and what OnLineup does, so that the two agree.
    bool flagLineup = false;
};

VANTOR_CLASS(UIPartner_InfoForm);

void UIPartner_InfoForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    uIPartnerUnfold_StarCellBigs = StarCellsBelow(*m_Rect_HeroInfoStarBig);
    m_SkillCells = m_Rect_Panel->GetAllInChildren<UIPartner_SkillCell>(Search::IncludeInactive);
    m_PartnerSkillCell = m_Rect_UPanel->GetInChildren<UIPartner_SkillCell>(Search::IncludeInactive);
    for (const Ref<UIPartner_SkillCell>& cell : m_SkillCells) {
        cell->OnInit();
    }
    m_PartnerSkillCell->OnInit();
    m_UIPartnerSetUpButton_Item->OnInit();
    m_PartnerUpStar_Item->OnInit();

    // The line gets a pointer into the row that hero_Level holds, together with the breakthrough
    // stage, and both are read when the cell is made.
    m_VGridV_AttributeItemsList->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_AttributeItemsList->NewCell("EquipmentPreset_Item");
        const Ref<EquipmentPreset_Item> line = cell.Get<EquipmentPreset_Item>();
        line->OnInit();
        line->Hero_LevelAttribute(&hero_Level->Attri.at(index), heroInfo->breakthrough(), index);
        return cell;
    });
    for (const Ref<RecyclingGrid>& grid : {m_VGridV_PartnerAttribute, m_VGridV_MaxAttribute}) {
        // The callback keeps a plain pointer, because the loop variable refers to an element of a
        // temporary list that is gone once the loop ends.
        grid->Init(0, [this, grid = grid.Get()](int index) -> Ref<RecyclingCell> {
            RecyclingCell& cell = grid->NewCell("UIPartner_AttributeItem");
            cell.Get<UIPartner_AttributeItem>()->Hero_UpStarAttribute(star->DeploymentEffect, *heroInfo, index);
            return cell;
        });
    }
    m_Tabs.Init(this, {m_Btn_Daily, m_Btn_Pata}, [this](int index) { SwitchTo(index); });

    m_Btn_Back->onClick.Add(this, &UIPartner_InfoForm::Close);
    m_Btn_Lineup->onClick.Add(this, &UIPartner_InfoForm::OnLineup);
    // The neighbour is looked up at the click, from the hero then on show, so that repeated steps
    // walk along the list.
    m_Btn_Left->onClick.Add(this, [this] { OnStep(GetModule<PartnerModule>().GetLeftInfo(heroInfo->id())); });
    m_Btn_Right->onClick.Add(this, [this] { OnStep(GetModule<PartnerModule>().GetRightInfo(heroInfo->id())); });
    m_Btn_UpStar->onClick.Add(this, &UIPartner_InfoForm::OnUpStar);
    m_Btn_Rebirth->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UIPartner_ConfirmRebirthForm, RebirthHeroData{heroInfo->id(), 0});
    });
    m_Btn_Info->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UICommon_TipForm, Pooled(InfoTipData{m_Btn_Info->GetRect(), Hero().Desc}));
    });
    m_Btn_HeroShardsQua->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UIPartner_HeroTipForm,
                                Pooled(PartnerInfoTipData{m_Btn_HeroShardsQua->GetRect(), heroInfo->id()}));
    });
}

void UIPartner_InfoForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    // The record comes first, since SwitchTo and everything below ShowHero read it.
    heroInfo = userData.As<HeroInfo>();
    // Each opening starts with the level-up effect hidden, whatever an earlier one left.
    m_Rect_Effsj->SetActive(false);
    m_Tabs.Reset(kLevelTab);
    ShowHero();
}

void UIPartner_InfoForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    for (const Ref<RecyclingGrid>& grid :
         {m_VGridV_AttributeItemsList, m_VGridV_PartnerAttribute, m_VGridV_MaxAttribute}) {
        grid->RecycleAll();
    }
}

void UIPartner_InfoForm::OnRegisterEvent()
{
    GameEntry::Event().Subscribe<HeroBattleRefreshSuccessEventArgs>(this, &UIPartner_InfoForm::OnLineUpRefresh);
    // A level and a breakthrough change the same parts of the page, so one handler serves both.
    GameEntry::Event().Subscribe<HeroUpLevelSuccessEventArgs, HeroBreakthroughSuccessEventArgs>(
        this, &UIPartner_InfoForm::OnLevelRefresh);
    GameEntry::Event().Subscribe<HeroUpStarRefreshSuccessEventArgs>(this, &UIPartner_InfoForm::OnStarRefresh);
    // Bread and stones come while the page is open, from the battle among others: the level-up button follows.
    GameEntry::Event().Subscribe(this, &UIPartner_InfoForm::OnItemCountChange);
}

// ---- Showing

void UIPartner_InfoForm::ShowHero()
{
    // This comes first because it also looks up the level and star rows for the new hero.
    InitMainView();
    ShowFigures();
    ShowHeroSkill(m_SkillCells, heroInfo->id(), heroInfo->star());
    ShowHeroSkill({m_PartnerSkillCell}, heroInfo->id(), heroInfo->star());
}

void UIPartner_InfoForm::SwitchTo(int index)
{
    constexpr Seconds kMarkerMove = 0.2s;
    // The former move is stopped first, or two quick clicks would leave two tweens pulling the
    // marker to different places.
    Tweens::Kill(m_Rect_Select);
    Tweens::AnchorMove(m_Rect_Select, Coordinate::X, m_Tabs.SelectedPosition().x, kMarkerMove);
    m_Rect_UpLevel->SetActive(index == kLevelTab);
    m_Rect_UpStar->SetActive(index == kStarTab);
    // The star tab is filled on being selected, since OnStarRefresh skips its lists while the
    // other tab is open. Without a record, before the first opening, only the panels are switched.
    if (index == kStarTab && heroInfo) {
        m_PartnerUpStar_Item->SetStarCellBigShow(heroInfo->star());
        SetBtnUpStar();
    }
}

void UIPartner_InfoForm::FillSelectedTab()
{
    // The level tab needs nothing here, because InitMainView has filled it already.
    if (m_Tabs.Index() == kStarTab) {
        SwitchTo(kStarTab);
    }
}

void UIPartner_InfoForm::ShowLevelTexts() const
{
    // The colour tag goes round the number alone, and the localized text supplies the words about
    // it.
    m_TxtM_Level->SetText(
        Localize(LanguageKey::Show_Text_10065, "<color=#ffffff>" + ToText(heroInfo->level()) + "</color>"));
    m_TxtM_HeroName->SetText(Localize(Hero().Name));
}

void UIPartner_InfoForm::InitMainView()
{
    const cfg::Tables& tables = GameEntry::Tables();
    const PartnerModule& partners = GetModule<PartnerModule>();
    const cfg::Hero& hero = Hero();
    ShowLevelTexts();
    SetSpriteByName(m_Img_HeroInfoQuality, "CommonFrame", Format("icon_pzb_{0}", hero.Quality));
    if (const auto quality = tables.TbQuality().Get(hero.Quality, QualityFamily::kHero)) {
        m_TxtM_HeroInfoQuality->SetText(Localize(quality->Name));
    }
    const cfg::Item& shard = tables.TbItem().Get(hero.ID + kShardOffset);
    SetSpriteByName(m_Img_HeroShards, "UIGoods", shard.Icon);
    SetSpriteByName(m_Btn_HeroShardsQua->Get<Image>(), "CommonFrame", Format("icon_pzk_std_{0}", hero.Quality));
    m_TxtM_HeroSuiPian->SetText(Localize(shard.Name));
    UITextExtension::SetQualityColor(m_TxtM_HeroSuiPian, shard.Quality);
    // The level-up button gets the record itself and not just the id, and is given it again
    // whenever the level, the line-up or its materials change.
    m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
    SetHeaderStars();
    SetLineUpState();
    SetStarPanel();
    SetStarRed();
    SetLevelRed();
    m_Btn_Rebirth->SetActive(heroInfo->level() > 1);

    // Places count from 1. Among five heroes, the one at place 1 has no left button and the one at
    // place 5 no right button.
    const int place = partners.GetHeroSortIndexIs(hero.ID);
    m_Btn_Left->SetActive(place > 1);
    m_Btn_Right->SetActive(place != partners.GetHeroInfoIndexCount());

    // Both rows must be in place before the count is set, since the count is taken from hero_Level
    // and the cells read it.
    hero_Level = tables.TbHero_Level().Get(hero.ID, heroInfo->level());
    star = tables.TbHero_Star().Get(hero.ID, heroInfo->star());
    m_VGridV_AttributeItemsList->SetCount(static_cast<int>(hero_Level->Attri.size()));
    m_VGridV_AttributeItemsList->Refresh();
}

void UIPartner_InfoForm::ShowFigures()
{
    const cfg::Hero& hero = Hero();
    // Stepping can lead from a hero with a model to one without, so both figures are hidden, or
    // the former hero would stay on the page.
    if (hero.Model.empty()) {
        m_Model.Hide();
        m_Picture.Hide();
        return;
    }
    // The same model name leads to two assets: the battle figure, placed without an offset, and
    // the large picture, which has its own scale and offset from the table.
    m_Model.Show(AssetUtility::Entity::GetBattleUIHeroEntityAsset(hero.Model), m_Img_Icon, hero.ModelScale, Vec2(0));
    m_Picture.Show(AssetUtility::Entity::GetPicHeroEntityAsset(hero.Model), m_Img_Hero, hero.UiScale,
                   Vec2(hero.PicOffset.OffsetX, hero.PicOffset.OffsetY));
}

void UIPartner_InfoForm::SetHeaderStars() const
{
    PartnerModule::SetUpStarCellBig(heroInfo->star(), uIPartnerUnfold_StarCellBigs);
}

void UIPartner_InfoForm::SetLineUpState()
{
    flagLineup = GetModule<PartnerModule>().IsInLineUp(heroInfo->id());
    SetSpriteByName(m_Btn_Lineup->Get<Image>(), "Common", flagLineup ? "btn_3" : "btn_4");
    m_TxtM_Lineup->SetText(Localize(flagLineup ? LanguageKey::hero_text_015 : LanguageKey::hero_text_026));
}

void UIPartner_InfoForm::SetStarPanel()
{
    const cfg::Tables& tables = GameEntry::Tables();
    const int id = heroInfo->id();
    const cfg::Hero_Star& current = *tables.TbHero_Star().Get(id, heroInfo->star());
    // The top star is handled apart because everything further down reads the row of the next
    // star, through a pointer that would be null without one.
    if (IsAtTop()) {
        // There is no next star, whose skill the name shows below the top; without this it kept another hero's.
        m_TxtM_SkillOld->SetText(Localize(tables.TbSkill_Type().Get(current.UpActiveSkill).SkillName));
        m_TxtM_SkillLevel->SetText("MAX");
        m_TxtM_MaxPossess->SetText(HeroDisplay::OwnedEffectTitle(current));
        const cfg::ModifyAttribute& owned = current.OwnedEffect.at(0);
        m_TxtM_MaxPossessNum->SetText(HeroDisplay::AttributeText(owned.AttributeType, owned.AttributeVal));
        return;
    }
    HeroStarcount = GetModule<ItemModule>().GetItemCount(Hero().FragmentId);
    const cfg::Hero_Star& next = *tables.TbHero_Star().Get(id, heroInfo->star() + 1);
    m_TxtM_SkillOld->SetText(Localize(tables.TbSkill_Type().Get(next.UpActiveSkill).SkillName));
    const int64_t need = next.UpStarCost.at(0).Num;
    m_TxtM_PowetNum->SetText(Localize(LanguageKey::Common_text24, HeroStarcount, need));
    // The bar stops at full: 30 shards of 40 fill 0.75 of it, and 50 of 40 would give 1.25 but
    // fill 1.
    m_ImgS_Icon->SetFillAmount(std::min(1.0f, static_cast<float>(HeroStarcount) / static_cast<float>(need)));
    m_TxtM_SkillLevel->SetText(Localize(LanguageKey::Show_Text_10065, heroInfo->star() + 1));
    m_TxtM_Possess->SetText(HeroDisplay::OwnedEffectTitle(current));
    const cfg::ModifyAttribute& before = current.OwnedEffect.at(0);
    m_TxtM_PossessOld->SetText(HeroDisplay::AttributeText(before.AttributeType, before.AttributeVal));
    // The new value is written with the present row's attribute type, so both rows must list the
    // same attribute first.
    m_TxtM_PossessNew->SetText(HeroDisplay::AttributeText(before.AttributeType, next.OwnedEffect.at(0).AttributeVal));
}

void UIPartner_InfoForm::SetBtnUpStar()
{
    // Looked up again because the hero may have gained a star since the row was kept, and the grid
    // below draws from it.
    star = GameEntry::Tables().TbHero_Star().Get(heroInfo->id(), heroInfo->star());
    const bool isTop = IsAtTop();
    m_Rect_Max->SetActive(isTop);
    m_Rect_StartUpStar->SetActive(!isTop);
    // Only the grid of the visible panel is filled. At the top its lines have no second value,
    // since the item finds no row for a further star.
    const Ref<RecyclingGrid>& shown = isTop ? m_VGridV_MaxAttribute : m_VGridV_PartnerAttribute;
    shown->SetCount(static_cast<int>(star->DeploymentEffect.size()));
    shown->Refresh();
}

void UIPartner_InfoForm::SetLevelRed() const
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    const int id = heroInfo->id();
    // Either a level or a breakthrough lights the mark, as both are done from the level tab.
    const bool canLevel = partners.HeroUpLevelRedUpdate(id) || partners.HeroUpgradeRedUpdate(id);
    m_Img_LevelRed->SetActive(canLevel);
    m_Img_InfoRed->SetActive(canLevel);
    SetNeighbourRed();
}

void UIPartner_InfoForm::SetStarRed() const
{
    const bool canRise = GetModule<PartnerModule>().HeroUpStarRedUpdate(heroInfo->id());
    m_Img_StarRed->SetActive(canRise);
    m_Img_InfoStarRed->SetActive(canRise);
    SetNeighbourRed();
}

void UIPartner_InfoForm::SetNeighbourRed() const
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    const int id = heroInfo->id();
    const auto canLevel = [&](int other) {
        // A neighbour that is the hero itself is left out, or its own mark would show a second
        // time on the arrow.
        return other != id && (partners.HeroUpLevelRedUpdate(other) || partners.HeroUpgradeRedUpdate(other));
    };
    m_Img_LeftRed->SetActive(canLevel(partners.GetLeftInfo(id)));
    m_Img_RightRed->SetActive(canLevel(partners.GetRightInfo(id)));
}

Task<> UIPartner_InfoForm::PlayLevelUpEffect()
{
    // Switching it off and on starts the effect afresh when another level comes while it still
    // plays.
    m_Rect_Effsj->SetActive(false);
    m_Rect_Effsj->SetActive(true);
    co_await Delay(kLevelUpEffect, WhileOpen());
    m_Rect_Effsj->SetActive(false);
}

// ---- Replies

void UIPartner_InfoForm::OnLevelRefresh()
{
    // The reply has changed the record, so the row has to follow before the list is refreshed at
    // the end, or the lines would keep the former level's values.
    hero_Level = GameEntry::Tables().TbHero_Level().Get(heroInfo->id(), heroInfo->level());
    ShowLevelTexts();
    m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
    // The task is not awaited, so the rest of the refresh does not wait for the effect to end.
    PlayLevelUpEffect();
    m_Btn_Rebirth->SetActive(heroInfo->level() > 1);
    SetLevelRed();
    m_VGridV_AttributeItemsList->Refresh();
}

void UIPartner_InfoForm::OnItemCountChange(const ItemCountChangeEventArgs& e)
{
    // Only the two materials of levelling matter here, so other items cause no redraw. The record
    // is tested because an event could come before a hero is set.
    if (heroInfo && (e.ItemId == ItemIds::kBread || e.ItemId == ItemIds::kBreakthroughStone)) {
        m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
        SetLevelRed();
    }
}

void UIPartner_InfoForm::OnLineUpRefresh()
{
    SetStarPanel();
    SetLineUpState();
    hero_Level = GameEntry::Tables().TbHero_Level().Get(heroInfo->id(), heroInfo->level());
    // The level is drawn again too, as the handler treats the record as possibly changed in more
    // than its place.
    ShowLevelTexts();
    m_UIPartnerSetUpButton_Item->SetPartnerInfoShow(heroInfo);
    m_Btn_Rebirth->SetActive(heroInfo->level() > 1);
    // Only heroes of the line-up count for levelling and breakthrough.
    SetLevelRed();
    m_VGridV_AttributeItemsList->Refresh();
}

void UIPartner_InfoForm::OnStarRefresh()
{
    if (m_Rect_UpStar->IsActive()) {
        m_PartnerUpStar_Item->SetStarCellBigShow(heroInfo->star());
    }
    SetStarRed();
    SetStarPanel();
    SetHeaderStars();
    // With the level tab open, the star row and its grid stay as they are, and SwitchTo brings
    // them up to date when the star tab is selected.
    if (m_Tabs.Index() == kStarTab) {
        SetBtnUpStar();
    }
    ShowHeroSkill(m_SkillCells, heroInfo->id(), heroInfo->star());
    ShowHeroSkill({m_PartnerSkillCell}, heroInfo->id(), heroInfo->star());
}

// ---- Buttons

void UIPartner_InfoForm::OnLineup() const
{
    const PartnerModule& partners = GetModule<PartnerModule>();
    // A hero already in the line-up cannot be added again, so the button opens the replacement
    // form for it.
    if (flagLineup) {
        UIExtension::OpenUIForm(UIFormId::UIPartner_ReplacementForm, heroInfo->id());
        return;
    }
    constexpr int kFirstSlotFunction = 1200;
    bool metLocked = false;
    // Slots count from 1, and a hero id of 0 means that the slot is free. The first slot that is
    // both free and unlocked takes the hero. With slots 1 and 2 taken and slot 3 free, function
    // 1203 decides whether slot 3 may be used.
    for (int slot = 1; slot <= std::ssize(partners.dic_HeroInfo); ++slot) {
        if (partners.DicGetHeroInfo(slot) != 0) {
            continue;
        }
        if (GetModule<UnlockModule>().GetFuncIsUnlock(kFirstSlotFunction + slot)) {
            GetModule<PartnerModule>().HeroBattleRequest(slot, heroInfo->id(), false,
                                                         GetModule<SchemeModule>().temp_SchemeIndex);
            return;
        }
        // The search goes on after a locked slot, since a later one may still be open, and the
        // message comes once for each locked slot that it passes.
        UIHelper::Toast(Localize(LanguageKey::hero_text_042));
        metLocked = true;
    }
    // Nothing is sent. With every place taken, the word says how to make room; a locked place has said it already.
    if (!metLocked) {
        UIHelper::Toast(Localize(LanguageKey::hero_text_046));
    }
}

void UIPartner_InfoForm::OnStep(int heroId)
{
    // From here the page follows the neighbour's record, and the rows, shard count and line-up
    // flag are replaced through ShowHero.
    heroInfo = GetModule<PartnerModule>().GetHeroIds(heroId);
    ShowHero();
    // The tab that stays selected shows the former hero until it is filled again.
    FillSelectedTab();
}

void UIPartner_InfoForm::OnUpStar() const
{
    const cfg::Tables& tables = GameEntry::Tables();
    // The cost of a star stands in the row of the star to be reached, so a hero at star 3 pays
    // what row 4 asks.
    const auto next = tables.TbHero_Star().Get(heroInfo->id(), heroInfo->star() + 1);
    if (!next) {
        UIHelper::Toast("MAX");
        return;
    }
    // The shard count is the one that the page shows, so the answer agrees with what the player
    // sees. With 30 shards and a cost of 40, the message names the shard in its quality's colour
    // and no request is sent.
    if (HeroStarcount < next->UpStarCost.at(0).Num) {
        const cfg::Item& shard = tables.TbItem().Get(heroInfo->id() + kShardOffset);
        const std::string colour = tables.TbQuality().Get(shard.Quality, QualityFamily::kHero)->Colour;
        UIHelper::Toast(
            Localize(LanguageKey::hero_text_039, "<color=#" + colour + ">" + Localize(shard.Name) + "</color> "));
        return;
    }
    // A copy: the reply may change the record before the result form has loaded.
    UIExtension::OpenUIForm(UIFormId::UIPartner_UpStarSucceedForm, HeroInfo(*heroInfo));
    GetModule<PartnerModule>().HeroUpStarRequest(heroInfo->id());
}

} // namespace Vantor
