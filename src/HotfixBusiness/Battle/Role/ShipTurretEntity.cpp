/*
 * Sets up a turret that hangs on its ship: it takes battle and camp from the owner, moves under
 * the ship's mount node, and gets its level, its skill and then its states. UpLevel can run again
 * later and replaces the skill without touching the states.
 */
#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"

#include "HotfixBusiness/Battle/Role/ModelMarkers.h"
#include "HotfixBusiness/Battle/Role/TurretStates.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void ShipTurretEntity::OnShow(const UserData& userData)
{
    constexpr int kSlotsPerKind = 1000;
    RoleEntity::OnShow(userData);
    m_Data = userData.Get<TurretData>();
    Join(Owner()->BattleMgr(), Owner()->CampType(), ERoleType::Turret);
    const Ref<Node> mount = Owner()->GetNode().Find(fmt::format("slot_{}", m_Data.Slot));
    // Without a mount node the turret gets neither a skill nor states.
    if (!mount) {
        return;
    }
    GetNode().SetParent(mount);
    TransformExtension::ResetLocalTransform(GetNode());
    // The main slot 0 gives order 1, and the side slots 1001 and 1002 give 2 and 3.
    SetModelOrder(m_Data.Slot % kSlotsPerKind + 1);
    // The states work with the skill, so it must exist before they start.
    UpLevel();
    CreateFsm();
}

Ref<BattleAttributes> ShipTurretEntity::CombatAttributes() const
{
    return Available() && m_Data.Owner ? m_Data.Owner->BattleAttributeData() : nullptr;
}

Ref<TurretFix> ShipTurretEntity::GetTurretFix() const
{
    return GetNode().GetInParents<TurretFix>();
}

void ShipTurretEntity::UpLevel()
{
    SetTurretLevelCfg();
    AcquireSkills().InitSkill({m_Data.TurretCfg->SkillType});
}

void ShipTurretEntity::SetTurretLevelCfg()
{
    if (m_Data.Slot != ShipEntity::kMainSlot) {
        const auto owned = GetModule<SideCannonModule>().GetSideCannonIds(m_Data.TurretCfg->ID);
        m_Data.TurretLevelCfg = GameEntry::Tables().TbSide_Cannon_Level().Get(owned->id(), owned->level());
    }
}

void ShipTurretEntity::CreateFsm()
{
    const auto fsm =
        GameEntry::Fsm().CreateFsm<TurretIdleState, TurretAttackState>(fmt::format("turret_{}", Id()), *this);
    OwnFsm(fsm);
    fsm->Start<TurretIdleState>();
}

} // namespace Vantor
