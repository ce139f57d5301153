#pragma once

#include "HotfixCommon/Config/Enums.h"

#include <map>
#include <memory>

namespace Vantor {

// Raw values, as the tables and the server give them: a percentage is in ten-thousandths.
using AttributeValues = std::map<cfg::EAttributeType, double>;

// The attributes of a combatant and the five values derived from them, which follow every change.
class BattleAttributeDict {
public:
    explicit BattleAttributeDict(AttributeValues values = {});

    // A percentage comes as a fraction. One that is not set, or has no row, is 0.
    double GetAttribute(cfg::EAttributeType id) const;
    double operator[](cfg::EAttributeType id) const { return GetAttribute(id); }
    void SetAttribute(cfg::EAttributeType id, double value);
    void ChangeAttribute(cfg::EAttributeType id, double delta) { SetAttribute(id, m_Values[id] + delta); }

    double MaxHp() const { return m_MaxHp; }
    double Attack() const { return m_Attack; }
    double Defense() const { return m_Defense; }
    double AttackSpeed() const { return m_AttackSpeed; }
    double MoveSpeed() const { return m_MoveSpeed; }

    // (1 + add) * (1 + overall), the way in which nearly all bonuses combine.
    double Bonus(cfg::EAttributeType add, cfg::EAttributeType overall) const;

private:
    void Derive();

    AttributeValues m_Values;
    double m_MaxHp = 0;
    double m_Attack = 0;
    double m_Defense = 0;
    double m_AttackSpeed = 0;
    double m_MoveSpeed = 0;
};

// An attacker's attributes at the moment of a shot. It never changes, so bullets, buffs and hits share one.
using AttributeSnapshot = std::shared_ptr<const BattleAttributeDict>;

} // namespace Vantor
