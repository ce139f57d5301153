/*
 * Puts a node back to a neutral placement in world, anchored or parent-relative terms.
 */
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {

void TransformExtension::ResetTransform(Node& node)
{
    node.SetPosition(Vec3(0));
    node.SetRotation(glm::identity<Quat>());
    node.SetLocalScale(Vec3(1));
}

void TransformExtension::ResetRectTransform(RectNode& rect)
{
    // Runs first, so that the anchored position set after it has the last word over the local
    // position.
    ResetLocalTransform(rect);
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetRotation(glm::identity<Quat>());
}

void TransformExtension::ResetLocalTransform(Node& node)
{
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(glm::identity<Quat>());
    node.SetLocalScale(Vec3(1));
}

} // namespace Vantor
