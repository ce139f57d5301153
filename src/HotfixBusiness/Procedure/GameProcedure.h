#pragma once

#include "HotfixCommon/Constant/ProcedureEnum.h"
#include "Main.Runtime/Procedure/ProcedureBase.h"

// Registers one of the game's procedures. It stands in the class's source file.
#define VANTOR_GAME_PROCEDURE(Class) VANTOR_CLASS_AS(Class, "HotfixBusiness.Procedure." #Class)

namespace Vantor {

// What hides a change of scene. A curtain has been started by the procedure that asks for the change.
enum class LoadingType : uint8_t { LoadingView, UpCurtain, DownCurtain };

// The class of a procedure. Throws if there is none.
const std::type_info& ProcedureClass(ProcedureEnum procedure);
bool IsInProcedure(ProcedureEnum procedure);

// Leaves the current procedure, inside the call, for the scene change that leads to `next`.
void ChangeScene(ProcedureFsm& fsm, LoadingType loadingType, ProcedureEnum before, ProcedureEnum next);

// The procedure that the procedure data name under one of the keys of Constant::Scene.
ProcedureEnum ProcedureInData(const ProcedureFsm& fsm, std::string_view key);

} // namespace Vantor
