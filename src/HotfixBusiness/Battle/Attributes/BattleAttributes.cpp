/*
 * Holds a role's attributes, its hit points and the sum of changes made by buffs. Changes go to
 * the attribute dictionary and then through AfterChange, which drops the cached snapshot and
 * reports a new maximum. The buff sums are kept apart so that a refresh can replace the totals
 * beneath them.
 */
#include "HotfixBusiness/Battle/Attributes/BattleAttributes.h"

#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {

using cfg::EAttributeType;

void BattleAttributes::InitAttributes(AttributeValues values, float defaultMoveSpeed)
{
    m_DefaultMoveSpeed = defaultMoveSpeed;
    m_AttributeDict = BattleAttributeDict(WithDefaults(std::move(values)));
    m_BuffChanges.clear();
    m_Snapshot = nullptr;
    // Set last, since the maximum comes from the new dictionary. No signal is raised for this.
    m_Hp = FinalMaxHp();
}

void BattleAttributes::InitAttributes(const std::vector<cfg::ModifyAttribute>& list, float defaultMoveSpeed)
{
    AttributeValues values;
    for (const cfg::ModifyAttribute& entry : list) {
        values[EAttributeType(entry.AttributeType)] = entry.AttributeVal;
    }
    InitAttributes(std::move(values), defaultMoveSpeed);
}

void BattleAttributes::InitAttributes(const std::vector<int>& ids, const std::vector<double>& values,
                                      float defaultMoveSpeed)
{
    if (ids.size() != values.size()) {
        return;
    }
    AttributeValues pairs;
    for (size_t i = 0; i < ids.size(); ++i) {
        pairs[EAttributeType(ids[i])] = values[i];
    }
    InitAttributes(std::move(pairs), defaultMoveSpeed);
}

void BattleAttributes::Release()
{
    OnHpChange.Clear();
    OnMaxHpChange.Clear();
    m_Hp = 0;
    // From here on references to this object test false.
    ExpireReferences();
}

float BattleAttributes::GetDefaultVal(EAttributeType id)
{
    const auto row = GameEntry::Tables().TbAttribute().GetOrDefault(static_cast<int>(id));
    return row ? row->InitialValue : 0;
}

void BattleAttributes::ChangeAttribute(EAttributeType id, double delta)
{
    // The sum is recorded as well as applied. With a base of 100 and a buff of 20, a refresh to
    // 150 gives 170, and taking the buff back with -20 leaves 150.
    m_BuffChanges[id] += delta;
    m_AttributeDict.ChangeAttribute(id, delta);
    AfterChange(id);
}

void BattleAttributes::RefreshAttribute(EAttributeType id, double value)
{
    m_AttributeDict.SetAttribute(id, value + m_BuffChanges[id]);
    AfterChange(id);
}

void BattleAttributes::RefreshAllAttribute(AttributeValues totals)
{
    // Defaults go in before the buff changes. The other way round, a change to a missing MoveSpeed
    // would create the entry, and its default would then be skipped.
    totals = WithDefaults(std::move(totals));
    for (const auto& [id, change] : m_BuffChanges) {
        totals[id] += change;
    }
    m_AttributeDict = BattleAttributeDict(std::move(totals));
    // Any attribute may have changed; passing Hp makes the maximum be reported once.
    AfterChange(EAttributeType::Hp);
}

void BattleAttributes::UpdateHp(double value)
{
    // With a maximum of 100, 120 becomes 100 and -5 becomes 0. The signal is raised even if the
    // value stays the same.
    const double old = std::exchange(m_Hp, std::max(0.0, std::min(value, FinalMaxHp())));
    OnHpChange.CallGuarded(m_Hp, old, FinalMaxHp());
}

AttributeSnapshot BattleAttributes::Clone() const
{
    // Copied once and shared by later calls until a change. Holders of an older snapshot keep
    // their values, as only this pointer is dropped.
    if (!m_Snapshot) {
        m_Snapshot = std::make_shared<BattleAttributeDict>(m_AttributeDict);
    }
    return m_Snapshot;
}

AttributeValues BattleAttributes::WithDefaults(AttributeValues values) const
{
    // try_emplace leaves a value that is present alone, even a 0.
    values.try_emplace(EAttributeType::MoveSpeed, m_DefaultMoveSpeed);
    values.try_emplace(EAttributeType::AtkSpeed, GetDefaultVal(EAttributeType::AtkSpeed));
    return values;
}

void BattleAttributes::AfterChange(EAttributeType id)
{
    m_Snapshot = nullptr;
    // Only these three enter the maximum. Hit points are not touched here; UpdateHp is what clamps
    // them.
    if (id == EAttributeType::Hp || id == EAttributeType::HpAdd || id == EAttributeType::HpAddOverall) {
        OnMaxHpChange.CallGuarded(FinalMaxHp());
    }
}

} // namespace Vantor
