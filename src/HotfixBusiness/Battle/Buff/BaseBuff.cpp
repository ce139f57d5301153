/*
 * Applies a buff's attribute changes when it starts and takes the same amounts back when it ends,
 * with a hit or a stun at the start for those buff types. Start and End are const and act on the
 * owner, while Restart and Update move the clock that IsEnd reads. Each Start that is kept needs
 * one End, or the changes stay on the role.
 */
#include "HotfixBusiness/Battle/Buff/BaseBuff.h"

#include "HotfixBusiness/Battle/Damage/BattleDamageHelper.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"

namespace Vantor {

// A KeepTime of 2000 with a multiple of 1.5 lasts 3000 milliseconds.
BaseBuff::BaseBuff(const cfg::Buff_Type& buffCfg, float keepTimeMultiple)
    : m_BuffCfg(&buffCfg), m_KeepTime(static_cast<float>(buffCfg.KeepTime) * keepTimeMultiple)
{}

void BaseBuff::Start(RoleEntity& owner, const BuffSource& source) const
{
    ChangeAttributes(owner, 1);
    if (m_BuffCfg->BuffType == cfg::BuffType::Damage) {
        BattleDamageHelper::DamageTarget({.senderEntityId = source.SenderEntityId,
                                          .AttackerAttributes = source.Attributes,
                                          .CampType = source.CampType,
                                          .Target = owner,
                                          .EffectRatio = source.DamagePercent,
                                          .AttackType = SkillCategory(source.SkillCfg->Category)});
    } else if (m_BuffCfg->BuffType == cfg::BuffType::Stun) {
        owner.SetStateFlag(EOperateType::OT_AddBit, ERoleState::Stun);
    }
}

void BaseBuff::Restart()
{
    // Without a positive keep time there is nothing to prolong: zero is already over, and a
    // negative time has no end.
    if (m_KeepTime > 0) {
        m_ExistTime = 0;
    }
}

void BaseBuff::Update(float elapseSeconds)
{
    m_ExistTime += static_cast<float>(WholeMilliseconds(elapseSeconds));
}

void BaseBuff::End(RoleEntity& owner) const
{
    ChangeAttributes(owner, -1);
    if (m_BuffCfg->BuffType == cfg::BuffType::Stun) {
        owner.SetStateFlag(EOperateType::OT_RemoveBit, ERoleState::Stun);
    }
}

void BaseBuff::ChangeAttributes(RoleEntity& owner, double sign) const
{
    // An AttributeVal of 50 adds 50 with sign 1 and takes 50 away with sign -1.
    for (const cfg::ModifyAttribute& change : m_BuffCfg->AttributeList) {
        if (const Ref<BattleAttributes> attributes = owner.BattleAttributeData()) {
            attributes->ChangeAttribute(cfg::EAttributeType(change.AttributeType), sign * change.AttributeVal);
        }
    }
}

} // namespace Vantor
