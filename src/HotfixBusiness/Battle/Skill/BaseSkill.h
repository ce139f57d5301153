#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "HotfixBusiness/Battle/Buff/BaseBuff.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class IBattleMgr;
class RoleEntity;
struct BulletShot;

// One skill of a role: it is started, strikes at its hit moments, ends and cools down. Times are milliseconds.
// References to it test false once it is released.
class BaseSkill : public Object {
public:
    // It begins on a full cool-down. `heroId` is 0 for the skill of a monster or turret.
    BaseSkill(const cfg::Skill_Type& skillCfg, int heroId, RoleEntity& owner);

    const cfg::Skill_Type& SkillCfg() const { return m_SkillCfg; }
    RoleEntity& Owner() const { return m_Owner; }
    int HeroId() const { return m_HeroId; }
    int CdTimeMax() const { return m_CdTimeMax; }
    int NowCdTime() const { return std::max(0, m_NowCdTime); }
    bool IsUsing() const { return m_IsUsing; }
    bool IsEnding() const { return m_IsEnding; }

    bool CanUse() const;
    bool GetSkillTargetEnough() const;
    bool RangeEnough() const;
    bool TargetLost() const;

    // Ignored while it runs.
    virtual void UseSkill();
    virtual void Update(float elapseSeconds);
    // Ends the use: at once, or after the last clip of a three-part action.
    virtual void EndStart();
    // Ends it for good, with whatever it was still waiting to do.
    void Clear();

protected:
    // At each hit moment.
    virtual void ActiveSkill() = 0;

    IBattleMgr& Battle() const;
    // A child's name overrides the anchor that the row gives.
    Vec3 GetStartPos(const std::string& startName = {}) const;
    Vec3 GetEndPos(const std::string& endName = {}) const;
    BulletShot MakeShot(Vec3 start, Vec3 end, Vec3 dir) const;
    // Gives the row's own buffs to the target, if that is an enemy.
    void Strike(const Ref<RoleEntity>& target) const;
    void Warn(Vec3 pos, Vec3 dir) const;
    void ShakeCam() const;
    // An entry of the row's ActorType.
    int ActorValue(size_t index, int fallback = 0) const;

private:
    enum class ActionStage { Start, Loop, End };

    // `overdue`: how long the skill has been ready before this use.
    void SetCdTime(int overdue = 0);
    void Cool(int milliseconds);
    std::optional<double> Cooldown() const;
    int PercentDamage() const;
    void SetDurationMaxTime();
    void CheckActiveTime();
    Vec3 AnchorPos(int posType, const std::string& anchor) const;

    void PlayAction();
    void PlayStage(ActionStage stage, bool loop);
    void AnimationComplete();
    void EndComplete();
    void ShowHero();
    void EndHeroEffect();

    const cfg::Skill_Type& m_SkillCfg;
    RoleEntity& m_Owner;
    int m_HeroId;
    int m_DamagePercent;
    int m_CdTimeMax = 0;
    int m_NowCdTime = 0;
    int m_UsingTime = 0;
    int m_DurationMaxTime = 0;
    float m_TimeScale = 1; // below 1 for an action that is squeezed into its cool-down
    size_t m_ActiveSkillIndex = 0;
    ActionStage m_Stage = ActionStage::Start;
    int m_HeroEntityId = 0;
    bool m_IsUsing = false;
    bool m_IsEnding = false;
};

} // namespace Vantor
