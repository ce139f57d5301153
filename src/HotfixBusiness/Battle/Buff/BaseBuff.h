#pragma once

#include "HotfixBusiness/Battle/Attributes/AttributeDict.h"
#include "HotfixBusiness/Battle/Role/RoleEnums.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class RoleEntity;

// Who gives a buff, and how hard it hits.
struct BuffSource {
    int SenderEntityId = 0;
    cfg::RowPtr<cfg::Skill_Type> SkillCfg; // a Damage buff needs one
    AttributeSnapshot Attributes;
    ECampType CampType = ECampType::None;
    int DamagePercent = 0; // in ten-thousandths
};

// A timed effect on a role: changes of its attributes, and a hit or a stun as it starts.
class BaseBuff {
public:
    BaseBuff(const cfg::Buff_Type& buffCfg, float keepTimeMultiple);

    int Id() const { return m_BuffCfg->Id; }

    void Start(RoleEntity& owner, const BuffSource& source) const;
    void Restart();
    void Update(float elapseSeconds);
    bool IsEnd() const { return m_KeepTime >= 0 && m_ExistTime >= m_KeepTime; }
    void End(RoleEntity& owner) const;

private:
    void ChangeAttributes(RoleEntity& owner, double sign) const;

    const cfg::Buff_Type* m_BuffCfg;
    float m_KeepTime; // milliseconds; negative for no end
    float m_ExistTime = 0;
};

} // namespace Vantor
