#pragma once

#include "HotfixBusiness/Battle/Skill/BaseSkill.h"

namespace Vantor {

// The skills of one role and the cool-down that they share. References to it test false once it is released.
class SkillMgr final : public Object {
public:
    explicit SkillMgr(RoleEntity& owner) : m_Owner(owner) {}

    // The length of the shared cool-down, and what is left of it, in milliseconds.
    static int ConstantPublicCd();
    float PublicCd() const { return m_PublicCd; }

    // `heroId` gives the hero of each skill. With `multipleUsing` one may start while another runs.
    void InitSkill(const std::vector<int>& skillIdList, const std::vector<int>& heroId = {},
                   bool multipleUsing = false);
    // An id without a row adds nothing. Throws for a kind that has no class.
    void AddSkill(int skillId, int heroId);
    void AddHeroSkill(int skillId, int heroId) { AddSkill(skillId, heroId); }
    void RemoveHeroSkill(int heroId);
    // The ship's own skill stays.
    void RemoveAllHeroSkill();
    void Release();

    void Update(float elapseSeconds);

    bool IsUsing() const;
    std::vector<Ref<BaseSkill>> GetUsingSkill() const;
    Ref<BaseSkill> GetSkillByHeroId(int heroId) const;
    // The first that is ready in itself, whatever the shared cool-down.
    Ref<BaseSkill> GetCanUseSkill() const;
    bool CanUseSkill() const { return IsFree() && GetCanUseSkill(); }
    bool CanUseSkill(const Ref<BaseSkill>& skill) const { return IsFree() && skill && skill->CanUse(); }
    // The range of the skill that would be used now, or else the shortest.
    float GetSkillRange() const;

    // Ask CanUseSkill first.
    void UseSkill();
    void UseSkill(BaseSkill& skill);
    // Ends the first skill that runs, and no other.
    void End();

private:
    bool IsFree() const { return m_PublicCd <= 0 && (m_MultipleUsing || !IsUsing()); }
    template <typename Test>
    BaseSkill* Find(Test test) const;
    void Remove(const BaseSkill& skill);
    void RefreshRange();

    RoleEntity& m_Owner;
    std::vector<std::shared_ptr<BaseSkill>> m_SkillList; // the one with the least cool-down left comes first
    float m_PublicCd = 0;
    float m_MinSkillRange = 0;
    bool m_MultipleUsing = false;
};

} // namespace Vantor
