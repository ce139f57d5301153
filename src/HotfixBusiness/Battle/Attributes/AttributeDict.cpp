/*
 * Keeps raw attribute values and recomputes the five derived stats from them after every change,
 * so the getters need no work. Derive reads through GetAttribute, which turns percentages into
 * fractions first.
 */
#include "HotfixBusiness/Battle/Attributes/AttributeDict.h"

#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kPercentValueType = 1;
constexpr double kLeastShareOfStat = 0.5;
constexpr double kLeastShareOfMoveSpeed = 0.2f;
constexpr double kMinAtkSpeed = 0.1f;

} // namespace

BattleAttributeDict::BattleAttributeDict(AttributeValues values) : m_Values(std::move(values))
{
    Derive();
}

double BattleAttributeDict::GetAttribute(cfg::EAttributeType id) const
{
    const auto found = m_Values.find(id);
    if (found == m_Values.end()) {
        return 0;
    }
    // The row decides how the raw value is read, so a value that is set but has no row also gives
    // 0. For a percentage, 2500 comes out as 0.25.
    const auto row = GameEntry::Tables().TbAttribute().GetOrDefault(static_cast<int>(id));
    if (!row) {
        return 0;
    }
    return row->ValueType == kPercentValueType ? BattleMathHelper::GetPercentFloat(found->second) : found->second;
}

void BattleAttributeDict::SetAttribute(cfg::EAttributeType id, double value)
{
    m_Values[id] = value;
    // All five are derived again, whichever attribute changed.
    Derive();
}

double BattleAttributeDict::Bonus(cfg::EAttributeType add, cfg::EAttributeType overall) const
{
    return (1 + GetAttribute(add)) * (1 + GetAttribute(overall));
}

void BattleAttributeDict::Derive()
{
    using Id = cfg::EAttributeType;
    const auto raised = [this](Id base, Id add) { return GetAttribute(base) * (1 + GetAttribute(add)); };
    // The two bonuses multiply rather than add: base 1000 with add 0.2 and overall 0.1 gives 1000
    // * 1.2 * 1.1 = 1320.
    const auto stat = [&](Id base, Id add, Id overall) { return raised(base, add) * (1 + GetAttribute(overall)); };
    // The share left after a reduction, with a floor: a reduction of 0.7 leaves 0.5 where the
    // least is 0.5.
    const auto left = [this](Id reduction, double least) { return std::max(least, 1 - GetAttribute(reduction)); };

    m_MaxHp = stat(Id::Hp, Id::HpAdd, Id::HpAddOverall);
    // A negative reduction would give a share above 1, so attack and defense cap it at 1. The two
    // speeds have no such cap on the share.
    m_Attack = stat(Id::Atk, Id::AtkAdd, Id::AtkAddOverall) * std::min(left(Id::AtkReduce, kLeastShareOfStat), 1.0);
    m_Defense = stat(Id::Def, Id::DefAdd, Id::DefAddOverall) * std::min(left(Id::DefReduce, kLeastShareOfStat), 1.0);
    m_AttackSpeed =
        std::clamp<double>(raised(Id::AtkSpeed, Id::AtkSpeedAdd) * left(Id::AtkSpeedReduce, kLeastShareOfStat),
                           kMinAtkSpeed, Constant::BattleDefine::MaxAtkSpeed);
    m_MoveSpeed = raised(Id::MoveSpeed, Id::SpeedAdd) * left(Id::SpeedReduce, kLeastShareOfMoveSpeed);
}

} // namespace Vantor
