#pragma once

#include "HotfixBusiness/Battle/Role/MoveRotateWatcher.h"
#include "HotfixBusiness/Battle/Role/RoleEntity.h"

#include <map>

namespace Vantor {

class ShipTurretEntity;

// What a ship is shown with.
struct ShipData {
    Ref<IBattleMgr> BattleMgr;
    cfg::RowPtr<cfg::Ship_Type> ShipCfg;
    ECampType CampType = ECampType::Player;
    int PosPoint = 0;
    int DirPoint = 0;
};

// One place for a turret.
struct TurretSlotData {
    int Slot = 0;
    int TurretId = 0; // of its Side_Cannon row; 0 for none
    int EntityId = 0; // 0 when none is shown
};

// A role that carries turrets: the main one of its type, and two of the player's side cannons.
class ShipEntity : public RoleEntity {
public:
    static constexpr int kMainSlot = 0;
    static constexpr std::array kSideSlots{1001, 1002};

    const ShipData& GetShipData() const { return m_ShipData; }
    const MoveRotateWatcher& Watcher() const { return m_Watcher; }

    // Mounts the cannon that the slot now holds, unless `turretId` is mounted there already.
    void ReplaceTurret(int slot, int turretId);
    void UpLevelTurret(int turretId);
    void StopTurretSkill();
    // Empty while the slot has no turret, or that is still loading.
    Ref<ShipTurretEntity> GetTurret(int slot) const;
    // The ship closes in until its shortest gun reaches.
    float GetAtkRangeSqr(float addRange) const { return (m_AtkRange + addRange) * (m_AtkRange + addRange); }

protected:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void CreateTurretList();

private:
    void CreateTurret(int slot);
    int CreateOneTurret(const TurretSlotData& slotData);
    void SetAtkRange();

    ShipData m_ShipData;
    MoveRotateWatcher m_Watcher;
    std::map<int, TurretSlotData> m_TurretDict;
    float m_AtkRange = 0;
};

} // namespace Vantor
