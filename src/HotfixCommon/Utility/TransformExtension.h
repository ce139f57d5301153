#pragma once

#include "Engine/UI/RectNode.h"

// Finding things below a node, and resetting its placement.
namespace Vantor::TransformExtension {

// Empty when there is no child at that path, or it has no T.
template <typename T>
Ref<T> FindChildComponent(const Node& node, std::string_view path)
{
    const Ref<Node> child = node.Find(path);
    return child ? child->Get<T>() : nullptr;
}

// All three end with the scale 1 and no rotation: at the world's origin, on the anchors, at the parent's origin.
void ResetTransform(Node& node);
void ResetRectTransform(RectNode& rect);
void ResetLocalTransform(Node& node);

} // namespace Vantor::TransformExtension
