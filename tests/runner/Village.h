#pragma once

#include "Engine/Core/Math.h"
#include "runner/Run.h"

namespace Vantor::Scenario {

// Steers the home's stick so that the character walks round what is in the way to a point of the village, and lets go.
// It lets go earlier when `isDone` holds, and throws when the character does not get there.
void WalkTo(Run& run, Vec2 goal, const std::function<bool()>& isDone = {});

} // namespace Vantor::Scenario
