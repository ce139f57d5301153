#pragma once

#include "HotfixBusiness/Battle/Effect/EntitySetCtrl.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

class BulletEntity;
class RoleEntity;

// One shot, as its skill describes it.
struct BulletShot {
    cfg::RowPtr<cfg::Skill_Type> SkillCfg;
    cfg::RowPtr<cfg::Skill_Bullet> BulletCfg;
    Vec3 StartPos{0};
    Vec3 EndPos{0};
    Vec3 Dir{0};
    int CdMaxTime = 0;     // the milliseconds between the hits of a gun's lasting bullet
    int DamagePercent = 0; // in ten-thousandths
};

// Shows the bullets of a battle, whether or not that is on the screen.
class BulletCtrl final : public EntitySetCtrl {
public:
    using EntitySetCtrl::EntitySetCtrl;

    // A skill that needs a target holds its fire while the owner has none.
    void CreateBullet(RoleEntity& owner, const BulletShot& shot);
    // Gives the bullet's entity id. Throws for a move type that has no class.
    int CreateBulletEntity(RoleEntity& owner, const BulletShot& shot);
    // Empty while it is loading, and once it is hidden.
    static Ref<BulletEntity> GetBullet(int entityId);
    void HideBullet(int entityId) { Hide(entityId); }
    void HideAllBullet() { HideAll(); }
};

} // namespace Vantor
