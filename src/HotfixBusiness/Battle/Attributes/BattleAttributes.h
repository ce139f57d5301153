#pragma once

#include "Engine/Core/Signal.h"
#include "HotfixBusiness/Battle/Attributes/AttributeDict.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// The attributes and hit points of a role. References to it test false once it is released.
class BattleAttributes final : public Object {
public:
    // Each starts the role at full hit points. A missing MoveSpeed or AtkSpeed gets its default.
    void InitAttributes(AttributeValues values, float defaultMoveSpeed);
    void InitAttributes(const std::vector<cfg::ModifyAttribute>& list, float defaultMoveSpeed);
    // Lists of different lengths change nothing.
    void InitAttributes(const std::vector<int>& ids, const std::vector<double>& values, float defaultMoveSpeed);
    void Release();

    // The InitialValue of the attribute's row; 0 without one.
    static float GetDefaultVal(cfg::EAttributeType id);

    const BattleAttributeDict& Values() const { return m_AttributeDict; }
    double operator[](cfg::EAttributeType id) const { return m_AttributeDict[id]; }
    double FinalMaxHp() const { return m_AttributeDict.MaxHp(); }
    double FinalAtk() const { return m_AttributeDict.Attack(); }
    double FinalDef() const { return m_AttributeDict.Defense(); }
    double FinalNormalSpd() const { return m_AttributeDict.AttackSpeed(); }
    double FinalMoveSpd() const { return m_AttributeDict.MoveSpeed(); }
    double Hp() const { return m_Hp; }
    bool IsFullHp() const { return m_Hp == FinalMaxHp(); }

    // A passing change, which its buff takes back later. The refreshes below leave it in force.
    void ChangeAttribute(cfg::EAttributeType id, double delta);
    void RefreshAttribute(cfg::EAttributeType id, double value);
    void RefreshAllAttribute(AttributeValues totals);
    // Held between 0 and the maximum.
    void UpdateHp(double value);

    AttributeSnapshot Clone() const;

    Signal<double, double, double> OnHpChange; // new, old, maximum
    Signal<double> OnMaxHpChange;

private:
    AttributeValues WithDefaults(AttributeValues values) const;
    void AfterChange(cfg::EAttributeType id);

    BattleAttributeDict m_AttributeDict;
    AttributeValues m_BuffChanges;
    mutable AttributeSnapshot m_Snapshot; // shared until the next change
    double m_Hp = 0;
    float m_DefaultMoveSpeed = 0;
};

} // namespace Vantor
