#pragma once

#include "Framework/Event/GameEvent.h"

namespace Vantor {

// The language has changed. Views listen for it, though the game has no switch that would fire it.
struct ChangeLanguageEvent : GameEvent<ChangeLanguageEvent> {};

} // namespace Vantor
