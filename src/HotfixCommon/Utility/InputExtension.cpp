/*
 * Tests the UI elements under a point by how their names begin: the touch versions examine the
 * hits of RayCastUI, and the mouse versions pass them the pointer position.
 */
#include "HotfixCommon/Utility/InputExtension.h"

#include "Engine/UI/EventSystem.h"

namespace Vantor::InputExtension {

bool IsRaycastUI(Vec2 touch, std::string_view filter)
{
    const std::vector<Ref<Node>> hits = RayCastUI(touch);
    // The emptiness check must come first, as front() of an empty vector is undefined. Every name
    // starts with an empty filter, which therefore makes this false.
    return !hits.empty() && !hits.front()->Name().starts_with(filter);
}

bool IsRaycastFilterUI(Vec2 touch, std::string_view filter)
{
    return std::ranges::any_of(RayCastUI(touch), [filter](Ref<Node> hit) { return hit->Name().starts_with(filter); });
}

bool IsRaycastFirstFilterUI(Vec2 touch, std::string_view filter)
{
    const std::vector<Ref<Node>> hits = RayCastUI(touch);
    return !hits.empty() && hits.front()->Name().starts_with(filter);
}

bool IsMouseRaycastUI(std::string_view filter)
{
    return IsRaycastUI(GetInput().PointerPosition(), filter);
}

bool IsMouseRaycastFilterUI(std::string_view filter)
{
    return IsRaycastFilterUI(GetInput().PointerPosition(), filter);
}

bool IsMouseRaycastFirstFilterUI(std::string_view filter)
{
    return IsRaycastFirstFilterUI(GetInput().PointerPosition(), filter);
}

} // namespace Vantor::InputExtension
