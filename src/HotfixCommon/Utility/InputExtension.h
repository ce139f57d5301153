#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

// Whether a touch, or the mouse, is over UI elements whose names begin with `filter`. Over none, all are false.
namespace Vantor::InputExtension {

// The front element is not one of them.
bool IsRaycastUI(Vec2 touch, std::string_view filter);
bool IsMouseRaycastUI(std::string_view filter);

// Any element there is one of them.
bool IsRaycastFilterUI(Vec2 touch, std::string_view filter);
bool IsMouseRaycastFilterUI(std::string_view filter);

// The front element is one of them.
bool IsRaycastFirstFilterUI(Vec2 touch, std::string_view filter);
bool IsMouseRaycastFirstFilterUI(std::string_view filter);

} // namespace Vantor::InputExtension
