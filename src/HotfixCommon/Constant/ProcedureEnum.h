#pragma once

#include "Engine/Core/Enum.h"

namespace Vantor {

// The game's procedures. A name is also that of the procedure's class.
VANTOR_ENUM(ProcedureEnum, ProcedureNone = -1, ProcedureLogin = 0, ProcedureHome, ProcedureBattle, ProcedureDungeon);

} // namespace Vantor
