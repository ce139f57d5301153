#pragma once

#include "HotfixBusiness/Battle/Role/RoleEntity.h"

namespace Vantor {

class GroupMonster;

// What a monster is shown with.
struct MonsterData {
    Ref<GroupMonster> Group;
    Ref<IBattleMgr> BattleMgr;
    cfg::RowPtr<cfg::Monster_Shape> MonsterShapeCfg;
    cfg::RowPtr<cfg::Monster_Attribute> MonsterAttriCfg;
    ECampType CampType = ECampType::Enemy;
    int PosPoint = -1;
    int DirPoint = -1;
};

// A monster or boss. It measures its chase from its origin, the place where it was spawned.
class MonsterEntity final : public RoleEntity {
public:
    const MonsterData& DataMonster() const { return m_Data; }
    const cfg::Monster_Shape& Shape() const { return *m_Data.MonsterShapeCfg; }
    float BeAttackDistance() const override { return Shape().HitRange; }
    bool IsBoss() const override { return Shape().MonsterSort == kBossMonsterSort; }

    Vec3 OriginPos() const { return m_OriginPos; }
    Vec3 OriginAngles() const { return m_OriginAngles; }
    // Of its target; false without one.
    bool IsInSearchRange() const { return IsTargetNearOrigin(Shape().SearchRange); }
    bool IsInPursuitRange() const { return IsTargetNearOrigin(Shape().PursuitRange); }
    bool IsInOringinPos() const;

private:
    void OnShow(const UserData& userData) override;

    void CreateFsm();
    bool IsTargetNearOrigin(float range) const;

    MonsterData m_Data;
    Vec3 m_OriginPos{0};
    Vec3 m_OriginAngles{0};
};

} // namespace Vantor
