#pragma once

#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"
#include "HotfixBusiness/Battle/Effect/BattleSoundCue.h"
#include "HotfixBusiness/Battle/Effect/EffectParticleTrailPlayer.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"

#include <optional>

namespace Vantor {

class Collider;

// What a bullet is shown with. It holds all that it needs of its owner, who may be gone before it lands.
struct BulletData {
    Ref<IBattleMgr> BattleMgr;
    BulletShot Shot;
    BuffSource Source;
    RoleTarget AttackTarget;
};

// A bullet grows in, flies for its row's time, and gives its row's buffs to those whom it touches, to those around it
// or to its target. The kinds add the movement.
class BulletEntity : public EntityLogic {
public:
    const cfg::Skill_Bullet& BulletCfg() const { return *m_Data.Shot.BulletCfg; }
    ECampType CampType() const { return m_Data.Source.CampType; }
    float GetMoveSpeed() const { return m_MoveSpeed; }
    Ref<RoleEntity> AttackTarget() const { return m_Data.AttackTarget.Get(); }
    void SetAttackTarget(const Ref<RoleEntity>& role) { m_Data.AttackTarget = role; }

    // Sets the length of a beam or link, whose template is one unit long.
    void Stretch(float length) const;
    void HideBullet();

protected:
    enum class DamageType { Contact = 1, Interval, Delayed };

    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // As the flight begins, and in each of its frames.
    virtual void Launch() {}
    virtual void Move(float elapseSeconds) {}
    virtual void OnTouch(RoleEntity& role, const Collider& collider);
    virtual void OnPart(RoleEntity& role) {}
    virtual void ShowHitEffect(const RoleEntity& target, Vec3 point) const;

    const BulletShot& Shot() const { return m_Data.Shot; }
    int64_t ExistTime() const { return m_ExistTime; }
    bool Is(DamageType type) const { return BulletCfg().DamageType == static_cast<int>(type); }
    bool CanDamage(RoleEntity& role) const;
    // Takes the nearest enemy as its target. False if there is none.
    bool SeekTarget();
    // Gives the effect's entity id.
    int ShowEffect(cfg::RowPtr<cfg::Effect_Type> effect, Vec3 point, int targetId = 0, float scale = 1) const;
    void HideEffect(int entityId) const;

    // Counts a frame toward the next interval hit. True when that is due.
    bool IsIntervalOver(int milliseconds);
    // A role is hit once in a pulse.
    void BeginPulse() { m_DamageFlag.clear(); }
    void DoDamage(RoleEntity& target, std::optional<Vec3> hitPoint = {});

private:
    void OnInit(const UserData& userData) final;

    void Grow(int milliseconds);
    void Fly(float elapseSeconds, int milliseconds);
    void HitByTime(int milliseconds);
    void HitRange(Vec3 center);
    void Boom(Vec3 point) const;
    void ShakeWhenDue();

    BulletData m_Data;
    EffectParticleTrailPlayer m_EffectPlayer;
    Ref<BattleSoundCue> m_Sound;
    std::vector<int> m_DamageFlag;
    float m_MoveSpeed = 0;
    int m_TargetNum = 0; // the hits that are left
    int m_DamageIntervalTime = 0;
    // Milliseconds.
    int64_t m_GenerateTime = 0;
    int64_t m_ExistTime = 0;
    int64_t m_DamageTime = 0;
    bool m_IsGenerate = false;
    bool m_IsShoot = false;
    bool m_HasPulsed = false;
    bool m_IsShake = false;
};

} // namespace Vantor
