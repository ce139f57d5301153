/*
 * Links the ProcedureEnum values to the registered procedure classes and passes the details of a
 * scene change through the state machine's data. ChangeScene stores the procedures as enum names,
 * and ProcedureInData turns such a name back into its value.
 */
#include "HotfixBusiness/Procedure/GameProcedure.h"

#include "Engine/Core/ClassRegistry.h"
#include "HotfixBusiness/Procedure/ProcedureChangeScene.h"
#include "HotfixCommon/Constant/Constant.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

const std::type_info& ProcedureClass(ProcedureEnum procedure)
{
    return *ClassRegistry::Get("HotfixBusiness.Procedure." + EnumName(procedure)).type;
}

bool IsInProcedure(ProcedureEnum procedure)
{
    const ProcedureState* current = GameEntry::Procedure().CurrentProcedure().Get();
    const ClassInfo* wanted = ClassRegistry::Find(EnumName(procedure));
    return current && wanted && typeid(*current) == *wanted->type;
}

void ChangeScene(ProcedureFsm& fsm, LoadingType loadingType, ProcedureEnum before, ProcedureEnum next)
{
    // All three entries must be in place before ChangeState, since the current procedure is left
    // inside that call.
    fsm.SetData(Constant::Scene::LoadingType, loadingType);
    fsm.SetData(Constant::Scene::BeforeProcedure, EnumName(before));
    fsm.SetData(Constant::Scene::NextProcedure, EnumName(next));
    fsm.ChangeState<ProcedureChangeScene>();
}

ProcedureEnum ProcedureInData(const ProcedureFsm& fsm, std::string_view key)
{
    // The key must hold text written by EnumName, as ChangeScene does for BeforeProcedure and
    // NextProcedure.
    return ParseEnum<ProcedureEnum>(fsm.GetData<std::string>(key)).value();
}

} // namespace Vantor
