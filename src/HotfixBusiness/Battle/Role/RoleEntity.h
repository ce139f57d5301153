#pragma once

#include "Framework/Entity/EntityLogic.h"
#include "HotfixBusiness/Battle/Attributes/BattleAttributes.h"
#include "HotfixBusiness/Battle/Buff/BuffMgr.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/RoleEnums.h"
#include "HotfixBusiness/Battle/Skill/SkillMgr.h"

namespace Vantor {

class AnimatorPlayer;
class RoleEntity;
class SkeletonRenderer;

// The role at which something aims. It is lost when that role next dies, or is hidden.
class RoleTarget {
public:
    RoleTarget() = default;
    RoleTarget(const Ref<RoleEntity>& role);

    Ref<RoleEntity> Get() const;

private:
    Ref<RoleEntity> m_Role;
    int m_Deaths = 0;
};

// What the ship, its turrets and the monsters share: attributes, skills, buffs, a target and a death.
class RoleEntity : public EntityLogic {
public:
    // Empty while the role is hidden.
    Ref<IBattleMgr> BattleMgr() const { return m_BattleMgr; }
    ECampType CampType() const { return m_CampType; }
    ERoleType RoleType() const { return m_RoleType; }
    Vec3 Position() const { return GetNode().Position(); }
    // Its radius, which adds to the range of whatever aims at it.
    virtual float BeAttackDistance() const { return 0; }
    virtual bool IsBoss() const { return false; }
    virtual bool IsMoving() const { return true; }

    // A turret has none of its own, and fights with those of its ship.
    Ref<BattleAttributes> BattleAttributeData() const { return m_OwnAttributes; }
    virtual Ref<BattleAttributes> CombatAttributes() const { return m_OwnAttributes; }
    // Of its combat attributes; null without any.
    AttributeSnapshot Snapshot() const;
    Ref<SkillMgr> GetSkillMgr() const { return m_OwnSkills; }

    // A role without attributes counts as dead.
    bool IsDead() const;
    // The dead take none.
    void Damage(double val);
    // Announces a death whatever the hit points, as the role is cleared away.
    void ForceDead() { Dead(); }
    void ResetHpAndBuff();

    // Does nothing to a role without attributes.
    void AddBuff(int buffId, const BuffSource& source, float keepTimeMultiple = 1);
    void AddBuffs(const std::vector<int>& buffIds, const BuffSource& source);
    BuffMgr& GetBuffMgr() { return m_BuffMgr; }

    ERoleState RoleState() const { return ERoleState(m_RoleState); }
    bool HasState(ERoleState mask) const { return (m_RoleState & static_cast<int>(mask)) != 0; }
    bool IsStun() const { return HasState(ERoleState::Stun); }
    void SetStateFlag(EOperateType op, ERoleState mask);

    Ref<RoleEntity> AttackTarget() const { return m_AttackTarget.Get(); }
    void SetAttackTarget(const Ref<RoleEntity>& target) { m_AttackTarget = target; }

    // Where it is aimed at, where it shoots from, and where its bar and damage texts hang.
    Node& GetTransHit() const { return OrOwnNode(m_TransHit); }
    Node& GetBullet() const { return OrOwnNode(m_TransBullet); }
    Node& GetBlood() const { return OrOwnNode(m_TransBlood); }
    // A model may lack either.
    Ref<SkeletonRenderer> SkeleAni() const { return m_SkeleAni; }
    Ref<AnimatorPlayer> GetAnimatorPlayer() const { return m_AnimatorPlayer; }

    // Its listeners are dropped at each showing.
    Signal<RoleEntity&> OnDead;

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The steps of a showing.
    void Join(Ref<IBattleMgr> battleMgr, ECampType campType, ERoleType roleType);
    BattleAttributes& AcquireAttributes();
    // Releases the skills that it had.
    SkillMgr& AcquireSkills();
    void PlaceAtPoint(int point);
    void SetModelOrder(int sortingOrder);
    void CreateHpBar();
    // The role destroys the machine when it is hidden.
    void OwnFsm(Ref<FsmBase> fsm) { m_FSM = fsm; }

private:
    friend class RoleTarget;

    void Dead();
    Node& OrOwnNode(const Ref<Node>& anchor) const { return anchor ? *anchor : GetNode(); }

    // These three are pooled with the entity; the references below hold while a showing uses them.
    BattleAttributes m_Attributes;
    SkillMgr m_SkillMgr{*this};
    BuffMgr m_BuffMgr{*this};
    Ref<BattleAttributes> m_OwnAttributes;
    Ref<SkillMgr> m_OwnSkills;

    Ref<IBattleMgr> m_BattleMgr;
    Ref<FsmBase> m_FSM;
    RoleTarget m_AttackTarget;
    Ref<Node> m_TransHit;
    Ref<Node> m_TransBullet;
    Ref<Node> m_TransBlood;
    Ref<SkeletonRenderer> m_SkeleAni;
    Ref<AnimatorPlayer> m_AnimatorPlayer;
    ECampType m_CampType = ECampType::None;
    ERoleType m_RoleType = ERoleType::None;
    int m_RoleState = 0;
    int m_Deaths = 0;
};

// Visits the roles that touch the sphere, the nearest first, and no more than twenty.
void ForEachRoleInSphere(Vec3 center, float radius, const std::function<void(RoleEntity&)>& visit);

} // namespace Vantor
