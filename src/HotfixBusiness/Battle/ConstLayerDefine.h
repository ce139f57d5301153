#pragma once

#include "Engine/Core/Layers.h"
#include "Engine/Render/Renderer.h"

namespace Vantor {

namespace ConstLayerDefine {
// The mask of what bullets and area skills can hit.
inline constexpr uint32_t Role = LayerMask(kRoleLayer);
} // namespace ConstLayerDefine

// The sorting layers of what fights.
namespace ConstSortLayerDefine {
inline constexpr SortingLayer Role = SortingLayer::Role;
inline constexpr SortingLayer RoleTop = SortingLayer::RoleTop;
inline constexpr SortingLayer EffectTop = SortingLayer::EffectTop;
inline constexpr SortingLayer EffectScreen = SortingLayer::EffectScreen;
} // namespace ConstSortLayerDefine

} // namespace Vantor
