#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

// Every node lies on one of 32 layers, by which cameras and physics queries choose what they see.
constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
constexpr int kUILayer = 5;
constexpr int kRoleLayer = 10; // the colliders of the ship and the monsters

constexpr uint32_t LayerMask(int layer)
{
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0;
}

// -1 for a name that no layer has.
constexpr int LayerByName(std::string_view name)
{
    return name == "Default" ? kDefaultLayer : name == "UI" ? kUILayer : name == "Role" ? kRoleLayer : -1;
}

} // namespace Vantor
