/*
 * Keeps a list of the roles in contact, filled by OnTouch and emptied by OnPart and OnHide, and
 * hits them together when the interval is over. OnUpdate replaces the base flight without calling
 * it, so these bullets neither grow, launch, move nor run out of time.
 */
#include "HotfixBusiness/Battle/Bullet/BeamBullets.h"

#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"

#include <utility>

namespace Vantor {

void BulletEntity_Spurt::OnHide(bool isShutdown, const UserData& userData)
{
    BulletEntity::OnHide(isShutdown, userData);
    for (const auto& [roleId, contact] : std::exchange(m_DamageDict, {})) {
        HideEffect(contact.EffectId);
    }
}

void BulletEntity_Spurt::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    if (!Is(DamageType::Interval) || !IsIntervalOver(WholeMilliseconds(elapseSeconds))) {
        return;
    }
    BeginPulse();
    // A copy, as a hit may end contacts.
    for (const auto& [roleId, contact] : std::map(m_DamageDict)) {
        // A role that an earlier hit of this pulse has hidden leaves an empty reference in the
        // copy.
        if (contact.Role) {
            DoDamage(*contact.Role);
        }
    }
}

void BulletEntity_Spurt::OnTouch(RoleEntity& role, const Collider& collider)
{
    // The contains test keeps a second touch from showing an effect whose id would be lost and
    // never hidden.
    if (CanDamage(role) && !m_DamageDict.contains(role.Id())) {
        m_DamageDict.emplace(role.Id(), Contact{role, ShowContactEffect(role)});
    }
}

void BulletEntity_Spurt::OnPart(RoleEntity& role)
{
    if (const auto contact = m_DamageDict.extract(role.Id())) {
        HideEffect(contact.mapped().EffectId);
    }
}

int BulletEntity_FollowRay::ShowContactEffect(const RoleEntity& role) const
{
    return ShowEffect(BulletCfg().DamageEffect_Ref, role.GetTransHit().Position(), role.Id());
}

} // namespace Vantor
