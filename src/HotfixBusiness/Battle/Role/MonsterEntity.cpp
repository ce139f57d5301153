/*
 * Sets a monster up each time it is shown and measures distances for its states. The user data is
 * stored before anything reads Shape(), and the state machine is started last, because its first
 * state already uses the shape, the model and the origin.
 */
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"

#include "HotfixBusiness/Battle/Map/MapCtrl.h"
#include "HotfixBusiness/Battle/Role/MonsterStates.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kSortingOrder = -100;
constexpr float kHomeDistance = 0.1f;

} // namespace

void MonsterEntity::OnShow(const UserData& userData)
{
    RoleEntity::OnShow(userData);
    m_Data = userData.Get<MonsterData>();
    const cfg::Monster_Shape& shape = Shape();
    Node& node = GetNode();
    node.SetName(fmt::format("monster_{}", shape.Id));
    Join(m_Data.BattleMgr, m_Data.CampType, ERoleType::Monster);
    SetModelOrder(kSortingOrder);
    AcquireAttributes().InitAttributes(m_Data.MonsterAttriCfg->Attri, shape.MoveSpeed);
    AcquireSkills().InitSkill(shape.SkillList);

    PlaceAtPoint(m_Data.PosPoint);
    node.SetEulerAngles(shape.AllowRotate ? MapCtrl::GetAngles(m_Data.DirPoint) : Vec3(0));
    node.SetLocalScale(Vec3(shape.AssetScale));
    // Read back only after the placing and turning above. The returning state walks to this
    // position, and the born and idle states restore these angles.
    m_OriginPos = node.Position();
    m_OriginAngles = node.EulerAngles();
    if (!IsBoss()) {
        CreateHpBar();
    }
    CreateFsm();
}

void MonsterEntity::CreateFsm()
{
    // Named by the entity id, since monsters of one kind share the shape id used for the node's
    // name.
    const auto fsm = GameEntry::Fsm()
                         .CreateFsm<MonsterBornState, MonsterIdleState, MonsterChasingState, MonsterChasingAttackState,
                                    MonsterReturningState, MonsterStunState, MonsterDieState>(
                             fmt::format("monster_{}", Id()), *this);
    OwnFsm(fsm);
    fsm->Start<MonsterBornState>();
}

bool MonsterEntity::IsTargetNearOrigin(float range) const
{
    const Ref<RoleEntity> target = AttackTarget();
    // The distance runs from the origin, not from the monster. With a range of 10, a target 12
    // away from the origin fails even if the monster stands beside it.
    return target && glm::distance(target->Position(), m_OriginPos) <= range;
}

bool MonsterEntity::IsInOringinPos() const
{
    return glm::distance(Position(), m_OriginPos) < kHomeDistance;
}

} // namespace Vantor
