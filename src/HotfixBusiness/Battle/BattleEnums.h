#pragma once

#include "Engine/Core/Enum.h"

namespace Vantor {

VANTOR_ENUM(EBattleMode, None, Normal, Dungeon);
VANTOR_ENUM(EBattleState, None, Enter, FightReady, Fight, BossTransition, BossFight, Fail, PassLevel);

// The kind of a floating combat text. Cnt is a counter-attack.
enum class EFlyTextType { Dodge, Combo, Reflect, Cnt, Damage, CritDamage };

} // namespace Vantor
