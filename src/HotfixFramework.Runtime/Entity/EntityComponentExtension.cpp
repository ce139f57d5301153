#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

#include "Engine/Core/Application.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <limits>

namespace Vantor {
namespace {

constexpr PoolSettings kGroupSettings{.autoReleaseInterval = 60, .capacity = 60, .expireTime = 60, .priority = 60};

struct EntityIds final : Object {
    int last = 0;
};

} // namespace

int EntityComponentExtension::GenEntityId()
{
    int& last = App().Service<EntityIds>().last;
    last = last % (std::numeric_limits<int>::max() - 1) + 1;
    return last;
}

void EntityComponentExtension::ShowEntity(EntityLogicType logicType, const std::string& entityGroup, int priority,
                                          const std::shared_ptr<EntityData>& data)
{
    if (data) {
        GameEntry::Entity().AddEntityGroup(entityGroup, kGroupSettings);
        GameEntry::Entity().ShowEntity(data->Id(), logicType, AssetUtility::Entity::GetEntityAsset(data->AssetName),
                                       entityGroup, priority, data);
    }
}

void EntityComponentExtension::HideEntity(Ref<EntityLogicBase> entity)
{
    GameEntry::Entity().HideEntity(entity);
}

Ref<EntityLogicBase> EntityComponentExtension::GetGameEntity(int entityId)
{
    return GameEntry::Entity().GetEntity<EntityLogicBase>(entityId);
}

} // namespace Vantor
