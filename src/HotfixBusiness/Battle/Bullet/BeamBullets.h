#pragma once

#include "HotfixBusiness/Battle/Bullet/BulletEntity.h"

namespace Vantor {

// A bullet that its skill places and ends. At each interval it hits all the roles that it is touching.
class BulletEntity_Spurt : public BulletEntity {
protected:
    // Gives the id of an effect that lasts as long as the contact, or 0.
    virtual int ShowContactEffect(const RoleEntity& role) const { return 0; }

private:
    struct Contact {
        Ref<RoleEntity> Role;
        int EffectId;
    };

    void OnHide(bool isShutdown, const UserData& userData) final;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) final;
    void OnTouch(RoleEntity& role, const Collider& collider) final;
    void OnPart(RoleEntity& role) final;

    std::map<int, Contact> m_DamageDict; // by the role's entity id
};

// The same with a glow on each role that it touches, in place of an effect for each hit.
class BulletEntity_FollowRay final : public BulletEntity_Spurt {
    int ShowContactEffect(const RoleEntity& role) const override;
    void ShowHitEffect(const RoleEntity& target, Vec3 point) const override {}
};

} // namespace Vantor
