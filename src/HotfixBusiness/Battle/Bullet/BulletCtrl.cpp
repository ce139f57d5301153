/*
 * Turns a shot into a bullet entity: the move type picks the class, and the owner's state is
 * packed into the BulletData that the bullet is shown with. CreateBullet checks for a target
 * first, while CreateBulletEntity fires without that check and gives back the id.
 */
#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"

#include "HotfixBusiness/Battle/Bullet/BeamBullets.h"
#include "HotfixBusiness/Battle/Bullet/MovingBullets.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

EntityLogicType LogicOf(cfg::BulletMoveType moveType)
{
    using enum cfg::BulletMoveType;
    // A new move type needs a case here, or its first shot throws before anything is shown.
    switch (moveType) {
    case Straight: return EntityLogicType::Of<BulletEntity_Straight>();
    case Tracking: return EntityLogicType::Of<BulletEntity_Tracking>();
    case FollowRay: return EntityLogicType::Of<BulletEntity_FollowRay>();
    case Stationary: return EntityLogicType::Of<BulletEntity_Stationary>();
    case Follow: return EntityLogicType::Of<BulletEntity_Follow>();
    case Spurt: return EntityLogicType::Of<BulletEntity_Spurt>();
    case MoveFixedPos: return EntityLogicType::Of<BulletEntity_MoveFixedPos>();
    case Link: return EntityLogicType::Of<BulletEntity_Link>();
    case Parabola: return EntityLogicType::Of<BulletEntity_Parabola>();
    default:
        throw InvalidArgumentError(
            fmt::format("没有实现的移动类型： 'HotfixBusiness.BulletEntity_{}'.", cfg::ToString(moveType)));
    }
}

} // namespace

void BulletCtrl::CreateBullet(RoleEntity& owner, const BulletShot& shot)
{
    if (shot.SkillCfg->TargetType == 0 || owner.AttackTarget()) {
        CreateBulletEntity(owner, shot);
    }
}

int BulletCtrl::CreateBulletEntity(RoleEntity& owner, const BulletShot& shot)
{
    // Filled by position, so the order must follow the fields of BuffSource. The attributes are
    // taken as the shot is fired, and hits are worked out from them even if the owner is gone by
    // then.
    const BuffSource source{owner.Id(), shot.SkillCfg, owner.Snapshot(), owner.CampType(), shot.DamagePercent};
    return Show(LogicOf(shot.BulletCfg->MoveType), shot.BulletCfg->AssetName, BattleMgr().EntityGroupBullet,
                BulletData{BattleMgr(), shot, source, owner.AttackTarget()});
}

Ref<BulletEntity> BulletCtrl::GetBullet(int entityId)
{
    return GameEntry::Entity().GetEntity<BulletEntity>(entityId);
}

} // namespace Vantor
