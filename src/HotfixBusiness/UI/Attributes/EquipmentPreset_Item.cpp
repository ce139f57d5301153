/*
 * Fills one line with an attribute's name and its value, written as a percentage or as a plain
 * number according to the attribute's ValueType in the table. OnInit has to run before either
 * filling method, since it binds the texts they write to.
 */
#include "HotfixBusiness/UI/Attributes/EquipmentPreset_Item.h"

#include "Engine/Text/Format.h"
#include "HotfixBusiness/Utils/Localize.h"

#include <cmath>

namespace Vantor {
namespace {

constexpr double kRatioScale = 10'000;
constexpr int kFirstRewardedStage = 2;

bool IsRatio(int type)
{
    return GameEntry::Tables().TbAttribute().Get(type).ValueType != 0;
}

// Ten-thousandths as a whole number, halves to even, as the tables' ratios are kept.
double RoundedRatio(double value)
{
    // The cast to float drops the small errors of double sums before rounding: 1233.4999999999
    // becomes 1233.5 and rounds to 1234, where the double would give 1233.
    return std::nearbyint(static_cast<float>(value));
}

} // namespace

VANTOR_CLASS(EquipmentPreset_Item);

void EquipmentPreset_Item::OnInit()
{
    if (!std::exchange(m_IsInit, true)) {
        GetBindComponents(GetNode());
    }
}

std::string EquipmentPreset_Item::LevelValueText(int type, double value)
{
    return IsRatio(type) ? ToText(RoundedRatio(value) / kRatioScale, "#0.00%") : ToText(value);
}

std::string EquipmentPreset_Item::BattleValueText(int type, double value)
{
    return IsRatio(type) ? ToText(static_cast<float>(RoundedRatio(value) / kRatioScale * 100)) + "%" : ToText(value);
}

void EquipmentPreset_Item::Hero_LevelAttribute(const cfg::ModifyAttribute* attri, int braekLevel, int arg)
{
    // Without an attribute the line keeps the texts it had.
    if (!attri) {
        return;
    }
    double value = attri->AttributeVal;
    if (braekLevel >= kFirstRewardedStage) {
        // Only the stage just before counts, not the sum of earlier ones: stage 3 adds the reward
        // in row 2. A place outside that row's rewards throws.
        value += GameEntry::Tables().TbBreakthrough().Get(braekLevel - 1).AttrReward.at(arg).AttributeVal;
    }
    m_TxtM_Title->SetText(Localize(GameEntry::Tables().TbAttribute().Get(attri->AttributeType).Name));
    m_TxtM_Num->SetText(LevelValueText(attri->AttributeType, value));
}

void EquipmentPreset_Item::HeroBattleAttributeList(int type, double value)
{
    m_TxtM_Title->SetText(Localize(GameEntry::Tables().TbAttribute().Get(type).Name));
    m_TxtM_Num->SetText(BattleValueText(type, value));
}

} // namespace Vantor
