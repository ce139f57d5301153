/*
 * Keeps a role's skills in a list sorted by remaining cool-down and picks the next one from the
 * front. AddSkill makes each object from its table row. Update runs the skills, restores the order
 * and then counts down the shared cool-down, which a use sets if its row asks for that. Removals
 * go through Remove, so a skill can be taken out in the middle of its own update. m_MinSkillRange
 * is kept beside the list and answers GetSkillRange while no skill can be used.
 */
#include "HotfixBusiness/Battle/Skill/SkillMgr.h"

#include "Engine/Core/Application.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Battle/Skill/SkillKinds.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr float kMaxPublicCd = 10000;
constexpr float kRangeBeforeAnySkill = 9999;
constexpr float kRangeWithoutSkills = 99;

std::shared_ptr<BaseSkill> CreateSkill(const cfg::Skill_Type& row, int heroId, RoleEntity& owner)
{
    switch (row.SkillType) {
    case cfg::SkillType::ShotBullet: return std::make_shared<Skill_ShotBullet>(row, heroId, owner);
    case cfg::SkillType::FollowRay: return std::make_shared<Skill_FollowRay>(row, heroId, owner);
    case cfg::SkillType::Spurt: return std::make_shared<Skill_Spurt>(row, heroId, owner);
    case cfg::SkillType::Animation: return std::make_shared<Skill_Animation>(row, heroId, owner);
    case cfg::SkillType::AnimationEffect: return std::make_shared<Skill_AnimationEffect>(row, heroId, owner);
    case cfg::SkillType::RotatingLaser: return std::make_shared<Skill_RotatingLaser>(row, heroId, owner);
    }
    throw InvalidArgumentError(
        fmt::format("没有实现技能类型： 'HotfixBusiness.Skill_{}'.", cfg::ToString(row.SkillType)));
}

} // namespace

int SkillMgr::ConstantPublicCd()
{
    return GameEntry::Tables().TbConst_Type().S3001;
}

template <typename Test>
BaseSkill* SkillMgr::Find(Test test) const
{
    const auto found = std::ranges::find_if(m_SkillList, [&](const auto& skill) { return std::invoke(test, *skill); });
    return found == m_SkillList.end() ? nullptr : found->get();
}

void SkillMgr::InitSkill(const std::vector<int>& skillIdList, const std::vector<int>& heroId, bool multipleUsing)
{
    // Starts high so that the first row's range replaces it. Call this on an empty list: skills
    // already there are neither removed nor counted in the range.
    m_MinSkillRange = kRangeBeforeAnySkill;
    m_MultipleUsing = multipleUsing;
    for (size_t i = 0; i < skillIdList.size(); ++i) {
        // An empty `heroId` gives 0 to all; otherwise it needs an entry for each skill, or `at`
        // throws.
        AddSkill(skillIdList[i], heroId.empty() ? 0 : heroId.at(i));
    }
}

void SkillMgr::AddSkill(int skillId, int heroId)
{
    if (const auto row = GameEntry::Tables().TbSkill_Type().GetOrDefault(skillId)) {
        m_SkillList.push_back(CreateSkill(*row, heroId, m_Owner));
        m_MinSkillRange = std::min(m_MinSkillRange, row->AtkRange);
    }
}

void SkillMgr::RemoveHeroSkill(int heroId)
{
    if (const Ref<BaseSkill> skill = GetSkillByHeroId(heroId)) {
        Remove(*skill);
        RefreshRange();
    }
}

void SkillMgr::RemoveAllHeroSkill()
{
    const auto isOfHero = [](const BaseSkill& skill) { return skill.HeroId() != 0 && skill.HeroId() != kShipHeroId; };
    // Searched afresh each time, as Remove changes the list.
    while (const BaseSkill* skill = Find(isOfHero)) {
        Remove(*skill);
    }
    RefreshRange();
}

void SkillMgr::Release()
{
    while (!m_SkillList.empty()) {
        Remove(*m_SkillList.back());
    }
    m_PublicCd = 0;
    ExpireReferences();
}

// The skill may be the caller, through one of its hits.
void SkillMgr::Remove(const BaseSkill& skill)
{
    const auto found = std::ranges::find(m_SkillList, &skill, &std::shared_ptr<BaseSkill>::get);
    // This copy keeps the skill alive past the erase, and the release at the end of the frame
    // keeps it alive past a call of its own that is still running. It leaves the list before
    // Clear, so whatever Clear sets off no longer finds it here. The skill must be in the list, as
    // the search result isn't tested.
    const std::shared_ptr<BaseSkill> removed = *found;
    m_SkillList.erase(found);
    App().ReleaseAtEndOfFrame(removed);
    removed->Clear();
}

void SkillMgr::RefreshRange()
{
    m_MinSkillRange = kRangeWithoutSkills;
    for (const auto& skill : m_SkillList) {
        m_MinSkillRange = std::min(m_MinSkillRange, skill->SkillCfg().AtkRange);
    }
}

void SkillMgr::Update(float elapseSeconds)
{
    // By index, as a hit may change the list.
    for (size_t i = 0; i < m_SkillList.size(); ++i) {
        m_SkillList[i]->Update(elapseSeconds);
    }
    // Ready skills all count as 0 and a stable sort keeps their order, so one that has just cooled
    // down stays behind those that were ready before it. Sorting inside the loop above would shift
    // the indexes under it.
    if (!std::ranges::is_sorted(m_SkillList, {}, &BaseSkill::NowCdTime)) {
        std::ranges::stable_sort(m_SkillList, {}, &BaseSkill::NowCdTime);
    }
    // A table value above the limit is cut here, at the next update, and not when UseSkill sets
    // it.
    m_PublicCd = std::clamp(m_PublicCd - static_cast<float>(WholeMilliseconds(elapseSeconds)), 0.0f, kMaxPublicCd);
}

bool SkillMgr::IsUsing() const
{
    return Find(&BaseSkill::IsUsing) != nullptr;
}

std::vector<Ref<BaseSkill>> SkillMgr::GetUsingSkill() const
{
    std::vector<Ref<BaseSkill>> running;
    for (const auto& skill : m_SkillList) {
        if (skill->IsUsing()) {
            running.emplace_back(*skill);
        }
    }
    return running;
}

Ref<BaseSkill> SkillMgr::GetSkillByHeroId(int heroId) const
{
    return Find([heroId](const BaseSkill& skill) { return skill.HeroId() == heroId; });
}

Ref<BaseSkill> SkillMgr::GetCanUseSkill() const
{
    return Find(&BaseSkill::CanUse);
}

float SkillMgr::GetSkillRange() const
{
    const BaseSkill* next = IsFree() ? Find(&BaseSkill::CanUse) : nullptr;
    return next ? next->SkillCfg().AtkRange : m_MinSkillRange;
}

void SkillMgr::UseSkill()
{
    if (const Ref<BaseSkill> skill = GetCanUseSkill()) {
        UseSkill(*skill);
    }
}

void SkillMgr::UseSkill(BaseSkill& skill)
{
    // The row can still be read after this call even if a hit removed the skill, as Remove puts
    // off its release.
    skill.UseSkill();
    if (skill.SkillCfg().PublicCd) {
        m_PublicCd = static_cast<float>(ConstantPublicCd());
    }
}

void SkillMgr::End()
{
    if (BaseSkill* running = Find(&BaseSkill::IsUsing)) {
        running->EndStart();
    }
}

} // namespace Vantor
