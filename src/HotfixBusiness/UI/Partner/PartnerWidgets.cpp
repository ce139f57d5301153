/*
 * Draws the reusable parts of the hero screens: star cells and grids, the level-up button, the
 * hero card and the skill cells. Each widget binds its nodes once behind an `m_IsInit` flag and is
 * then repainted for whichever hero it is given. Click handlers and grid callbacks read the
 * widget's fields when they run, so a repaint has to set those fields before it refreshes a grid.
 * The level-up button works in two steps: painting it chooses the step, the price and the mode,
 * and a press acts on those stored values after checking the player's items and caps again.
 */
#include "HotfixBusiness/UI/Partner/PartnerWidgets.h"

#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixBusiness/UI/Partner/HeroDisplay.h"
#include "HotfixBusiness/UI/Partner/UIPartner_AttributeItem.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

using SetSpriteExtensions::SetSpriteByName;

VANTOR_CLASS(UIPartnerUnfold_StarCellBig);
VANTOR_CLASS(UIPartner_SetUpButton);
VANTOR_CLASS(UIPartner_OverViewItem);
VANTOR_CLASS(UIPartner_SkillCell);
VANTOR_CLASS(UIPartner_UpStarItem);

// ---- Stars

std::string UIPartnerUnfold_StarCellBig::SpriteName(bool lit, int star)
{
    // Stars 1 to 5 give tier 2, 6 to 10 give tier 3, and so on up to 26 to 30 with tier 7. Star 31
    // would give tier 8, which is above the top, so it takes the sprite of tier 2.
    constexpr int kTopTier = 7;
    if (!lit) {
        return "HeroStar1";
    }
    const int tier = 2 + (star - 1) / kStarsPerRow;
    return Format("HeroStar{0}", tier > kTopTier ? 2 : tier);
}

void UIPartnerUnfold_StarCellBig::OnInit()
{
    // Every entry point calls OnInit, since a cell may come from a grid or from a search of the
    // node tree. The flag makes the repeated calls harmless.
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        bgImg = Get<Image>();
    }
}

void UIPartnerUnfold_StarCellBig::Scale(float scale)
{
    // Only the background's node takes the factor; the star's own local scale is set to 1.
    // Hero_UpStars passes 1 explicitly so that a cell once shown small returns to full size.
    bgImg->GetNode().SetLocalScale(Vec3(scale, scale, 1));
    m_Img_Star->GetNode().SetLocalScale(Vec3(1));
}

void UIPartnerUnfold_StarCellBig::Hero_UpStarsSize(int star, int arg)
{
    constexpr float kSmall = 0.8f;
    OnInit();
    Scale(kSmall);
    SetPartnerStarShow(PartnerModule::IsStarLit(star, arg), star);
}

void UIPartnerUnfold_StarCellBig::Hero_UpStars(int star, int arg)
{
    OnInit();
    Scale(1);
    SetPartnerStarShow(PartnerModule::IsStarLit(star, arg), star);
}

void UIPartnerUnfold_StarCellBig::SetPartnerStarShow(bool flag, int star)
{
    OnInit();
    m_Img_Star->SetActive(flag);
    SetSpriteByName(m_Img_Star, "Partner", SpriteName(flag, star));
}

void FillStarGrid(RecyclingGrid& grid, std::function<int()> star, bool isSmall)
{
    // `star` is a function, not a number, so the grid can be set up once and still show a star
    // that changes later: it is called again for each cell filled. The callback keeps a reference
    // to `grid` and must not outlive it.
    grid.Init(0, [&grid, star = std::move(star), isSmall](int index) -> Ref<RecyclingCell> {
        // Only indexes 0 to 4 have a cell; for others the grid gets null.
        if (index < 0 || index >= UIPartnerUnfold_StarCellBig::kStarsPerRow) {
            return nullptr;
        }
        RecyclingCell& cell = grid.NewCell("UIPartnerUnfold_StarCellBig");
        const Ref<UIPartnerUnfold_StarCellBig> stars = cell.Get<UIPartnerUnfold_StarCellBig>();
        isSmall ? stars->Hero_UpStarsSize(star(), index) : stars->Hero_UpStars(star(), index);
        return cell;
    });
}

std::vector<Ref<UIPartnerUnfold_StarCellBig>> StarCellsBelow(const Node& node)
{
    // Inactive nodes are searched too, so a hidden star is still in the list and the positions of
    // the others do not shift.
    std::vector<Ref<UIPartnerUnfold_StarCellBig>> cells =
        node.GetAllInChildren<UIPartnerUnfold_StarCellBig>(Search::IncludeInactive);
    for (const Ref<UIPartnerUnfold_StarCellBig>& cell : cells) {
        cell->OnInit();
    }
    return cells;
}

void UIPartner_UpStarItem::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        // The cells are collected once, so stars added below these nodes afterwards would not be
        // painted.
        m_OldStars = StarCellsBelow(*m_Rect_Old);
        m_NewStars = StarCellsBelow(*m_Rect_New);
    }
}

void UIPartner_UpStarItem::SetStarCellBigShow(int star) const
{
    // The old row shows `star` and the new one `star + 1`: for star 5 the second row is painted
    // for 6. OnInit must have run first, as this method only reads the lists.
    PartnerModule::SetUpStarCellBig(star, m_OldStars);
    PartnerModule::SetUpStarCellBig(star + 1, m_NewStars);
}

// ---- The level-up button

namespace {

constexpr char kShown[] = "#FFFFFF";
constexpr char kShort[] = "#ea3535";
// These two name text materials, not fonts: SetGreyed passes them to SetMaterial for the caption.
constexpr char kActiveFont[] = "MainFont 8 (Size 29)";
constexpr char kGreyFont[] = "MainFont 11 (Size 29)";

int64_t LevelCost(int heroId, int level)
{
    // The row of a level holds the price of leaving it, so row 7 pays for going from 7 to 8. A
    // missing row or an empty price counts as 0.
    const auto row = GameEntry::Tables().TbHero_Level().Get(heroId, level);
    return row && !row->UpCost.empty() ? row->UpCost[0].Num : 0;
}

} // namespace

void UIPartner_SetUpButton::OnInit()
{
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    m_Btn_SetUp->onClick.Add(this, &UIPartner_SetUpButton::Btn_SetUpEvent);
    // Without the overlay the target stays null, and a press then sends a zero point.
    if (const Ref<UIFlyForm> overlay = UIFlyForm::Find()) {
        m_RectMainTaskRewardItem = overlay->GetHeroUpLevelPos();
    }
}

void UIPartner_SetUpButton::SetPartnerInfoShow(HeroInfoPtr info)
{
    heroInfo = std::move(info);
    // For a null record or a hero that is not in the table the button is not repainted.
    if (heroInfo && GameEntry::Tables().TbHero().GetOrDefault(heroInfo->id())) {
        SetUpBtnInfo();
    }
}

void UIPartner_SetUpButton::SetGreyed(bool isGreyed)
{
    // Changes the look only. A greyed button can still be pressed, which is how the player gets
    // the message saying why nothing was bought.
    UIGray::SetGray(m_Btn_SetUp->Get<Image>(), isGreyed);
    SetMaterialExtensions::SetMaterial(m_TxtM_Caption, isGreyed ? kGreyFont : kActiveFont);
}

void UIPartner_SetUpButton::SetUpBtnInfo()
{
    const cfg::Tables& tables = GameEntry::Tables();
    const cfg::Const_Type& constants = tables.TbConst_Type();
    const int id = heroInfo->id();
    const int level = heroInfo->level();
    const int player = GetModule<UserInfoModule>().UserLevel();
    const ItemModule& items = GetModule<ItemModule>();
    const int64_t material = items.GetItemCount(ItemIds::kBread);
    const int64_t stones = items.GetItemCount(ItemIds::kBreakthroughStone);
    const cfg::Breakthrough& stage = tables.TbBreakthrough().Get(heroInfo->breakthrough());
    // The player's level limits the hero's: with S1025 at 5, a player of level 12 can raise heroes
    // to 60.
    const int playerCap = constants.S1025 * player;

    UIHelper::SetItemIcon(m_Img_Material, ItemIds::kBread);
    // At S1039 the hero is finished: price and caption give way to the "max" text, and the button
    // takes no presses.
    const bool belowTop = level < constants.S1039;
    m_Btn_SetUp->SetInteractable(belowTop);
    for (const Ref<Behaviour>& part :
         std::initializer_list<Ref<Behaviour>>{m_TxtM_Caption, m_Img_Material, m_TxtM_Cost}) {
        part->SetActive(belowTop);
    }
    m_TxtM_Max->SetActive(!belowTop);
    if (!belowTop) {
        UIGray::SetGray(m_Btn_SetUp->Get<Image>(), true);
        return;
    }
    // The widget is reused, so the red price and grey look of an earlier paint are cleared before
    // the cases below decide again.
    m_TxtM_Cost->SetColor(UITools::HexToColor(kShown));
    SetGreyed(false);

    // At its stage's cap a hero cannot gain levels, so the button changes to the breakthrough
    // price in stones and returns before any level step is worked out.
    if (level >= stage.LvLimit) {
        if (stage.ItemNeed.empty()) {
            return;
        }
        const int64_t need = stage.ItemNeed[0].Num;
        m_TxtM_Cost->SetText(UIHelper::ToUnitString(need));
        m_TxtM_Caption->SetText(Localize(LanguageKey::hero_text_036));
        UIHelper::SetItemIcon(m_Img_Material, ItemIds::kBreakthroughStone);
        m_TxtM_Cost->SetColor(UITools::HexToColor(stones < need ? kShort : kShown));
        SetGreyed(stones < need);
        // Sends the next press to the breakthrough form instead of the level-up request.
        HeroAdvanced = true;
        return;
    }
    HeroAdvanced = false;

    const std::vector<int>& steps = constants.S1041;
    const std::vector<int>& from = constants.S1026;
    int band = 0;
    // Looks for the last band whose starting level the player has reached. With `from` at 1, 10,
    // 20 and a player of level 15, 20 fails and 10 fits, so the band is 1. This relies on
    // ascending starts; if none fits, band 0 stays. The shorter size bounds the search, so the
    // index is valid in both lists.
    for (int k = static_cast<int>(std::min(from.size(), steps.size())) - 1; k >= 0; --k) {
        if (from[k] <= player) {
            band = k;
            break;
        }
    }
    int affordable = 0;
    int64_t sum = 0;
    // Counts how many levels in a row the bread can pay for, up to the band's step. With prices
    // 100, 120, 150 and 250 bread the sums are 100, 220, 370, so two levels are affordable.
    for (int j = 0; j < steps.at(band); ++j) {
        const auto row = tables.TbHero_Level().Get(id, level + j);
        if (!row || row->UpCost.empty()) {
            continue;
        }
        sum += row->UpCost[0].Num;
        if (sum > material) {
            break;
        }
        ++affordable;
    }

    int64_t cost = 0;
    // Goes through the steps in list order, and each one that fits replaces the one before. With
    // steps beginning 1, 5, 10 and seven affordable levels, 1 is taken, then 5, and 10 is skipped.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (affordable < steps[i]) {
            continue;
        }
        m_TxtM_Cost->SetColor(UITools::HexToColor(kShown));
        SetGreyed(false);
        // A step that would pass either cap leaves the earlier choice and its cost standing. At
        // level 18 with a stage limit of 20, a step of 1 fits but 5 would reach 23, so the button
        // stays at 1.
        if (level + steps[i] <= playerCap && level + steps[i] <= stage.LvLimit) {
            UpLevelNum = steps[i];
            cost = 0;
            // Adds the rows from `level` up to the one before the target: a step of 5 from level
            // 10 sums rows 10 to 14.
            for (int lv = level; lv < level + steps[i]; ++lv) {
                cost += tables.TbHero_Level().Get(id, lv)->UpCost.at(0).Num;
            }
        }
        m_TxtM_Cost->SetText(UIHelper::ToUnitString(cost));
        m_TxtM_Caption->SetText(Localize(LanguageKey::hero_text_004, UpLevelNum));
        UpLevelMoney = cost;
    }

    const int64_t oneLevel = LevelCost(id, level);
    if (affordable == 0) {
        // The press must ask for the step that the caption shows, not for one left from another hero.
        UpLevelNum = steps.at(0);
        m_TxtM_Cost->SetText(UIHelper::ToUnitString(oneLevel));
        m_TxtM_Cost->SetColor(UITools::HexToColor(kShort));
        SetGreyed(true);
        m_TxtM_Caption->SetText(Localize(
            level + steps[0] > constants.S1039 ? LanguageKey::hero_text_037 : LanguageKey::hero_text_004, steps[0]));
        UpLevelMoney = oneLevel;
    }
    // Comes last so that it overrides the caption and price chosen above: bread does not help
    // while the player's own level holds the hero back.
    if (level >= playerCap) {
        SetGreyed(true);
        m_TxtM_Cost->SetText(UIHelper::ToUnitString(oneLevel));
        m_TxtM_Caption->SetText(Localize(LanguageKey::Common_text09));
    }
}

void UIPartner_SetUpButton::Btn_SetUpEvent()
{
    const cfg::Const_Type& constants = GameEntry::Tables().TbConst_Type();
    const ItemModule& items = GetModule<ItemModule>();
    if (HeroAdvanced) {
        const cfg::Breakthrough& stage = GameEntry::Tables().TbBreakthrough().Get(heroInfo->breakthrough());
        // The stones are counted again at the press, since the number may have changed after the
        // button was painted.
        if (!stage.ItemNeed.empty() && items.GetItemCount(ItemIds::kBreakthroughStone) >= stage.ItemNeed[0].Num) {
            UIExtension::OpenUIForm(UIFormId::UIPartner_AdvancedForm, heroInfo);
        } else {
            UIHelper::Toast(Localize(LanguageKey::Common_text28));
        }
        return;
    }
    if (!heroInfo || heroInfo->id() == 0) {
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10106));
        return;
    }
    const int level = heroInfo->level();
    const int playerCap = constants.S1025 * GetModule<UserInfoModule>().UserLevel();
    // The checks run from the hero's top level to the player's cap to the bread, so the player
    // sees the most lasting obstacle first. At level 98 with a step of 5 and S1039 at 100, the
    // target of 103 stops here.
    if (level + UpLevelNum > constants.S1039) {
        UIHelper::Toast(Localize(LanguageKey::hero_text_041));
    } else if (level >= playerCap) {
        UIHelper::Toast(Localize(LanguageKey::hero_text_006, constants.S1025));
    } else if (items.GetItemCount(ItemIds::kBread) >= UpLevelMoney) {
        // The button's position is converted into the space of the overlay's target node, and the
        // request carries that point along.
        const Vec2 point = m_RectMainTaskRewardItem
                               ? UIHelper::World2UI(ScreenCanvas::UICamera(), m_Btn_SetUp->GetRect().Position(),
                                                    *m_RectMainTaskRewardItem)
                               : Vec2(0);
        GetModule<PartnerModule>().HeroUpLevelRequest(heroInfo->id(), UpLevelNum, point);
    } else {
        UIHelper::Toast(Localize(LanguageKey::Common_text28));
    }
}

// ---- A hero's card

void UIPartner_OverViewItem::OnInit()
{
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    // The callback reads `heroStar` as each cell is filled, so InitView and HeroInfoDataReplace
    // set it before they refresh the grid.
    FillStarGrid(*m_HGridV_Star, [this] { return heroStar; }, true);
    m_Btn_Info->onClick.Add(this, &UIPartner_OverViewItem::OnInfo);
    // `heroId` is read at the press, not at binding, so a card reused for another hero acts on the
    // hero it shows now.
    m_Btn_Replace->onClick.Add(this,
                               [this] { UIExtension::OpenUIForm(UIFormId::UIPartner_ConfirmReplaceForm, heroId); });
    m_Btn_Merge->onClick.Add(this, [this] {
        GetModule<PartnerModule>().HeroFragmentMergeRequest(heroId);
        UIExtension::OpenUIForm(UIFormId::UIPartner_NewTotalForm, heroId);
    });
}

void UIPartner_OverViewItem::ShowFace(const cfg::Hero& hero, int level)
{
    HeroDisplay::ShowFace(hero, m_Img_Quality, m_Img_Icon, m_TxtM_Name);
    m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, level));
}

void UIPartner_OverViewItem::InitView(int index, const PartnerData& info)
{
    constexpr int kShardsShown = 15;

    OnInit();
    // Cleared first so that a card without a hero does not keep the stars of the one it showed
    // before.
    heroStar = 0;
    if (info.HeroCfg) {
        const PartnerModule& partners = GetModule<PartnerModule>();
        GetNode().SetName(Format("UIPartner_OverViewItem_index{0}", index));
        heroId = info.HeroId;
        // The record is read without a null check for heroes the player does not own as well.
        // GetHeroIds has to return a record for them too; OnInfo recognises such a one by its id
        // of 0.
        const HeroInfoPtr owned = partners.GetHeroIds(heroId);
        heroStar = owned->star();
        ShowFace(*info.HeroCfg, owned->level());
        m_TxtM_Level->SetActive(info.IsOwner);

        m_Img_Battle->SetActive(info.IsBattle);
        m_Rect_Star->SetActive(info.IsOwner);
        m_Img_HeCheng->SetActive(info.IsHeCheng);
        m_Btn_Merge->SetActive(info.IsHeCheng);
        m_Img_Splinter->SetActive(info.IsSplinter);
        m_Img_Shard->SetActive(info.IsSplinter);
        m_Btn_Replace->SetActive(info.IsReplace);
        m_Btn_Info->SetInteractable(!info.IsHeCheng);

        // The shard count is only for heroes that are neither in battle, owned nor ready to merge.
        // With 9 shards the text gets 9 and the fixed 15.
        const bool showsShards = !(info.IsBattle || info.IsOwner || info.IsHeCheng);
        m_TxtM_Shard->SetActive(showsShards);
        if (showsShards) {
            m_TxtM_Shard->SetText(Localize(LanguageKey::Common_text24,
                                           GetModule<ItemModule>().GetItemCount(info.HeroCfg->FragmentId),
                                           kShardsShown));
        }
        // One dot stands for four separate hints: level, breakthrough, star or merge. It goes out
        // only when none of them applies.
        m_Img_Red->SetActive(partners.HeroUpLevelRedUpdate(heroId) || partners.HeroUpgradeRedUpdate(heroId) ||
                             partners.HeroUpStarRedUpdate(heroId) || partners.HeroHeChengRedUpdate(heroId));
        UIGray::SetGray(m_Img_Icon, !info.IsOwner && !info.IsHeCheng);
    }
    // Outside the test for a hero, so an empty card repaints its stars as well.
    m_HGridV_Star->SetCount(UIPartnerUnfold_StarCellBig::kStarsPerRow);
    m_HGridV_Star->Refresh();
}

void UIPartner_OverViewItem::HeroInfoDataReplace(int id)
{
    OnInit();
    const HeroInfoPtr owned = GetModule<PartnerModule>().GetHeroIds(id);
    heroStar = owned->star();
    ShowFace(HeroDisplay::Row(id), owned->level());
    m_TxtM_Level->SetActive(true);
    // The same card may have been painted by InitView before, so its battle, shard and replace
    // marks are switched off explicitly.
    for (const Ref<Behaviour>& part :
         std::initializer_list<Ref<Behaviour>>{m_Img_Battle, m_Img_Splinter, m_TxtM_Shard, m_Btn_Replace}) {
        part->SetActive(false);
    }
    UIGray::SetGray(m_Img_Icon, false);
    m_HGridV_Star->SetCount(UIPartnerUnfold_StarCellBig::kStarsPerRow);
    m_HGridV_Star->Refresh();
}

void UIPartner_OverViewItem::OnInfo() const
{
    const HeroInfoPtr hero = GetModule<PartnerModule>().GetHeroIds(heroId);
    // An id of 0 marks a hero the player does not have, so there are no details to open.
    if (hero->id() == 0) {
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10137));
    } else {
        UIExtension::OpenUIForm(UIFormId::UIPartner_InfoForm, hero);
    }
}

// ---- Skills

void UIPartner_SkillCell::OnInit()
{
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    // Reads `mHeroID` at the press, so the tip is for the hero set last. The button's rectangle
    // goes along with the id.
    m_Btn_Skill->onClick.Add(this, [this] {
        UIExtension::OpenUIForm(UIFormId::UIPartner_InfoTipForm,
                                Pooled(PartnerInfoTipData{m_Btn_Skill->GetRect(), mHeroID}));
    });
    m_Btn_Lock->onClick.Add(this, [] { UIHelper::Toast(Localize(LanguageKey::hero_text_503)); });
}

void UIPartner_SkillCell::SetSkillCellIconSprite(std::string_view str, int id)
{
    OnInit();
    mHeroID = id;
    SetSpriteByName(m_Img_Icon, "SkillIcon", str);
    // This method and SetSkillCellILock each set both buttons, so a reused cell shows either the
    // skill or the lock, not both.
    m_Btn_Skill->SetActive(true);
    m_Btn_Lock->SetActive(false);
}

void UIPartner_SkillCell::SetSkillCellILock()
{
    OnInit();
    m_Btn_Skill->SetActive(false);
    m_Btn_Lock->SetActive(true);
}

void ShowHeroSkill(const std::vector<Ref<UIPartner_SkillCell>>& cells, int heroId, int star)
{
    const cfg::Tables& tables = GameEntry::Tables();
    const auto row = tables.TbHero_Star().Get(heroId, star);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Only the first cell can hold a skill: of three cells, the second and third are always
        // locked. If there is no row for this hero and star, the first is locked as well.
        if (i == 0 && row) {
            cells[i]->SetSkillCellIconSprite(tables.TbSkill_Type().Get(row->UpActiveSkill).SkillIcon, heroId);
        } else {
            cells[i]->SetSkillCellILock();
        }
    }
}

} // namespace Vantor
