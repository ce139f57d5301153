#pragma once

#include "HotfixFramework.Runtime/Entity/EntityLogicBase.h"

namespace Vantor {

// Entity ids, and the showing of entities that an EntityData describes.
namespace EntityComponentExtension {

// 1, 2 and so on; in place of the largest int it starts again at 1.
int GenEntityId();

// Adds the group if it is missing. Without data it does nothing.
void ShowEntity(EntityLogicType logicType, const std::string& entityGroup, int priority,
                const std::shared_ptr<EntityData>& data);
void HideEntity(Ref<EntityLogicBase> entity);
Ref<EntityLogicBase> GetGameEntity(int entityId);

} // namespace EntityComponentExtension
} // namespace Vantor
