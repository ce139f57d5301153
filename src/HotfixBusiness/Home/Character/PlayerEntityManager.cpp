/*
 * Shows the characters of a home visit as entities and hides them again. Each entity id is drawn
 * and stored before the load is awaited, so HideRole and ClearAll can name a character that has
 * not arrived yet. The references to the player and the NPC are set once their loads return.
 */
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"

#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

constexpr int kPlayerRoleId = 1001;
constexpr int kNpcRoleId = 1002;

template <typename Role>
Task<Ref<Role>> ShowRole(int entityId, std::string_view name)
{
    return AwaitableExtensions::ShowEntityAsync<Role>(entityId, AssetUtility::Entity::GetPlayerEntityAsset(name),
                                                      HomeScene::kEntityGroup);
}

} // namespace

Task<> PlayerEntityManager::LoadPreLoadPlayerObj()
{
    m_PlayerEntityId = EntityComponentExtension::GenEntityId();
    playerEntity = co_await ShowRole<PlayerEntity>(m_PlayerEntityId, "1000");
    if (playerEntity) {
        playerEntity->RoleId = kPlayerRoleId;
        GameEntry::Camera().ActiveHomeCamera(true);
        GameEntry::Camera().SetFollowHomeVirtualCamera(playerEntity->GetNode());
    }
}

Task<> PlayerEntityManager::LoadPreLoadRoleObj(int id, Vec3 pos, int dir, std::string action)
{
    const int entityId = EntityComponentExtension::GenEntityId();
    // Claims the id before the wait, so a second call for it throws even while the first is
    // loading. If the load yields nothing, the id stays taken until HideRole or ClearAll.
    if (!roleNpcEntities.emplace(id, entityId).second) {
        throw DuplicateKeyError(fmt::format("The character {} is already shown", id));
    }
    if (const Ref<RoleNpcEntity> npc = co_await ShowRole<RoleNpcEntity>(entityId, "3001")) {
        // With several loads under way, this ends up as the one that finished last, not the one
        // requested last.
        roleNpcEntity = npc;
        npc->RoleId = kNpcRoleId;
        npc->GetNode().SetPosition(pos);
        npc->Face(static_cast<float>(dir));
        npc->OnSwitchState(action);
    }
}

void PlayerEntityManager::HideRole(int id)
{
    // Taking the entry out frees the id for another load; an unknown id does nothing.
    if (const auto npc = roleNpcEntities.extract(id)) {
        GameEntry::Entity().HideEntity(npc.mapped());
    }
}

void PlayerEntityManager::ClearAll()
{
    GameEntry::Entity().HideEntity(m_PlayerEntityId);
    for (const auto& [id, entityId] : std::exchange(roleNpcEntities, {})) {
        GameEntry::Entity().HideEntity(entityId);
    }
}

} // namespace Vantor
