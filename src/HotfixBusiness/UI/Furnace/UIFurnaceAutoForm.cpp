/*
 * Lets the player pick a quality, four attributes and a batch count from drop-down grids and keeps
 * the picks in FurnacePrefs. A tapped cell finds the form among its parents and hands it the pick;
 * the form stores it, rewrites the label and folds the lists. The cells read the same prefs to
 * mark the current pick, so the prefs must be settled before a grid is refreshed. The four
 * attribute grids also share m_index and dic_Attri, which have to be set before their refresh.
 * Start stores two of the toggles, raises a flag in the furnace module and fires the start event.
 */
#include "Bindings/UIFurnaceAutoForm.h"
#include "Bindings/SwitchConditionItem.h"
#include "Bindings/SwitchNumItem.h"
#include "Bindings/SwitchQualityItem.h"
#include "Engine/UI/Toggle.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/EquipInfoModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Furnace/FurnaceRules.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

// List numbers for OnVListSetActiveTrue. 0 to 3 are the attribute conditions, so these two must
// stay above the last index of m_Conditions, which is tested first.
constexpr int kQualitySlot = 4;
constexpr int kNumSlot = 5;
constexpr int kDefaultQuality = 2;

// The counts of the count list, with the furnace level that unlocks each.
struct BatchChoice {
    int count, level;
};
// The order matters twice: levels must not fall from one entry to the next, or FirstLockedBatch
// miscounts, and an entry's position gives its text key, counted from Button_Text_1013.
constexpr std::array kBatches = {BatchChoice{1, 1},  BatchChoice{2, 1},   BatchChoice{4, 12}, BatchChoice{6, 16},
                                 BatchChoice{8, 20}, BatchChoice{10, 24}, BatchChoice{20, 28}};

// Quality 2 gives Button_Text_1004.
std::string QualityKey(int id)
{
    return Format("Button_Text_{0}", id + 1002);
}

// The key comes from the position in kBatches, not from the count: 4 stands at position 2 and
// gives Button_Text_1015. A count that is not in the table, such as 0 or 3, gives an empty string,
// which callers must handle.
std::string BatchKey(int count)
{
    const auto found = std::ranges::find(kBatches, count, &BatchChoice::count);
    return found == kBatches.end() ? std::string() : Format("Button_Text_{0}", 1013 + (found - kBatches.begin()));
}

// The first index that a furnace level leaves locked; none at 28 and above.
int FirstLockedBatch(int level)
{
    // Because the levels ascend, the number of unlocked entries is also the index of the first
    // locked one. Level 16 meets 1, 1, 12 and 16, so the result is 4, the entry for 8 pieces at
    // level 20.
    int unlocked = 0;
    for (const BatchChoice& choice : kBatches) {
        unlocked += level >= choice.level ? 1 : 0;
    }
    return unlocked;
}

// The number of cells comes from the config table, while counts and levels come from kBatches; the
// two are meant to be changed together.
int BatchCount()
{
    return static_cast<int>(GameEntry::Tables().TbConst_Type().S1015.size());
}

} // namespace

class UIFurnaceAutoForm;

// A cell of the quality list.
class SwitchQualityItem final : public SwitchQualityItemBindings<Behaviour> {
public:
    void OnInit();
    void SetItemInfo(int index);

private:
    void OnAttruClick();

    // Set by SetItemInfo, which has to run before a tap can be handled, as OnAttruClick
    // dereferences it.
    cfg::RowPtr<cfg::Quality> qua;
    bool m_IsInit = false;
};

// A cell of an attribute list: an attribute, or none.
class SwitchConditionItem final : public SwitchConditionItemBindings<Behaviour> {
public:
    void OnInit();
    void SetItemInfo(cfg::RowPtr<cfg::Attribute> attribute, int slot);

private:
    void OnAttruClick();

    cfg::RowPtr<cfg::Attribute> attri;
    // The condition slot, 0 to 3, that this cell's list belongs to, not the cell's place in the
    // list.
    int index = 0;
    bool m_IsInit = false;
};

// A cell of the count list, locked below its furnace level.
class SwitchNumItem final : public SwitchNumItemBindings<Behaviour> {
public:
    void OnInit();
    void SetItemInfo(int index);

private:
    void OnAttruClick();

    // The batch count that this cell stands for, not a quality.
    int qua = 0;
    // The furnace level named in the toast when a locked cell is tapped.
    int levelLock = 0;
    bool m_IsInit = false;
};

// The rules by which the automatic furnace keeps pieces, the number of chests it opens at a time, and its start.
class UIFurnaceAutoForm final : public UIFurnaceAutoFormBindings<UILocalForm> {
public:
    void GetTextNameItem(const cfg::Quality& quality);
    void GetNumNameItem(int number);
    void IsShowViewItem(const cfg::RowPtr<cfg::Attribute>& attribute, int index);

private:
    struct Condition {
        Ref<UIButtonSuper> button;
        Ref<Image> arrow;
        Ref<Label> label;
        Ref<RecyclingGrid> grid;
    };

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void InitView();
    void GetAttrInfos(int index);
    void OnVListSetActiveTrue(int index);
    void OnClose0Click();
    void GetTxtMName(const cfg::RowPtr<cfg::Attribute>& attribute, int index);
    void FurnaceShowPpf(int id, int index, std::string_view str);
    void OnStartClick();
    std::vector<std::pair<Ref<Image>, Ref<RecyclingGrid>>> Lists() const;
    void RefreshFixedLists();

    std::array<Condition, 4> m_Conditions;
    // The choices by condition slot. Entry 0 of a filled list is null and stands for "no
    // attribute".
    std::map<int, std::vector<cfg::RowPtr<cfg::Attribute>>> dic_Attri;
    // The slot whose attribute list is open, or -1 when none is. The grid callbacks read it to
    // find their choices.
    int m_index = -1;
};

// ---- The cells

void SwitchQualityItem::OnInit()
{
    // The grid callback calls OnInit each time it asks for a cell, and a recycled cell comes back
    // already bound. The flag keeps the click handler from being added again, which would run it
    // more than once per tap.
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        m_Btn_Attru->onClick.Add(this, &SwitchQualityItem::OnAttruClick);
    }
}

void SwitchQualityItem::SetItemInfo(int index)
{
    // Cells count from 0 and quality ids from 1, so cell 0 shows quality 1.
    qua = GameEntry::Tables().TbQuality().Get(index + 1, QualityFamily::kItem);
    m_TxtM_Name->SetText(Localize(QualityKey(qua->Id)));
    UITextExtension::SetQualityColor(m_TxtM_Name, qua->Id);
    m_Img_Select->SetActive(FurnacePrefs::Get(FurnacePrefs::kQuality) == qua->Id);
}

void SwitchQualityItem::OnAttruClick()
{
    GetNode().GetInParents<UIFurnaceAutoForm>()->GetTextNameItem(*qua);
}

void SwitchConditionItem::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        m_Btn_Attru->onClick.Add(this, &SwitchConditionItem::OnAttruClick);
    }
}

void SwitchConditionItem::SetItemInfo(cfg::RowPtr<cfg::Attribute> attribute, int slot)
{
    attri = std::move(attribute);
    index = slot;
    m_TxtM_Name->SetText(attri ? Localize(attri->Name) : Localize(LanguageKey::Show_Text_10008));
    m_TxtM_Name->SetColor(UITools::HexToColor("F4F4F4"));
    const auto stored =
        GameEntry::Tables().TbAttribute().GetOrDefault(FurnacePrefs::Get(FurnacePrefs::AttriName(slot)));
    // With a stored attribute, the cell with the same ID is marked. If the stored id has no row,
    // stored is null and the mark goes to the "none" cell, whose attri is null.
    m_Img_Select->SetActive(stored ? attri && attri->ID == stored->ID : !attri);
}

void SwitchConditionItem::OnAttruClick()
{
    GetNode().GetInParents<UIFurnaceAutoForm>()->IsShowViewItem(attri, index);
}

void SwitchNumItem::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
        m_Btn_Select->onClick.Add(this, &SwitchNumItem::OnAttruClick);
    }
}

void SwitchNumItem::SetItemInfo(int index)
{
    constexpr int kAllUnlocked = 28;
    const int level = GetModule<UserInfoModule>().FurnaceLevel();
    if (level >= kAllUnlocked) {
        m_Img_Lock->SetActive(false);
        m_TxtM_Name->SetColor(UITools::HexToColor("F4F4F4"));
    } else if (level >= 1) {
        // At level 12 the first locked index is 3, so cells 0 to 2 are open and cell 3, for 6
        // pieces, is locked until level 16.
        const bool locked = index >= FirstLockedBatch(level);
        m_Img_Lock->SetActive(locked);
        m_TxtM_Name->SetColor(UITools::HexToColor(locked ? "978D81" : "F4F4F4"));
    }
    if (index < std::ssize(kBatches)) {
        qua = kBatches[index].count;
        // The first two counts open at level 1, so they have no lock level worth telling the
        // player.
        if (index >= 2) {
            levelLock = kBatches[index].level;
        }
    }
    m_TxtM_Name->SetText(Localize(Format("Button_Text_{0}", index + 1013)));
    m_Img_Select->SetActive(FurnacePrefs::Get(FurnacePrefs::kNum) == qua);
}

void SwitchNumItem::OnAttruClick()
{
    // The lock picture set by SetItemInfo doubles as the locked state. A locked cell names the
    // level it needs and leaves the stored count alone.
    if (m_Img_Lock->GetNode().IsActive()) {
        UIHelper::Toast(Localize(LanguageKey::Show_Text_10003, levelLock));
        return;
    }
    GetNode().GetInParents<UIFurnaceAutoForm>()->GetNumNameItem(qua);
}

VANTOR_CLASS(SwitchQualityItem);
VANTOR_CLASS(SwitchConditionItem);
VANTOR_CLASS(SwitchNumItem);

// ---- The form

void UIFurnaceAutoForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    // The order fixes the slot numbers, which also choose the pref names. Slots 0 and 1 form one
    // pair, 2 and 3 the other, and GetAttrInfos relies on this. The grids' own names do not follow
    // the slot order.
    m_Conditions = {Condition{m_Btn_SwitchCondition011, m_Img_Arrow011, m_TxtM_ConName011, m_VGridV_Condition2},
                    Condition{m_Btn_SwitchCondition012, m_Img_Arrow012, m_TxtM_ConName012, m_VGridV_Condition3},
                    Condition{m_Btn_SwitchCondition021, m_Img_Arrow021, m_TxtM_ConName021, m_VGridV_Condition1},
                    Condition{m_Btn_SwitchCondition022, m_Img_Arrow022, m_TxtM_ConName022, m_VGridV_Condition}};

    m_VGridV_QualitySelect->Init(0, [this](int index) -> Ref<RecyclingCell> {
        if (index < 0 || index >= QualityFamily::kGrades) {
            return nullptr;
        }
        RecyclingCell& cell = m_VGridV_QualitySelect->NewCell("SwitchQualityItem");
        cell.Get<SwitchQualityItem>()->OnInit();
        cell.Get<SwitchQualityItem>()->SetItemInfo(index);
        return cell;
    });
    m_VGridV_Num->Init(0, [this](int index) -> Ref<RecyclingCell> {
        if (index < 0 || index >= BatchCount()) {
            return nullptr;
        }
        RecyclingCell& cell = m_VGridV_Num->NewCell("SwitchNumItem");
        cell.Get<SwitchNumItem>()->OnInit();
        cell.Get<SwitchNumItem>()->SetItemInfo(index);
        return cell;
    });
    for (const Condition& condition : m_Conditions) {
        // The callback captures its own copy of the Ref, since it is called long after this loop's
        // variable is gone.
        const Ref<RecyclingGrid> grid = condition.grid;
        grid->Init(0, [this, grid](int index) -> Ref<RecyclingCell> {
            // With m_index at -1 this looks up an empty list, so a grid that asks for cells while
            // all lists are folded gets null.
            const auto& choices = dic_Attri[m_index];
            if (index < 0 || index >= std::ssize(choices)) {
                return nullptr;
            }
            RecyclingCell& cell = grid->NewCell("SwitchConditionItem");
            cell.Get<SwitchConditionItem>()->OnInit();
            cell.Get<SwitchConditionItem>()->SetItemInfo(choices[index], m_index);
            return cell;
        });
    }

    EquipAutoInfo& autoInfo = GetModule<EquipInfoModule>().AutoInfo;
    // The toggles write straight into the module's AutoInfo as they change, without waiting for
    // Start.
    m_Tog_IsOn01->onValueChanged.Add(this, [&autoInfo](bool isOn) { autoInfo.ConditionOneFlag = isOn; });
    m_Tog_IsOn02->onValueChanged.Add(this, [&autoInfo](bool isOn) { autoInfo.ConditionTwoFlag = isOn; });
    m_Tog_Stop->onValueChanged.Add(this, [&autoInfo](bool isOn) { autoInfo.StopFlag = isOn; });
    m_Btn_BgClose->onClick.Add(this, &UIFurnaceAutoForm::Close);
    m_Btn_BgClose0->onClick.Add(this, &UIFurnaceAutoForm::OnClose0Click);
    m_Btn_SwitchQua->onClick.Add(this, [this] { OnVListSetActiveTrue(kQualitySlot); });
    for (int slot = 0; slot < std::ssize(m_Conditions); ++slot) {
        m_Conditions[slot].button->onClick.Add(this, [this, slot] { OnVListSetActiveTrue(slot); });
    }
    m_Btn_SwitchNum->onClick.Add(this, [this] { OnVListSetActiveTrue(kNumSlot); });
    m_Btn_Start->onClick.Add(this, &UIFurnaceAutoForm::OnStartClick);
}

void UIFurnaceAutoForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    // InitView comes first because it may rewrite the prefs: a missing quality, a count of 0, an
    // attribute id without a row. The choices and the selection marks built after it read the
    // corrected values.
    InitView();
    for (int slot = 0; slot < std::ssize(m_Conditions); ++slot) {
        GetAttrInfos(slot);
    }
    RefreshFixedLists();
    OnClose0Click();
}

void UIFurnaceAutoForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    for (const auto& [arrow, grid] : Lists()) {
        grid->RecycleAll();
    }
}

// Pairs each arrow with the grid it belongs to, so that folding and recycling go over the same six
// lists. A new list has to be added here to be folded and recycled with the others.
std::vector<std::pair<Ref<Image>, Ref<RecyclingGrid>>> UIFurnaceAutoForm::Lists() const
{
    std::vector<std::pair<Ref<Image>, Ref<RecyclingGrid>>> lists;
    for (const Condition& condition : m_Conditions) {
        lists.emplace_back(condition.arrow, condition.grid);
    }
    lists.emplace_back(m_Img_Arrow01, m_VGridV_QualitySelect);
    lists.emplace_back(m_Img_Arrow03, m_VGridV_Num);
    return lists;
}

void UIFurnaceAutoForm::RefreshFixedLists()
{
    m_VGridV_QualitySelect->SetCount(QualityFamily::kGrades);
    m_VGridV_QualitySelect->Refresh();
    m_VGridV_Num->SetCount(BatchCount());
    m_VGridV_Num->Refresh();
}

void UIFurnaceAutoForm::InitView()
{
    // A count that the list does not offer reads as the first.
    const std::string batch = BatchKey(FurnacePrefs::Get(FurnacePrefs::kNum));
    m_TxtM_NumName->SetText(Localize(batch.empty() ? std::string(LanguageKey::Button_Text_1013) : batch));

    auto quality = GameEntry::Tables().TbQuality().Get(FurnacePrefs::Get(FurnacePrefs::kQuality), QualityFamily::kItem);
    // A stored id without a row falls back to quality 2 and is written back, so that the quality
    // list marks the same one as the label shows.
    if (!quality) {
        quality = GameEntry::Tables().TbQuality().Get(kDefaultQuality, QualityFamily::kItem);
        FurnacePrefs::Set(FurnacePrefs::kQuality, quality->Id);
    }
    m_TxtM_QuaName->SetText(Localize(QualityKey(quality->Id)));
    UITextExtension::SetQualityColor(m_TxtM_QuaName, quality->Id);

    // The label above already shows the first count for 0; storing 1 lets the matching cell be
    // marked too.
    if (FurnacePrefs::Get(FurnacePrefs::kNum) == 0) {
        FurnacePrefs::Set(FurnacePrefs::kNum, 1);
    }
    for (int slot = 0; slot < std::ssize(m_Conditions); ++slot) {
        // This goes through the same path as a tap, so an id without a row is replaced by
        // kNoAttribute in the prefs. It also folds the lists, which leaves m_index at -1.
        GetTxtMName(GameEntry::Tables().TbAttribute().GetOrDefault(FurnacePrefs::Get(FurnacePrefs::AttriName(slot))),
                    slot);
    }
}

void UIFurnaceAutoForm::GetAttrInfos(int index)
{
    // The other condition of the same pair.
    const int partner = index ^ 1;
    const int taken = FurnacePrefs::Get(FurnacePrefs::AttriName(partner));
    auto& choices = dic_Attri[index];
    choices.clear();
    // The null entry comes first, so the player can always clear the condition. The partner's
    // attribute is left out below, so one pair cannot be given the same attribute twice.
    choices.push_back(nullptr);
    for (const int id : GameEntry::Tables().TbConst_Type().S1014) {
        if (id != taken) {
            if (const auto row = GameEntry::Tables().TbAttribute().GetOrDefault(id)) {
                choices.push_back(row);
            }
        }
    }
}

void UIFurnaceAutoForm::OnVListSetActiveTrue(int index)
{
    m_Btn_BgClose0->SetActive(true);
    const auto open = [](const Ref<Image>& arrow, const Ref<RecyclingGrid>& grid) {
        arrow->GetRect().SetLocalScale({1, -1, 1});
        grid->SetActive(true);
    };
    if (index < std::ssize(m_Conditions)) {
        // Built anew at each opening, because the partner's pick may have changed since. m_index
        // has to be set before Refresh, as the callback finds its choices through it.
        GetAttrInfos(index);
        m_index = index;
        const Condition& condition = m_Conditions[index];
        open(condition.arrow, condition.grid);
        condition.grid->SetCount(static_cast<int>(dic_Attri[index].size()));
        condition.grid->Refresh();
    } else if (index == kQualitySlot) {
        open(m_Img_Arrow01, m_VGridV_QualitySelect);
    } else if (index == kNumSlot) {
        open(m_Img_Arrow03, m_VGridV_Num);
    }
    // Brings the selection marks and the level locks of the quality and count lists up to date
    // before the player looks at them.
    RefreshFixedLists();
}

// Folds all lists whichever one is open, so it can also be called when none is, as OnOpen does.
void UIFurnaceAutoForm::OnClose0Click()
{
    m_index = -1;
    for (const auto& [arrow, grid] : Lists()) {
        arrow->GetRect().SetLocalScale({1, 1, 1});
        grid->SetActive(false);
    }
    m_Btn_BgClose0->SetActive(false);
}

void UIFurnaceAutoForm::GetTextNameItem(const cfg::Quality& quality)
{
    FurnacePrefs::Set(FurnacePrefs::kQuality, quality.Id);
    m_TxtM_QuaName->SetText(Localize(QualityKey(quality.Id)));
    UITextExtension::SetQualityColor(m_TxtM_QuaName, quality.Id);
    OnClose0Click();
}

void UIFurnaceAutoForm::GetNumNameItem(int number)
{
    FurnacePrefs::Set(FurnacePrefs::kNum, number);
    const std::string batch = BatchKey(number);
    m_TxtM_NumName->SetText(batch.empty() ? std::string() : Localize(batch));
    OnClose0Click();
}

// The pick is stored before the choices are rebuilt. The partner's list, which must now leave this
// attribute out, is rebuilt when it is next opened.
void UIFurnaceAutoForm::IsShowViewItem(const cfg::RowPtr<cfg::Attribute>& attribute, int index)
{
    GetTxtMName(attribute, index);
    GetAttrInfos(index);
}

void UIFurnaceAutoForm::GetTxtMName(const cfg::RowPtr<cfg::Attribute>& attribute, int index)
{
    if (attribute) {
        FurnaceShowPpf(attribute->ID, index, attribute->Name);
    } else {
        FurnaceShowPpf(FurnaceRules::kNoAttribute, index, LanguageKey::Show_Text_10008);
    }
    OnClose0Click();
}

void UIFurnaceAutoForm::FurnaceShowPpf(int id, int index, std::string_view str)
{
    // Guards both the pref name and the label lookup; an index outside the four slots stores
    // nothing.
    if (index < 0 || index >= std::ssize(m_Conditions)) {
        return;
    }
    FurnacePrefs::Set(FurnacePrefs::AttriName(index), id);
    m_Conditions[index].label->SetText(Localize(str));
}

void UIFurnaceAutoForm::OnStartClick()
{
    FurnacePrefs::Set(FurnacePrefs::kIsOn1, m_Tog_IsOn01->IsOn() ? 1 : 0);
    FurnacePrefs::Set(FurnacePrefs::kIsOn2, m_Tog_IsOn02->IsOn() ? 1 : 0);
    // The flag is set before the event goes out, so a listener that reads it finds it already
    // raised.
    GetModule<FurnaceModule>().EuqipNullZiDong = true;
    GameEntry::Event().Fire(FurnaceStartZiDongEventArgs::Create(true, 1));
    Close();
}

VANTOR_CLASS(UIFurnaceAutoForm);

} // namespace Vantor
