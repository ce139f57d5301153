// What the box level is worth: the form, and the rows of its two tabs.

#include "Bindings/UISuppliesBox_SetUpLevel.h"
#include "Bindings/UISuppliesBox_LevelCell.h"
#include "Bindings/UISuppliesBox_LevelShouYiCell.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleBoxModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/SuppliesBox/UISuppliesBox_MainForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

namespace Vantor {
namespace {

// A level above the constant counts as the highest too. Callers ask this before they look up level
// + 1, so that no row past the top is needed.
bool IsHighest(int level)
{
    return level >= GameEntry::Tables().TbConst_Type().S1040;
}

// The row must exist, as the result is dereferenced at once. Unlike the opener, which copes with a
// missing row, the tables here need one for each kind and level shown.
const cfg::Battlebox_Reward& RewardOf(int kind, int level)
{
    return *GameEntry::Tables().TbBattlebox_Reward().Get(kind, level);
}

// Quality rows have a two-part key, and the same quality number may mean another row in another
// family.
const cfg::Quality& ItemQuality(int quality)
{
    return *GameEntry::Tables().TbQuality().Get(quality, QualityFamily::kItem);
}

// Rates are in ten-thousandths: 1250 becomes 0.125 and reads as 12.5 percent. A quality that the
// row does not list has odds of 0, so its line still appears.
std::string OddsText(int kind, int level, int quality)
{
    const std::vector<cfg::Rates>& rates = RewardOf(kind, level).ShowQualityRate;
    const auto entry = std::ranges::find(rates, quality, &cfg::Rates::Id);
    return ToText(entry != rates.end() ? entry->Rate / 10000.0 : 0.0, "#00.000%");
}

} // namespace

// Shows the odds and the yields at this level and the next. It is opened with the id of the kind whose odds it shows.
class UISuppliesBox_SetUpLevel final : public UISuppliesBox_SetUpLevelBindings<UILocalForm> {
public:
    // For the description button of a yield row, which names a quality and leads to the tab that
    // lists the odds of each.
    void GetBattleBoxBtnIndex() { m_Tabs.SwitchTab(kOddsTab); }

private:
    static constexpr int kOddsTab = 0;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void ShowLevel();
    void SelectBtn(int index);

    TabButtons m_Tabs;
    // Taken over in OnOpen. The grid callbacks read it and BoxId whenever they fill a row, so both
    // must be set before a grid gets its count.
    int BattleBoxLevel = 0;
    int BoxId = 0;
};

// The odds of one quality.
class UISuppliesBox_LevelCell final : public UISuppliesBox_LevelCellBindings<Behaviour> {
public:
    void SetOddsLevelBattleBox(int id, int level, int index)
    {
        // Rows count from 0 and qualities from 1, so row 0 shows quality 1.
        const int quality = index + 1;
        const bool isHighest = IsHighest(level);
        m_TxtM_Name->SetText(Localize(ItemQuality(quality).Name));
        UITextExtension::SetQualityColor(m_TxtM_Name, ItemQuality(quality).Id);
        // The highest level has its own set of pictures, so the atlas and the name must change
        // together.
        SetSpriteExtensions::SetSpriteByName(m_Img_Quality, isHighest ? "Furnace" : "CommonFrame",
                                             Format(isHighest ? "pzds_{0}" : "icon_pzt_{0}", quality));
        m_TxtM_Current->SetText(OddsText(id, level, quality));
        // The same odds go into both labels, which differ only in place and look: below the
        // highest level the current and next ones show, at the highest only this one.
        m_TxtM_Max->SetText(m_TxtM_Current->Text());
        // The test comes before the lookup, since the highest level has no next row to read.
        m_TxtM_Next->SetText(isHighest ? "" : OddsText(id, level + 1, quality));
        m_TxtM_Current->SetActive(!isHighest);
        m_TxtM_Next->SetActive(!isHighest);
        m_TxtM_Max->SetActive(isHighest);
    }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

// What one kind of box yields.
class UISuppliesBox_LevelShouYiCell final : public UISuppliesBox_LevelShouYiCellBindings<Behaviour> {
public:
    void SetShouYiLevelData(const cfg::Battlebox_Type& type, int level)
    {
        const cfg::Battlebox_Reward& reward = RewardOf(type.Id, level);
        UIHelper::SetItemIcon(m_Img_Box, type.ItemId);

        // A ShowItem of 0 means that this kind has no amount to show, which hides the next level's
        // amount as well.
        m_Rect_Current->SetActive(type.ShowItem != 0);
        // At the highest level the next amount is hidden and this one moves 100 to the side. The
        // position is set in both cases because a recycled cell may still have the other one.
        m_Rect_Current->SetAnchoredPosition({IsHighest(level) ? 100 : 0, 0});
        UIHelper::SetItemIcon(m_Img_Current, type.ShowItem);
        m_TxtM_Current->SetText(ToText(reward.ItemValues));

        m_Rect_Next->SetActive(type.ShowItem != 0 && !IsHighest(level));
        UIHelper::SetItemIcon(m_Img_Next, type.ShowItem);
        m_TxtM_Next->SetText(IsHighest(level) ? "" : ToText(RewardOf(type.Id, level + 1).ItemValues));

        m_Rect_Desc->SetActive(!type.ShowDesc.empty());
        if (!type.ShowDesc.empty()) {
            // DescValues is a quality number here. It is looked up only for kinds with a
            // description, so the others need no valid one.
            const cfg::Quality& quality = ItemQuality(reward.DescValues);
            // The coloured quality name is built first and then put into the kind's own sentence.
            m_TxtM_Desc->SetText(
                Localize(type.ShowDesc, Format("<color=#{0}>{1}</color>", quality.Colour, Localize(quality.Name))));
        }
    }

private:
    void OnCreate() override
    {
        GetBindComponents(GetNode());
        m_Btn_Desc->onClick.Add(this,
                                [this] { GetNode().GetInParents<UISuppliesBox_SetUpLevel>()->GetBattleBoxBtnIndex(); });
    }
};

VANTOR_CLASS(UISuppliesBox_SetUpLevel);
VANTOR_CLASS(UISuppliesBox_LevelCell);
VANTOR_CLASS(UISuppliesBox_LevelShouYiCell);

void UISuppliesBox_SetUpLevel::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // The order of the buttons gives the tab indices, so the odds button must stay first to match
    // kOddsTab.
    m_Tabs.Init(this, {m_Btn_Odds, m_Btn_Yield}, std::bind_front(&UISuppliesBox_SetUpLevel::SelectBtn, this));
    // Both grids start with no rows, as the kind and the level are not known before OnOpen;
    // SelectBtn sets the count later.
    m_VGridV_Odds->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_Odds->NewCell("UISuppliesBox_LevelCell");
        cell.Get<UISuppliesBox_LevelCell>()->SetOddsLevelBattleBox(BoxId, BattleBoxLevel, index);
        return cell;
    });
    m_VGridV_Yield->Init(0, [this](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_VGridV_Yield->NewCell("UISuppliesBox_LevelShouYiCell");
        // The row index is a position in the table of kinds, not a kind's id.
        cell.Get<UISuppliesBox_LevelShouYiCell>()->SetShouYiLevelData(
            GameEntry::Tables().TbBattlebox_Type().DataList().at(index), BattleBoxLevel);
        return cell;
    });
    m_Btn_Close->onClick.Add(this, &UISuppliesBox_SetUpLevel::Close);
}

void UISuppliesBox_SetUpLevel::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    const auto& boxes = GetModule<BattleBoxModule>();
    const int knownKind = boxes.GetIDBattleBox(userData.Get<int>()).id();
    // An id of 0 in the module's record means that the kind is not known there, and the form then
    // falls back to the default kind.
    BoxId = knownKind != 0 ? knownKind : UISuppliesBox_MainForm::kOddsKind;
    BattleBoxLevel = boxes.battleBoxLevel;
    ShowLevel();
    // Comes last because choosing a tab fills its grid from the two fields set above.
    m_Tabs.Reset(kOddsTab);
}

void UISuppliesBox_SetUpLevel::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_Odds->RecycleAll();
    m_VGridV_Yield->RecycleAll();
}

void UISuppliesBox_SetUpLevel::ShowLevel()
{
    // What is still lacking for the next level: 300 needed and 120 gained leave 180.
    const auto missing =
        GameEntry::Tables().TbBattlebox_Level().Get(BattleBoxLevel).UpExp - GetModule<BattleBoxModule>().battleBoxExp;
    m_TxtM_Missing->SetText(Localize(LanguageKey::battle_box_text_007, Format("<color=#ea3535>{0}</color>", missing)));
    m_TxtM_Current->SetText(Localize(LanguageKey::Show_Text_10025, BattleBoxLevel));
    m_TxtM_Next->SetText(Localize(LanguageKey::Show_Text_10026, BattleBoxLevel + 1));
    m_TxtM_Max->SetText("MAX");
    // These three and the MAX label exclude each other, so each opening sets all four.
    for (const Ref<Label>& belowHighest : {m_TxtM_Missing, m_TxtM_Current, m_TxtM_Next}) {
        belowHighest->SetActive(!IsHighest(BattleBoxLevel));
    }
    m_TxtM_Max->SetActive(IsHighest(BattleBoxLevel));
    UISuppliesBox_MainForm::ShowExperience(*m_Img_Exp, *m_TxtM_Exp);
}

void UISuppliesBox_SetUpLevel::SelectBtn(int index)
{
    constexpr int kKindsShown = 3;

    const bool isOdds = index == kOddsTab;
    Tweens::AnchorMove(m_Rect_Select, Coordinate::X, m_Tabs.SelectedPosition().x, 0.2s);
    m_TxtM_Title->SetText(Localize(isOdds ? LanguageKey::battle_box_text_005 : LanguageKey::battle_box_text_001));
    m_Rect_Odds->SetActive(isOdds);
    m_Rect_Yield->SetActive(!isOdds);
    // Only the visible grid gets its rows; the other waits until its tab is chosen. Yields take
    // the first three kinds of the table, which must have at least that many, while odds take one
    // row for each grade.
    isOdds ? m_VGridV_Odds->SetCount(QualityFamily::kGrades) : m_VGridV_Yield->SetCount(kKindsShown);
}

} // namespace Vantor
