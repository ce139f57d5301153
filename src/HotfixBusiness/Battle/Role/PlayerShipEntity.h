#pragma once

#include "HotfixBusiness/Battle/Role/ShipEntity.h"

namespace Vantor {

// The player's ship. It has the player's attributes, its own skill, and one of each hero in the line-up.
class PlayerShipEntity final : public ShipEntity {
public:
    // Sails along `moveDir` at its own speed and turns that way; with `isLerp` it picks the speed up gradually.
    void Move(Vec3 moveDir, bool isLerp = false);
    void StopMove() { m_Rigidbody->SetVelocity(Vec3(0)); }
    void SetVelocity(Vec3 val);
    // A push that dies away.
    void VelocityEffect(Vec3 dir, Seconds duration);
    // Keeps it inside the map's boundary and at height 0.
    void ResetPos();
    bool IsMoving() const override;
    void SetShadow();

    // Takes the player's totals anew.
    void RefreshAttributes();
    void AddHeroSkill(int heroId);
    void RemoveHeroSkill(int heroId);
    void AddAllHeroSkill();
    void RemoveAllHeroSkill() { GetSkillMgr()->RemoveAllHeroSkill(); }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

    void CreateFsm();
    void SetAttribute();
    void SetSkill();
    void OnHpChange(double newHp, double oldHp, double maxHp);

    Ref<Body3D> m_Rigidbody;
    Ref<Node> m_SpriteShadow;
    Ref<Node> m_SmokeEffect;
};

} // namespace Vantor
