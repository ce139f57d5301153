#pragma once

#include "HotfixBusiness/Battle/Skill/BaseSkill.h"

namespace Vantor {

class BulletEntity;

// Fires volleys of bullets: straight, scattered or in a fan, and after a warning if the row has one.
class Skill_ShotBullet final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

    // The aim of a volley's shot, turned by its spread.
    Vec3 GetDir(Vec3 dir, int index) const;

private:
    enum class Spread { None, Random, Fan };
    enum class MuzzleAim { Outward, AtTarget };

    void ActiveSkill() override;

    Task<> WarningProgress(Vec3 start, Vec3 end);
    Task<> ShotBullet(Vec3 start, Vec3 end);
    Task<> ShotOnceBullet(Vec3 start, Vec3 end);
    Vec3 Aim(Vec3 start) const;

    Spread m_OutType = Spread(ActorValue(0));
    int m_OutNum = ActorValue(1, 1);
    int m_OutAngle = ActorValue(2);
    Milliseconds m_OutInterval{ActorValue(3)};
    int m_RepeatTime = ActorValue(4) == 0 ? 1 : ActorValue(4);
    Milliseconds m_RepeatInterval{ActorValue(5)};
    MuzzleAim m_DirType = MuzzleAim(ActorValue(6));
};

// Gives its buffs straight to the target.
class Skill_Animation final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

private:
    void ActiveSkill() override;
};

// Shows an effect where the use began, and after a delay gives its buffs to all around that point.
class Skill_AnimationEffect final : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

    void UseSkill() override;
    void Update(float elapseSeconds) override;

private:
    void ActiveSkill() override;

    int m_DelayDamageTime = ActorValue(0);
    int m_ActiveDurationTime = 0;
    bool m_IsActive = false;
    Vec3 m_OriginPos{0};
};

// A skill whose bullets have no end of their own: it places them in every frame and takes them with it.
class HeldBulletSkill : public BaseSkill {
public:
    using BaseSkill::BaseSkill;

    void EndStart() override;

protected:
    void ActiveSkill() override { CreateBullet(kForward); }

    // Nothing once the use is ending.
    void CreateBullet(Vec3 dir);
    // The bullets of this use; none until all that were asked for are there.
    std::vector<Ref<BulletEntity>> Bullets() const;
    // Cancelled as the use ends.
    CancellationToken WhileInUse() const { return m_Use.Token(); }

private:
    std::vector<int> m_BulletIds;
    CancellationSource m_Use;
};

// Holds a ray on the target, and breaks off when that is lost or too far away.
class Skill_FollowRay final : public HeldBulletSkill {
public:
    using HeldBulletSkill::HeldBulletSkill;

    void Update(float elapseSeconds) override;
};

// Carries a jet in front of its owner.
class Skill_Spurt final : public HeldBulletSkill {
public:
    using HeldBulletSkill::HeldBulletSkill;

    void Update(float elapseSeconds) override;
};

// Turns three evenly spaced lasers about its owner.
class Skill_RotatingLaser final : public HeldBulletSkill {
public:
    using HeldBulletSkill::HeldBulletSkill;

    void Update(float elapseSeconds) override;

private:
    void ActiveSkill() override;

    Task<> CreateBulletThreeDirectionWarning();
    void CreateBulletThreeDirection();

    int m_DirType = ActorValue(0);
    int m_RotateSpeed = ActorValue(1); // degrees a second
};

} // namespace Vantor
