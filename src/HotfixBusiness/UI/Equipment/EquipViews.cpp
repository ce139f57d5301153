/*
 * Fills the equipment widgets: an icon cell, single attribute lines, and a panel that sets a
 * candidate piece beside the worn one. The panel's RefreshView picks the piece for its side, sorts
 * the attributes into plain numbers and ratios, and has its two grids call back for each line.
 * Those callbacks read the sorted lists and the worn piece from the panel's fields, so the fields
 * are filled before the grids refresh. The icon cell, the compare line and the panel bind their
 * components in OnInit, which must come before they are filled and may be called again without
 * harm. FittingHeight measures the layout that the last RefreshView left behind.
 */
#include "HotfixBusiness/UI/Equipment/EquipViews.h"

#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

using SetSpriteExtensions::SetSpriteByName;

// A quality without a row in the item family gives empty brackets, "[]", rather than an error.
std::string QualityText(int quality)
{
    const auto row = GameEntry::Tables().TbQuality().Get(quality, QualityFamily::kItem);
    return "[" + (row ? Localize(row->Name) : std::string()) + "]";
}

// Only these three attributes can carry an arrow in a compare line.
bool IsBaseStat(int type)
{
    using enum cfg::EAttributeType;
    const auto attribute = static_cast<cfg::EAttributeType>(type);
    return attribute == Hp || attribute == Atk || attribute == Def;
}

} // namespace

// A ValueType of 0 is a plain number, anything else a percentage. The plain form keeps up to 15
// significant digits and drops trailing zeros: 120.0 becomes "120" and 12.5 stays "12.5".
std::string EquipAttrText(const cfg::Attribute& row, double value)
{
    return row.ValueType != 0 ? UITools::GetPercentageNum(value) : fmt::format("{:.15g}", value);
}

// ---- The icon cell

VANTOR_CLASS(UIEquipInfo_UIEquipItem);

void UIEquipInfo_UIEquipItem::OnInit()
{
    // Callers may run this before every fill. The flag keeps a repeat from adding a second click
    // handler, which would handle one tap twice.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    m_Btn_Item->onClick.Add(this, &UIEquipInfo_UIEquipItem::Btn_ItemEvent);
}

void UIEquipInfo_UIEquipItem::InitViewByWare(const EquipInfoPtr& equipInfo, bool flag, int type)
{
    // Keeping the piece is what makes the cell answer a tap; InitView alone only draws.
    equip = equipInfo;
    const EquipInfoPtr worn = EquipInfoModule::GetOldEquip(equipInfo);
    InitView(equipInfo, EquipInfoModule::CompareToEquipPower(equipInfo, worn), flag, type);
}

// Draws a piece without storing it. The mask marks a piece whose type differs from maskType, and
// only when maskShow is set: with maskType 3, a piece of type 3 stays clear and one of type 5 is
// masked.
void UIEquipInfo_UIEquipItem::InitView(const EquipInfoPtr& equipInfo, bool showArrow, bool maskShow, int maskType)
{
    m_Img_Arrow->SetActive(showArrow);
    // The mask goes off before the row is looked up, so a piece without a row doesn't inherit it
    // from the one drawn earlier. The rest of the cell stays as it was in that case.
    m_Img_Mask->SetActive(false);
    const auto row = GameEntry::Tables().TbItem_Equip().GetOrDefault(equipInfo->cfgid());
    if (!row) {
        return;
    }
    m_TxtM_Level->SetText(Localize(LanguageKey::Show_Text_10065, row->Lev));
    // The icon and the quality last drawn here are remembered, so drawing the same values again
    // requests no sprite.
    if (row->Icon != m_EquipIcon) {
        m_EquipIcon = row->Icon;
        SetSpriteByName(m_Img_Equip, "EquipIcon", row->Icon);
    }
    if (equipInfo->quality() != m_Quality) {
        m_Quality = equipInfo->quality();
        if (const auto quality = GameEntry::Tables().TbQuality().Get(m_Quality, QualityFamily::kItem)) {
            SetSpriteByName(m_Btn_Item->Get<Image>(), "CommonFrame", quality->Frame);
        }
    }
    m_Img_Mask->SetActive(maskShow && row->Type != maskType);
}

void UIEquipInfo_UIEquipItem::Btn_ItemEvent()
{
    // A cell that shows no piece of its own, as in the detail form and the compare panels, ignores the tap.
    if (!equip) {
        return;
    }
    // The piece is set as the module's current one before the form opens, and the form also
    // receives it as its user data.
    GetModule<FurnaceModule>().current = equip;
    UIExtension::OpenUIForm(UIFormId::UIFurnaceReplaceForm, equip);
}

// Adds up what the climb to the present level cost. A row holds the price of leaving its level, so
// the present level is left out: level 4 sums rows 1, 2 and 3, and level 1 gives 0. Only the first
// cost entry of a row counts.
int64_t UIEquipInfo_UIEquipItem::LevelRefund(const HeroInfo& t_hero)
{
    int64_t sum = 0;
    for (int level = 1; level < t_hero.level(); ++level) {
        sum += GameEntry::Tables().TbHero_Level().Get(t_hero.id(), level)->UpCost.at(0).Num;
    }
    return sum;
}

// The same reckoning for stages, from rows that all heroes share: stage 3 sums rows 1 and 2, while
// 0 and 1 both give 0.
int64_t UIEquipInfo_UIEquipItem::StageRefund(const HeroInfo& t_hero)
{
    int64_t sum = 0;
    for (int stage = 1; stage < t_hero.breakthrough(); ++stage) {
        sum += GameEntry::Tables().TbBreakthrough().Get(stage).ItemNeed.at(0).Num;
    }
    return sum;
}

void UIEquipInfo_UIEquipItem::HeroInfoCoin(const HeroInfo& t_hero)
{
    ShowMaterial(ItemIds::kBread, LevelRefund(t_hero));
}

void UIEquipInfo_UIEquipItem::HeroInfoShi(const HeroInfo& t_hero)
{
    ShowMaterial(ItemIds::kBreakthroughStone, StageRefund(t_hero));
}

void UIEquipInfo_UIEquipItem::ShowMaterial(int itemId, int64_t count)
{
    // Initialises the cell itself, so HeroInfoCoin and HeroInfoShi can be called on a fresh cell.
    OnInit();
    // A material has no equipment form to open, so the button is switched off.
    m_Btn_Item->SetInteractable(false);
    SetSpriteByName(m_Img_Equip, "UIGoods", GameEntry::Tables().TbItem().Get(itemId).Icon);
    m_TxtM_Level->SetText(ToText(count));
    m_Img_Mask->SetActive(false);
}

// ---- The lines

VANTOR_CLASS(UIEquipDetailInfo_ItemCell);

void UIEquipDetailInfo_ItemCell::InitView(const EquipAttr& attr)
{
    const cfg::Attribute& row = GameEntry::Tables().TbAttribute().Get(attr.type());
    m_TxtM_Name->SetText(Localize(row.Name));
    m_TxtM_Num->SetText(EquipAttrText(row, attr.value()));
    // The extra label is for ValueType 1 alone, whereas EquipAttrText writes every type other than
    // 0 as a percentage.
    m_TxtM_Name2->SetActive(row.ValueType == 1);
    if (row.ValueType == 1) {
        m_TxtM_Name2->SetText(Localize(row.Desc));
    }
}

VANTOR_CLASS(UIEquipInfo_Attributes);

void UIEquipInfo_Attributes::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
    }
}

void UIEquipInfo_Attributes::InitView(const EquipAttr& attr, const EquipInfoPtr& oldEquipInfo)
{
    const double worn = EquipInfoModule::GetAttrNum(oldEquipInfo, attr.type());
    const cfg::Attribute& row = GameEntry::Tables().TbAttribute().Get(attr.type());
    m_TxtM_Name->SetText(Localize(row.Name));
    m_TxtM_Num->SetText(EquipAttrText(row, attr.value()));
    // The arrow needs a base stat and a difference. Against a worn 100, a value of 120 gets "jt2",
    // 80 gets "jt1", and 100 gets none.
    const bool showArrow = IsBaseStat(attr.type()) && worn != attr.value();
    m_Img_Arrow->SetActive(showArrow);
    if (showArrow) {
        SetSpriteByName(m_Img_Arrow, "Common", attr.value() > worn ? "jt2" : "jt1");
    }
    m_TxtM_Name02->SetActive(row.ValueType == 1);
    if (row.ValueType == 1) {
        m_TxtM_Name02->SetText(Localize(row.Desc));
    }
}

// ---- The compare panel

VANTOR_CLASS(UIEquipInfo_CompareItem);

// Reads which side the panel shows. A blank itemType means New, and an unknown word stops the load
// with an error instead of picking a side silently.
void UIEquipInfo_CompareItem::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    std::string type;
    fields.Read("itemType", type);
    if (type == "Old") {
        ItemType = ECompareItemType::Old;
    } else if (type == "New" || type.empty()) {
        ItemType = ECompareItemType::New;
    } else {
        throw FormatError("itemType is Old or New, not " + type);
    }
}

void UIEquipInfo_CompareItem::OnInit()
{
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    GetBindComponents(GetNode());
    // The grids start empty. Their callbacks read the panel's lists later, when RefreshView sets
    // the counts.
    m_VGridV_FoundationsList->Init(0, [this](int index) { return OnGetAttriItem(index); });
    m_VGridV_GaoJisList->Init(0, [this](int index) { return OnGetGaoJiItem(index); });
    m_EquipItem = GetNode().GetInChildren<UIEquipInfo_UIEquipItem>(Search::IncludeInactive);
    if (const Ref<Node> lost = m_Rect_GaoJi->Find("Lost")) {
        m_Lost = lost.As<RectNode>();
        // The resting height is taken once, before ShowLost first moves the block. Each later move
        // is measured from it, so repeated refreshes don't push the block further down.
        m_LostTop = m_Lost->AnchoredPosition().y;
    }
}

Ref<RecyclingCell> UIEquipInfo_CompareItem::LineOf(RecyclingGrid& grid, const std::vector<EquipAttr>& attrs,
                                                   int index) const
{
    // An index outside the list yields no cell, which also covers an empty list.
    if (index < 0 || index >= std::ssize(attrs)) {
        return nullptr;
    }
    RecyclingCell& cell = grid.NewCell("UIEquipInfo_Attributes");
    const Ref<UIEquipInfo_Attributes> line = cell.Get<UIEquipInfo_Attributes>();
    // A cell from the grid may be new or used before; OnInit binds the new one and does nothing
    // for the other.
    line->OnInit();
    line->InitView(attrs[index], OldEquipAttrs);
    return cell;
}

void UIEquipInfo_CompareItem::RefreshView(const EquipInfoPtr& info)
{
    const EquipInfoPtr worn = EquipInfoModule::GetOldEquip(info);
    const bool isNew = ItemType == ECompareItemType::New;
    // The old side vanishes when nothing is worn, and returns when a later refresh finds a worn
    // piece. The new side is always shown.
    GetNode().SetActive(worn || isNew);
    if (!worn && !isNew) {
        return;
    }
    const EquipInfoPtr shown = isNew ? info : worn;
    m_EquipItem->OnInit();
    // The panel has its own comparison, so its icon gets neither arrow nor mask; with the mask
    // off, the -1 has no effect.
    m_EquipItem->InitView(shown, false, false, -1);

    SetSpriteByName(m_Img_TitleBg, "Common", isNew ? "jb_1" : "jb_2");
    m_TxtM_Title->SetText(Localize(isNew ? LanguageKey::Show_Text_10013 : LanguageKey::Show_Text_10012));
    m_TxtM_Title->SetColor(isNew ? UITools::HexToColor("FFEE24") : Color(1, 1, 1, 1));

    const cfg::Item_Equip& row = GameEntry::Tables().TbItem_Equip().Get(shown->cfgid());
    m_TxtM_Quality->SetText(QualityText(shown->quality()));
    m_TxtM_Name->SetText(Localize(row.Name));
    UITextExtension::SetQualityColor(m_TxtM_Quality, shown->quality());
    UITextExtension::SetQualityColor(m_TxtM_Name, shown->quality());

    m_Rect_Battle->SetActive(isNew);
    if (isNew) {
        ShowPowerChange(info, worn);
    }

    // The panel is refilled for piece after piece, so the lists are emptied first or the lines
    // would pile up.
    jiChuAttrs.clear();
    gaoJiAttrs.clear();
    for (const EquipAttr& attr : shown->mapattr()) {
        (GameEntry::Tables().TbAttribute().Get(attr.type()).ValueType == 0 ? jiChuAttrs : gaoJiAttrs).push_back(attr);
    }
    // LineOf compares against this field while the grids refresh, so it has to be set before them.
    // On the old side the worn piece is thus compared with itself.
    OldEquipAttrs = worn;
    m_Rect_GaoJi->SetActive(!gaoJiAttrs.empty());
    // Runs after the group's visibility is set, because it turns the group on again when the
    // candidate has no ratios but the worn piece loses some. It also needs the finished list to
    // know how far down to go.
    ShowLost(info, worn);
    m_VGridV_FoundationsList->SetCount(static_cast<int>(jiChuAttrs.size()));
    m_VGridV_FoundationsList->Refresh();
    m_VGridV_GaoJisList->SetCount(static_cast<int>(gaoJiAttrs.size()));
    m_VGridV_GaoJisList->Refresh();
}

void UIEquipInfo_CompareItem::ShowLost(const EquipInfoPtr& info, const EquipInfoPtr& worn)
{
    // The candidate's lines of ratios rise or fall without arrows, and those of the worn piece that it lacks are not
    // among them: its base lines may all rise while the power falls. Those go with the worn piece, and the new side
    // shows them falling below its own.
    if (!m_Lost) {
        return;
    }
    std::vector<EquipAttr> gone;
    if (ItemType == ECompareItemType::New && worn) {
        for (const EquipAttr& attr : worn->mapattr()) {
            const bool isRatio = GameEntry::Tables().TbAttribute().Get(attr.type()).ValueType != 0;
            // A lost line is a ratio that is 0 on the candidate and not 0 on the worn piece. A
            // ratio that merely shrinks is not listed, since the candidate still has its own line
            // for it.
            if (isRatio && EquipInfoModule::GetAttrNum(info, attr.type()) == 0 && attr.value() != 0) {
                gone.push_back(attr);
            }
        }
    }
    const std::vector<Ref<Node>> lines = m_Lost->Children();
    m_Lost->SetActive(!gone.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The block's children are reused as lines: with two ratios lost and four children, the
        // first two are filled and the others hidden.
        lines[i]->SetActive(i < gone.size());
        if (i < gone.size()) {
            const cfg::Attribute& row = GameEntry::Tables().TbAttribute().Get(gone[i].type());
            lines[i]->Find("Name")->Get<Label>()->SetText(Localize(LanguageKey::Show_Text_10150, Localize(row.Name)));
            lines[i]->Find("Value")->Get<Label>()->SetText("-" + EquipAttrText(row, gone[i].value()));
        }
    }
    if (gone.empty()) {
        return;
    }
    m_Rect_GaoJi->SetActive(true);
    // Under the candidate's lines, as the grid stacks them.
    const RecyclingGrid& grid = *m_VGridV_GaoJisList;
    // With two candidate lines, cells 40 high and a spacing of 5, the block moves 90 below its
    // resting height. Subtracting moves it down, as y grows upwards.
    const float below = static_cast<float>(gaoJiAttrs.size()) * (grid.CellSize().y + grid.Spacing().y);
    m_Lost->SetAnchoredPosition({m_Lost->AnchoredPosition().x, m_LostTop - below});
}

// Computes the height the panel needs for its present lines, and so is only meaningful after
// RefreshView. Take a panel of 600 with 400 for lines, an advanced group of 250, its grid of 210,
// and three lines of 40 spaced by 5. The rest is 200, the group starts at 150, and its lines end
// at 40 + 135 - 5 = 170, which makes 520.
float UIEquipInfo_CompareItem::FittingHeight() const
{
    // The head above the lines and the margin below them are what the panel holds besides its lines.
    const auto& panel = dynamic_cast<const RectNode&>(GetNode());
    const auto& lines = dynamic_cast<const RectNode&>(*m_Trans_Attribute);
    const float rest = panel.Height() - lines.Height();
    if (!m_Rect_GaoJi->IsActive()) {
        return rest + m_Rect_JiChu->Height();
    }
    // The advanced group lies below the basic one and reaches down to the foot of the lines.
    const float advancedTop = lines.Height() - m_Rect_GaoJi->Height();
    const RecyclingGrid& grid = *m_VGridV_GaoJisList;
    // The grid is taken to reach the foot of its group, so the difference in height is the group's
    // heading.
    const float gridTop = m_Rect_GaoJi->Height() - grid.GetRect().Height();
    const float step = grid.CellSize().y + grid.Spacing().y;
    // Each line brings a spacing with it, and the last one has nothing below it, so one spacing
    // comes off.
    float bottom = gridTop + static_cast<float>(gaoJiAttrs.size()) * step - grid.Spacing().y;
    if (m_Lost && m_Lost->IsActive()) {
        float lost = 0;
        for (const Ref<Node>& line : m_Lost->Children()) {
            if (line->IsActive()) {
                lost += dynamic_cast<const RectNode&>(*line).Height() + grid.Spacing().y;
            }
        }
        // The block's y is negative below the top, hence the sign change. At -175 with two lines
        // of 40 and a spacing of 5, it ends at 175 + 90 - 5 = 260. The larger value wins, so the
        // panel reaches whichever ends lower.
        bottom = std::max(bottom, -m_Lost->AnchoredPosition().y + lost - grid.Spacing().y);
    }
    return rest + advancedTop + bottom;
}

void UIEquipInfo_CompareItem::ShowPowerChange(const EquipInfoPtr& info, const EquipInfoPtr& worn)
{
    // The module's own sum is changed for the reckoning and put back at once.
    auto& attributes = GetModule<AttributeModule>();
    auto& sum = const_cast<std::vector<EquipBallteInfo>&>(attributes.GetEquipBallteInfos());
    // The power is read once with the worn piece counted and once with the candidate in its place.
    // Both readings come from the same shared sum, so their order around the two exchanges
    // matters.
    const double before = attributes.GetComputeCombatAttribute();
    EquipInfoModule::EquipBattle(worn, info, sum);
    const double after = attributes.GetComputeCombatAttribute();
    // The same call with the pieces the other way round undoes the exchange, and it must follow
    // the second reading. The worn piece may be null in both calls, as the new side is shown even
    // when nothing is worn.
    EquipInfoModule::EquipBattle(info, worn, sum);

    const PowerChange change = EquipInfoModule::ChangeOfPower(before, after);
    const bool isLoss = change.isLoss;
    // Only a loss gets the falling look; every other result uses the rising one. The arrows match
    // those of the lines, "jt1" for down and "jt2" for up.
    SetSpriteByName(m_Img_BattleBG, "Common", isLoss ? "bar_zl_1_down" : "bar_zl_1_up");
    SetSpriteByName(m_Img_Is, "Common", isLoss ? "jt1" : "jt2");
    SetMaterialExtensions::SetMaterial(m_TxtM_BattleNum,
                                       isLoss ? "MainFont 14_3 (Size 22)" : "MainFont 14_2 (Size 22)");
    m_TxtM_BattleNum->SetText(UIHelper::ToUnitString(change.amount));
}

} // namespace Vantor
