#pragma once

#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Vantor {

// The entities that a battle could have left: the home's stay for the whole run, also behind a battle.
inline size_t EntitiesOutsideTheHome()
{
    constexpr std::array<std::string_view, 3> kHomeGroups{HomeScene::kEntityGroup, HomeScene::kBagItemGroup,
                                                          HomeScene::kMapGroup};
    const auto entities = GameEntry::Entity().GetAllLoadedEntities();
    return std::ranges::count_if(entities, [&](const Ref<EntityLogic>& entity) {
        return std::ranges::find(kHomeGroups, entity->Group().Name()) == kHomeGroups.end();
    });
}

} // namespace Vantor
