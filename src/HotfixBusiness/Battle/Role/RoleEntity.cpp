/*
 * Carries a pooled role from showing to hiding. During a showing, Join sets the battle and the
 * Acquire methods hand out the role's own attributes and skills; OnUpdate then advances skills and
 * buffs until OnHide gives everything back. Damage lowers the hit points and leads to Dead, which
 * counts the death and calls the listeners. RoleTarget compares that count to tell whether its aim
 * still holds.
 */
#include "HotfixBusiness/Battle/Role/RoleEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider.h"
#include "HotfixBusiness/Battle/ConstLayerDefine.h"
#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/AnimatorPlayer.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

// Aimed at a role with 2 deaths, the target is lost once the count is 3, even if the same entity
// is shown again. So m_Deaths must not be set back between showings.
RoleTarget::RoleTarget(const Ref<RoleEntity>& role) : m_Role(role), m_Deaths(role ? role->m_Deaths : 0) {}

Ref<RoleEntity> RoleTarget::Get() const
{
    return m_Role && m_Role->m_Deaths == m_Deaths ? m_Role : nullptr;
}

void RoleEntity::OnInit(const UserData& userData)
{
    const Node& node = GetNode();
    m_SkeleAni = TransformExtension::FindChildComponent<SkeletonRenderer>(node, "model");
    m_AnimatorPlayer = TransformExtension::FindChildComponent<AnimatorPlayer>(node, "model");
    m_TransHit = node.Find("hit");
    m_TransBullet = node.Find("bullet");
    m_TransBlood = node.Find("blood");
}

void RoleEntity::OnShow(const UserData& userData)
{
    if (m_AnimatorPlayer) {
        m_AnimatorPlayer->Reset();
    }
    OnDead.Clear();
    m_RoleState = 0;
}

void RoleEntity::OnHide(bool isShutdown, const UserData& userData)
{
    // The machine goes first, while attributes, skills and battle are still there for the state it
    // leaves. The battle is cleared only after skills and buffs have ended.
    if (m_FSM) {
        GameEntry::Fsm().DestroyFsm(m_FSM);
    }
    m_Attributes.Release();
    m_SkillMgr.Release();
    m_BuffMgr.End();
    m_BattleMgr = nullptr;
    m_AttackTarget = {};
    if (m_AnimatorPlayer) {
        m_AnimatorPlayer->Reset();
    }
    if (m_SkeleAni) {
        m_SkeleAni->ClearTrack();
    }
}

void RoleEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_SkillMgr.Update(elapseSeconds);
    m_BuffMgr.Update(elapseSeconds);
}

void RoleEntity::Join(Ref<IBattleMgr> battleMgr, ECampType campType, ERoleType roleType)
{
    m_BattleMgr = battleMgr;
    m_CampType = campType;
    m_RoleType = roleType;
}

BattleAttributes& RoleEntity::AcquireAttributes()
{
    m_OwnAttributes = m_Attributes;
    return m_Attributes;
}

SkillMgr& RoleEntity::AcquireSkills()
{
    // Released before the reference is taken, since that reference holds only until the next
    // release.
    m_SkillMgr.Release();
    m_OwnSkills = m_SkillMgr;
    return m_SkillMgr;
}

void RoleEntity::PlaceAtPoint(int point)
{
    TransformExtension::ResetLocalTransform(GetNode());
    // Needs Join to have set the battle.
    GetNode().SetLocalPosition(m_BattleMgr->GetModule<MapCtrl>()->GetPos(point));
}

void RoleEntity::SetModelOrder(int sortingOrder)
{
    m_AnimatorPlayer->GetRenderer().SetSortingLayer(ConstSortLayerDefine::Role);
    m_AnimatorPlayer->GetRenderer().SetSortingOrder(sortingOrder);
}

void RoleEntity::CreateHpBar()
{
    if (m_BattleMgr && m_BattleMgr->HuduiForm) {
        m_BattleMgr->HuduiForm->CreateHpBar(*this, m_BattleMgr->BattleMode);
    }
}

AttributeSnapshot RoleEntity::Snapshot() const
{
    const Ref<BattleAttributes> attributes = CombatAttributes();
    // A copy, so later changes to the role do not reach whoever holds the snapshot.
    return attributes ? attributes->Clone() : nullptr;
}

bool RoleEntity::IsDead() const
{
    // Asks the combat attributes, so a turret counts as dead when its ship is.
    const BattleAttributes* attributes = CombatAttributes().Get();
    return !attributes || attributes->Hp() <= 0;
}

void RoleEntity::Damage(double val)
{
    // Keeps a death from being announced twice: with 30 hit points left, a hit of 50 passes -20 to
    // UpdateHp and Dead runs; the next hit ends here.
    if (!m_OwnAttributes || IsDead()) {
        return;
    }
    m_Attributes.UpdateHp(m_Attributes.Hp() - val);
    if (m_RoleType == ERoleType::Monster && m_AnimatorPlayer) {
        m_AnimatorPlayer->DamageColor();
    }
    if (IsDead()) {
        Dead();
    }
}

void RoleEntity::Dead()
{
    // Counted before the listeners run, so an AttackTarget that they read no longer returns this
    // role.
    ++m_Deaths;
    OnDead.CallGuarded(*this);
}

void RoleEntity::ResetHpAndBuff()
{
    if (m_OwnAttributes) {
        m_Attributes.UpdateHp(m_Attributes.FinalMaxHp());
    }
    m_BuffMgr.End();
}

void RoleEntity::AddBuff(int buffId, const BuffSource& source, float keepTimeMultiple)
{
    if (m_OwnAttributes) {
        m_BuffMgr.AddBuff(buffId, source, keepTimeMultiple);
    }
}

void RoleEntity::AddBuffs(const std::vector<int>& buffIds, const BuffSource& source)
{
    for (const int buffId : buffIds) {
        AddBuff(buffId, source);
    }
}

void RoleEntity::SetStateFlag(EOperateType op, ERoleState mask)
{
    switch (op) {
    case EOperateType::OT_AddBit: m_RoleState |= static_cast<int>(mask); break;
    // Clears just the bits of the mask: state 0b0101 without 0b0100 leaves 0b0001.
    case EOperateType::OT_RemoveBit: m_RoleState &= ~static_cast<int>(mask); break;
    case EOperateType::OT_RemoveAll: m_RoleState = 0; break;
    }
}

void ForEachRoleInSphere(Vec3 center, float radius, const std::function<void(RoleEntity&)>& visit)
{
    constexpr size_t kMostHits = 20;
    std::array<Ref<Collider>, kMostHits> hits;
    const int count = Physics::OverlapSphere(center, radius, hits, ConstLayerDefine::Role);
    // A collider without a role is skipped, though it has taken one of the twenty places. Each hit
    // is tested when its turn comes, as an earlier visit may have removed it.
    for (const Ref<Collider>& hit : std::span(hits).first(count)) {
        if (const Ref<RoleEntity> role = hit ? hit->Get<RoleEntity>() : nullptr) {
            visit(*role);
        }
    }
}

} // namespace Vantor
