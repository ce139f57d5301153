/*
 * Turns attribute values into display text and fills the lines of an attribute grid with it.
 * AttriGrid::Init picks the table rows of one group, sorts them and gives the grid a callback that
 * pairs a row with a copy of the current values. The cell made from that pair shows the row's
 * name, and its value through GetValByType, which finds a formula by the row's key, computes it
 * and formats the result. Init has to come before Open, Refresh and Close, since these use the
 * grid that it stores.
 */
#include "HotfixBusiness/UI/Attributes/AttriItem.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

using enum cfg::EAttributeType;

// Bonuses are counted in ten-thousandths: 1500 divided by this is 0.15, which makes a multiplier
// of 1.15.
constexpr double kWhole = 10000;

// Whole and Decimal differ only in the flag passed to ToUnitString. PlainPercent expects a value
// in ten-thousandths, CompoundPercent a fraction in which 1 means 100 percent, so a formula's
// constant has to suit its form.
enum class Form { Whole, Decimal, PlainPercent, CompoundPercent };

// An attribute, or else 1, times the multiplier that each bonus stands for, times a constant.
struct Formula {
    Form form;
    std::optional<cfg::EAttributeType> base;
    std::vector<cfg::EAttributeType> bonuses{};
    double constant = 1;
};

Formula Percent(cfg::EAttributeType type)
{
    return {Form::PlainPercent, type};
}

// With no base the product starts from the constant, so a player without bonuses sees 100 percent,
// not 0. Bonuses of 2000 and 1000 give 1.2 * 1.1, or 132 percent.
Formula Multiplier(std::vector<cfg::EAttributeType> bonuses, double constant = 1)
{
    return {Form::CompoundPercent, std::nullopt, std::move(bonuses), constant};
}

// The constant turns the base from ten-thousandths into the fraction that CompoundPercent expects.
// The bonus scales the chance and is not added to it: 2000 with a bonus of 1000 gives 0.2 * 1.1,
// or 22 percent, and a base of 0 stays 0.
Formula Chance(cfg::EAttributeType type, cfg::EAttributeType bonus)
{
    return {Form::CompoundPercent, type, {bonus}, 1 / kWhole};
}

const std::map<std::string_view, Formula>& Formulas()
{
    // Built on the first call and kept. The keys are views of string literals, which outlive the
    // map; a key built at run time would dangle here.
    static const std::map<std::string_view, Formula> formulas = {
        {"1_Hp", {Form::Whole, Hp}},
        {"1_Atk", {Form::Whole, Atk}},
        {"1_Def", {Form::Whole, Def}},
        {"1_AtkSpeed", {Form::Decimal, AtkSpeed}},
        {"3_Hp", {Form::Whole, Hp, {HpAdd, HpAddOverall}}},
        {"3_Atk", {Form::Whole, Atk, {AtkAdd, AtkAddOverall}}},
        {"3_Def", {Form::Whole, Def, {DefAdd, DefAddOverall}}},
        {"3_AtkSpeed", {Form::Decimal, AtkSpeed, {AtkSpeedAdd}}},
        {"2_HpAdd", Multiplier({HpAdd, HpAddOverall})},
        {"2_AtkAdd", Multiplier({AtkAdd, AtkAddOverall})},
        {"2_DefAdd", Multiplier({DefAdd, DefAddOverall})},
        {"2_AtkSpeedAdd", Multiplier({AtkSpeedAdd})},
        {"2_NormalDmgAdd", Multiplier({NormalDmgAdd, NormalDmgAddOverall})},
        {"2_NormalCrit", Chance(NormalCrit, NormalCritOverall)},
        {"2_NormalCritDmg", Multiplier({NormalCritDmgAdd, NormalCritDmgAddOverall}, 2)},
        {"2_NormalCritAnti", Multiplier({NormalCritAntiAdd, NormalCritAntiAddOverall})},
        {"2_ComboDmgAdd", Multiplier({ComboDmgAdd, ComboDmgAddOverall})},
        {"2_CntDmgAdd", Multiplier({CntDmgAdd, CntDmgAddOverall})},
        {"2_HpRec", Chance(HpRec, HpRecAdd)},
        {"2_SkillDmg", Multiplier({SkillDmgAdd, SkillDmgAddOverall})},
        {"2_SkillCrit", Chance(SkillCrit, SkillCritOverall)},
        {"2_SkillCritDmg", Multiplier({SkillCritDmgAdd, SkillCritDmgAddOverall})},
        {"2_CannonDmg", Multiplier({CannonDmgAdd, CannonDmgAddOverall})},
        {"2_CannonCrit", Chance(CannonCrit, CannonCritOverall)},
        {"2_CannonCritDmg", Multiplier({CannonCritDmgAdd, CannonCritDmgAddOverall})},
        {"2_NormalDmgReduce", Percent(NormalDmgReduce)},
        {"2_DmgReduce", Percent(DmgReduce)},
        {"2_Combo", Percent(Combo)},
        {"2_ComboAnti", Percent(ComboAnti)},
        {"2_ComboDmgReduce", Percent(ComboDmgReduce)},
        {"2_Cnt", Percent(Cnt)},
        {"2_CntAnti", Percent(CntAnti)},
        {"2_CntDmgReduce", Percent(CntDmgReduce)},
        {"2_Stun", Percent(Stun)},
        {"2_StunAnti", Percent(StunAnti)},
        {"2_Dodge", Percent(Dodge)},
        {"2_DodgeAnti", Percent(DodgeAnti)},
        {"2_CannonDodgeAnti", Percent(CannonDodgeAnti)},
        {"2_SkillDmgReduce", Percent(SkillDmgReduce)},
        {"2_CannonDmgReduce", Percent(CannonDmgReduce)},
        {"2_BossDmg", Percent(BossDmgAdd)},
        {"2_BeBossDmgReduce", Percent(BeBossDmgReduce)},
        {"2_HpStealChance", Percent(HpStealChance)},
        {"2_HpStealPercent", Percent(HpStealPercent)},
    };
    return formulas;
}

// A missing attribute counts as 0, so a missing bonus leaves the product unchanged while a missing
// base makes it 0.
double GetDictVal(const AttributeDict& values, cfg::EAttributeType type)
{
    const auto found = values.find(type);
    return found == values.end() ? 0 : found->second;
}

} // namespace

VANTOR_CLASS(AttriItem);

std::string AttriItem::GetValByType(std::string_view attriType, const AttributeDict& values)
{
    const auto found = Formulas().find(attriType);
    if (found == Formulas().end()) {
        return {};
    }
    const Formula& formula = found->second;
    double value = formula.constant * (formula.base ? GetDictVal(values, *formula.base) : 1);
    // Bonuses multiply one another instead of being summed: a base of 1000 with bonuses of 2000
    // and 500 gives 1000 * 1.2 * 1.05 = 1260.
    for (const cfg::EAttributeType bonus : formula.bonuses) {
        value *= 1 + GetDictVal(values, bonus) / kWhole;
    }
    switch (formula.form) {
    // Ten-thousandths divided by 100 are percent, so 1550 becomes 15.5.
    case Form::PlainPercent: return UIHelper::ToUnitString(value / 100, false) + "%";
    case Form::CompoundPercent: return Format("{0}%", value * 100);
    default: return UIHelper::ToUnitString(value, formula.form == Form::Whole);
    }
}

void AttriItem::OnCreate()
{
    UISubView::OnCreate();
    m_Btn_View->onClick.Add(this, &AttriItem::OnView);
}

void AttriItem::OnOpen(const UserData& userData)
{
    UISubView::OnOpen(userData);
    // Kept as a member because OnView reads the row again at a later tap. Both pointers in the
    // record must be set, as they are dereferenced without a check.
    m_AttriData = userData.Get<AttriItemData>();
    m_TxtM_Attri->SetText(Localize(m_AttriData.Cfg->AttriName));
    m_TxtM_Val->SetText(GetValByType(m_AttriData.Cfg->AttriType, *m_AttriData.m_ShowAttribute));
    SetTip();
}

// Sets the underline and the button both ways, so a cell opened again for another line keeps
// nothing of the former one.
void AttriItem::SetTip()
{
    const bool hasTip = !m_AttriData.Cfg->AttriDesc.empty();
    m_TxtM_Attri->EditStyle().underline = hasTip;
    m_Btn_View->SetActive(hasTip);
}

void AttriItem::OnView() const
{
    if (const std::string& key = m_AttriData.Cfg->AttriDesc; !key.empty()) {
        // The description is a key, while this form takes a ready text, so it is localized here.
        UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm,
                                Pooled(InfoTipData{m_Btn_View->GetRect(), Localize(key)}));
    }
}

// Meant to run once for each AttriGrid: lines are appended to m_Lines, and the grid's callback
// holds `this`, so the object must stay at its address while the grid is in use. The filter is
// used only during this call.
void AttriGrid::Init(Ref<RecyclingGrid> grid, Group group, Source source, const Filter& isShown)
{
    const auto& table = GameEntry::Tables().TbAttribute_UIDesc();
    for (const cfg::Attribute_UIDesc& line : table.DataList()) {
        // The key is the group's number, then "_" and the attribute's name.
        const std::string_view key = line.AttriType;
        // Without a "_" find gives npos; the two min calls keep both positions within the key, so
        // substr cannot throw and the name is empty. For "2_NormalCrit" the separator is at 1, the
        // group is "2" and the name "NormalCrit".
        const size_t separator = std::min(key.find('_'), key.size());
        const std::string_view typeName = key.substr(std::min(separator + 1, key.size()));
        if (TryParse<int>(key.substr(0, separator)) == static_cast<int>(group) && (!isShown || isShown(typeName))) {
            m_Lines.push_back(table.GetOrDefault(line.AttriType));
        }
    }
    // A stable sort keeps lines of equal Sort in the order of the table.
    std::ranges::stable_sort(m_Lines, {}, [](const auto& line) { return line->Sort; });

    m_Grid = grid;
    m_Grid->Init(0, [this, source = std::move(source)](int index) -> Ref<RecyclingCell> {
        // Each cell gets its own copy of the values as they are at this moment, so later changes
        // reach it only when the callback runs again.
        return m_Grid->NewCell("AttriItem",
                               AttriItemData{m_Lines.at(index), std::make_shared<AttributeDict>(source())});
    });
}

} // namespace Vantor
