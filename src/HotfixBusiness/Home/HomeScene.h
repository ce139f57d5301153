#pragma once

#include "HotfixCommon/Config/Tables.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {

// What all parts of the home share.
namespace HomeScene {

// Only the home's camera sees it, so the village can stay while a battle is shown.
constexpr int kLayer = 11;

inline constexpr char kEntityGroup[] = "HomeEntityGroup";
inline constexpr char kBagItemGroup[] = "BagItemEntityGroup";
inline constexpr char kMapGroup[] = "HomeMap_Ground";

// The player's total.
double Attribute(cfg::EAttributeType type);

// Tells that no wood is carried, and with `storeSpent` that the log box holds none either, where the village is in
// sight; says whether it was told.
bool ToastNoWood(bool storeSpent = false);

// Shows an entity of the home's group under a new id.
template <std::derived_from<EntityLogic> Logic>
Task<Ref<Logic>> Show(std::string asset, int priority = 0, UserData userData = {})
{
    return AwaitableExtensions::ShowEntityAsync<Logic>(EntityComponentExtension::GenEntityId(), std::move(asset),
                                                       kEntityGroup, priority, std::move(userData));
}

} // namespace HomeScene
} // namespace Vantor
