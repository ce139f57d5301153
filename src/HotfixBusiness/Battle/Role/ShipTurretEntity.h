#pragma once

#include "HotfixBusiness/Battle/Role/ShipEntity.h"

namespace Vantor {

class TurretFix;

// What a turret is shown with. Its battle and camp are its ship's.
struct TurretData {
    int Slot = 0;
    cfg::RowPtr<cfg::Side_Cannon> TurretCfg;
    cfg::RowPtr<cfg::Side_Cannon_Level> TurretLevelCfg; // none for the main turret
    Ref<ShipEntity> Owner;
};

// A gun on a ship. It has one skill, and lives and fights by its ship's attributes.
class ShipTurretEntity final : public RoleEntity {
public:
    const TurretData& DataTurret() const { return m_Data; }
    Ref<ShipEntity> Owner() const { return m_Data.Owner; }
    Ref<BattleAttributes> CombatAttributes() const override;
    Ref<TurretFix> GetTurretFix() const;

    // Makes its skill anew, at the level that the player's cannon now has.
    void UpLevel();
    void ResetRotate() { GetNode().SetForward(Owner()->GetNode().Forward()); }

private:
    void OnShow(const UserData& userData) override;

    void SetTurretLevelCfg();
    void CreateFsm();

    TurretData m_Data;
};

} // namespace Vantor
