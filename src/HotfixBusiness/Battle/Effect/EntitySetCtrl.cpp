/*
 * Shows and hides entities by id, with m_EntitySet holding the ids that were asked for and not yet
 * hidden, so that an id is hidden once at most.
 */
#include "HotfixBusiness/Battle/Effect/EntitySetCtrl.h"

#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <utility>

namespace Vantor {

void EntitySetCtrl::Destroy()
{
    BattleCtrl::Destroy();
    HideAll();
}

void EntitySetCtrl::SafeHideEntity(const Ref<EntityLogic>& entity)
{
    if (entity) {
        Hide(entity->Id());
    }
}

int EntitySetCtrl::Show(EntityLogicType logic, const std::string& name, const std::string& group, UserData data)
{
    const int entityId = EntityComponentExtension::GenEntityId();
    // The end is just a hint that suits growing ids; another order would still be stored
    // correctly.
    m_EntitySet.insert(m_EntitySet.end(), entityId);
    GameEntry::Entity().ShowEntity(entityId, logic, AssetUtility::Entity::GetBattleEffectEntityAsset(name), group, 0,
                                   std::move(data));
    return entityId;
}

void EntitySetCtrl::Hide(int entityId)
{
    if (m_EntitySet.erase(entityId) > 0) {
        GameEntry::Entity().HideEntity(entityId);
    }
}

void EntitySetCtrl::HideAll()
{
    // The set is emptied before the loop, so a Hide called during HideEntity cannot disturb the
    // iteration.
    for (const int entityId : std::exchange(m_EntitySet, {})) {
        GameEntry::Entity().HideEntity(entityId);
    }
}

} // namespace Vantor
