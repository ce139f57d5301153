/*
 * Mounts a ship's turrets as entities of their own and finds them again by the ids kept in
 * m_TurretDict. CreateTurretList fills one record per slot and ReplaceTurret swaps one later; both
 * end in SetAtkRange, because the range is worked out from those records and is stale until then.
 * A turret is looked up by id when it is needed, so a slot may have a record while GetTurret still
 * returns nothing.
 */
#include "HotfixBusiness/Battle/Role/ShipEntity.h"

#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {

void ShipEntity::OnShow(const UserData& userData)
{
    RoleEntity::OnShow(userData);
    m_ShipData = userData.Get<ShipData>();
    Join(m_ShipData.BattleMgr, m_ShipData.CampType, ERoleType::Ship);
    m_Watcher.OnShow(GetNode());
}

void ShipEntity::OnHide(bool isShutdown, const UserData& userData)
{
    RoleEntity::OnHide(isShutdown, userData);
    // The map is emptied before the turrets are hidden, so a lookup during the loop finds no slot.
    // On shutdown the ids are just dropped.
    for (const auto& [slot, slotData] : std::exchange(m_TurretDict, {})) {
        if (!isShutdown) {
            GameEntry::Entity().HideEntity(slotData.EntityId);
        }
    }
}

void ShipEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_Watcher.OnUpdate(GetNode());
    RoleEntity::OnUpdate(elapseSeconds, realElapseSeconds);
}

void ShipEntity::CreateTurretList()
{
    CreateTurret(kMainSlot);
    for (const int slot : kSideSlots) {
        CreateTurret(slot);
    }
    SetAtkRange();
}

void ShipEntity::CreateTurret(int slot)
{
    TurretSlotData slotData{slot, slot == kMainSlot ? m_ShipData.ShipCfg->MainTurret
                                                    : GetModule<SideCannonModule>().GetSlotCannon(slot)};
    slotData.EntityId = CreateOneTurret(slotData);
    m_TurretDict[slot] = slotData;
}

int ShipEntity::CreateOneTurret(const TurretSlotData& slotData)
{
    // A slot without a row or a model still gets its record, with EntityId 0, so that
    // ReplaceTurret can find the slot and fill it later.
    const auto row = GameEntry::Tables().TbSide_Cannon().GetOrDefault(slotData.TurretId);
    if (!row || row->Model.empty()) {
        return 0;
    }
    const int entityId = EntityComponentExtension::GenEntityId();
    GameEntry::Entity().ShowEntity<ShipTurretEntity>(
        entityId, AssetUtility::Entity::GetShipTurretEntityAsset(row->Model), BattleMgr()->EntityGroupRole, 0,
        TurretData{.Slot = slotData.Slot, .TurretCfg = row, .Owner = this});
    return entityId;
}

void ShipEntity::ReplaceTurret(int slot, int turretId)
{
    const auto found = m_TurretDict.find(slot);
    // `turretId` is just compared. For a side slot CreateTurret asks SideCannonModule what to
    // mount, so the module must hold the new cannon before this call.
    if (found != m_TurretDict.end() && found->second.TurretId != turretId) {
        GameEntry::Entity().HideEntity(found->second.EntityId);
        CreateTurret(slot);
        SetAtkRange();
    }
}

Ref<ShipTurretEntity> ShipEntity::GetTurret(int slot) const
{
    const auto found = m_TurretDict.find(slot);
    return found == m_TurretDict.end() ? nullptr
                                       : GameEntry::Entity().GetEntity<ShipTurretEntity>(found->second.EntityId);
}

void ShipEntity::UpLevelTurret(int turretId)
{
    for (const auto& [slot, slotData] : m_TurretDict) {
        if (const auto turret = GetTurret(slot); turret && slotData.TurretId == turretId) {
            turret->UpLevel();
        }
    }
}

void ShipEntity::StopTurretSkill()
{
    for (const auto& [slot, slotData] : m_TurretDict) {
        if (const auto turret = GetTurret(slot); turret && turret->GetSkillMgr()) {
            turret->GetSkillMgr()->End();
        }
    }
}

void ShipEntity::SetAtkRange()
{
    constexpr float kUnarmedRange = 99;
    const cfg::Tables& tables = GameEntry::Tables();
    m_AtkRange = kUnarmedRange;
    // The shortest range wins: guns of 6 and 8 give 6. A slot without a cannon or skill row is
    // passed over, and with no gun at all the 99 stays.
    for (const auto& [slot, slotData] : m_TurretDict) {
        const auto cannon = tables.TbSide_Cannon().GetOrDefault(slotData.TurretId);
        if (const auto skill = cannon ? tables.TbSkill_Type().GetOrDefault(cannon->SkillType) : nullptr) {
            m_AtkRange = std::min(m_AtkRange, skill->AtkRange);
        }
    }
}

} // namespace Vantor
