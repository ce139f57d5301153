/*
 * Keeps the attribute lines of each source twice, as the received list and as a map by type, and
 * adds the maps up into final values. Data enters through SetSourceAttribute, and
 * UpdateFinalAttribute then refills the derived maps and the list behind the combat power.
 * ComputeCombat turns such a list into one weighted number and touches no member, so it can also
 * rate a list that is not the player's own.
 */
#include "HotfixBusiness/Module/PlayerAttributes.h"

#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

using Attribute = cfg::EAttributeType;

constexpr int kRatioValueType = 1;
// Dividing by it turns a raw ratio into a fraction: 1250 becomes 0.125.
constexpr double kRatioScale = 10'000;

// An absent attribute counts as 0, so the formulas below need no check for missing entries.
double ValueIn(const std::vector<EquipBallteInfo>& values, Attribute type)
{
    const auto found = std::ranges::find(values, type, &EquipBallteInfo::type);
    return found == values.end() ? 0 : found->value;
}

} // namespace

void PlayerAttributes::SetSourceAttribute(const SourceAttributeData& sourceAttributeData)
{
    const int source = sourceAttributeData.source();
    const auto& lines = sourceAttributeData.mapattribute();
    // Refills the same vector, so a pointer from GetSourceAttributeList stays valid and shows the
    // new lines; references to single lines do not survive.
    m_SourceAttributeList[source].assign(lines.begin(), lines.end());
    m_SourceAttributeDict[source] = AttributeMapToDict(m_SourceAttributeList[source]);
}

AttributeDict PlayerAttributes::AttributeMapToDict(const std::vector<AttributeData>& attributeDatas)
{
    AttributeDict values;
    for (const AttributeData& line : attributeDatas) {
        // Overwrites within one source, whereas UpdateFinalAttribute adds across sources. With Hp
        // 100 and then 150 in one source and 50 in another, the final Hp is 200.
        values[static_cast<Attribute>(line.attributetype())] = line.value();
    }
    return values;
}

void PlayerAttributes::UpdateFinalAttribute()
{
    // Indexing adds an empty map for a source that has not arrived. That adds nothing to the sums,
    // and GetSourceAttributeList still returns null because it looks in the other map.
    m_EquipAttributeDict = m_SourceAttributeDict[AST_Equipment];
    m_HeroBattleAttributeDict = m_SourceAttributeDict[AST_HeroBattle];
    // Both start empty, or old sums would be counted again and attributes that no source has any
    // more would linger. Values put in through SetEquipBattleDataInfo are dropped as well.
    m_FinalAttributeDict.clear();
    addEquipBallte.clear();
    for (const auto& [source, values] : m_SourceAttributeDict) {
        for (const auto& [type, value] : values) {
            // Stores the running sum after each addition, so the last write leaves the total: 100
            // from one source and 50 from the next give 100, then 150.
            SetEquipBattleDataInfo(type, m_FinalAttributeDict[type] += value);
        }
    }
}

double PlayerAttributes::GetTotalAttribute(Attribute type) const
{
    const auto value = m_FinalAttributeDict.find(type);
    const auto row = GameEntry::Tables().TbAttribute().GetOrDefault(static_cast<int>(type));
    if (value == m_FinalAttributeDict.end() || !row) {
        return 0;
    }
    // Only rows of the ratio type are scaled; other values come back as they were summed.
    return row->ValueType == kRatioValueType ? value->second / kRatioScale : value->second;
}

const std::vector<AttributeData>* PlayerAttributes::GetSourceAttributeList(AttributeSourceType sourceType) const
{
    const auto found = m_SourceAttributeList.find(sourceType);
    return found == m_SourceAttributeList.end() ? nullptr : &found->second;
}

// Overwrites an existing entry instead of appending a second one, since ValueIn reads only the
// first match.
void PlayerAttributes::SetEquipBattleDataInfo(Attribute type, double valua)
{
    if (const auto found = std::ranges::find(addEquipBallte, type, &EquipBallteInfo::type);
        found != addEquipBallte.end()) {
        found->value = valua;
    } else {
        addEquipBallte.push_back({type, valua});
    }
}

// Gives the raw value, without the scaling that GetTotalAttribute applies.
double PlayerAttributes::GetDictVal(Attribute type) const
{
    return ValueIn(addEquipBallte, type);
}

double PlayerAttributes::ComputeCombat(const std::vector<EquipBallteInfo>& values)
{
    using enum cfg::EAttributeType;
    const auto raw = [&values](Attribute type) { return ValueIn(values, type); };
    const auto ratio = [&raw](Attribute type) { return raw(type) / kRatioScale; };
    // The two bonuses multiply rather than add: 2000 and 1000 give 1.2 * 1.1 = 1.32. With neither
    // present the factor is 1, not 0.
    const auto factor = [&ratio](Attribute own, Attribute overall) { return (1 + ratio(own)) * (1 + ratio(overall)); };
    const cfg::Const_Type& weight = GameEntry::Tables().TbConst_Type();

    // Pairs a value with its weight. A base value is multiplied by its factor, so Hp 1000 with a
    // factor of 1.32 counts as 1320. A bare ratio adds nothing when absent, but a bare factor
    // still adds its whole weight, so even an empty list has a power above or below 0 if those
    // weights do not cancel out.
    const std::pair<double, float> terms[] = {
        {raw(Hp) * factor(HpAdd, HpAddOverall), weight.CHp},
        {raw(Atk) * factor(AtkAdd, AtkAddOverall), weight.CAtk},
        {raw(Def) * factor(DefAdd, DefAddOverall), weight.CDef},
        {factor(NormalDmgAdd, NormalDmgAddOverall), weight.CNormalDmg},
        {factor(ComboDmgAdd, ComboDmgAddOverall), weight.CComboDmg},
        {factor(CntDmgAdd, CntDmgAddOverall), weight.CCntDmg},
        {ratio(NormalDmgReduce), weight.CNormalDmgReduce},
        {ratio(ComboDmgReduce), weight.CComboDmgReduce},
        {ratio(CntDmgReduce), weight.CCntDmgReduce},
        {ratio(DmgReduce), weight.CDmgReduce},
        {ratio(Cnt), weight.CCnt},
        {ratio(CntAnti), weight.CCntAnti},
        {ratio(NormalCrit) * (1 + ratio(NormalCritOverall)), weight.CNormalCrit},
        {factor(NormalCritDmgAdd, NormalCritDmgAddOverall), weight.CNormalCritDmg},
        {factor(NormalCritAntiAdd, NormalCritAntiAddOverall), weight.CNormalCritAnti},
        {ratio(Stun), weight.CStun},
        {ratio(StunAnti), weight.CStunAnti},
        {ratio(Dodge), weight.CDodge},
        {ratio(DodgeAnti), weight.CDodgeAnti},
        {ratio(CannonDodgeAnti), weight.CCannonDodgeAnti},
        {factor(SkillDmgAdd, SkillDmgAddOverall), weight.CSkillDmg},
        {ratio(SkillCrit) * (1 + ratio(SkillCritOverall)), weight.CSkillCrit},
        {factor(SkillCritDmgAdd, SkillCritDmgAddOverall), weight.CSkillCritDmg},
        {ratio(SkillDmgReduce), weight.CSkillDmgReduce},
        {factor(CannonDmgAdd, CannonDmgAddOverall), weight.CCannonDmg},
        {factor(CannonCrit, CannonCritOverall), weight.CCannonCrit},
        {factor(CannonCritDmgAdd, CannonCritDmgAddOverall), weight.CCannonCritDmg},
        {ratio(CannonDmgReduce), weight.CCannonDmgReduce},
        {ratio(BossDmgAdd), weight.CBossDmg},
        {ratio(BeBossDmgReduce), weight.CBeBossDmgReduce},
        {ratio(HpStealChance), weight.CHpStealChance},
        {ratio(HpStealPercent), weight.CHpStealPercent},
        {ratio(Combo), weight.CCombo},
        {ratio(ComboAnti), weight.CComboAnti},
        {factor(HpRec, HpRecAdd), weight.CHpRec},
    };
    double power = 0;
    for (const auto& [value, itsWeight] : terms) {
        power += value * itsWeight;
    }
    return power;
}

} // namespace Vantor
