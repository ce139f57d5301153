#include "Main.Runtime/Procedure/ProcedureBase.h"

#include "Engine/Core/ClassRegistry.h"
#include "Main.Runtime/Utility/Logger.h"

namespace Vantor {

void ProcedureBase::OnEnter(ProcedureFsm& procedureOwner)
{
    constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f};
    const ClassInfo* info = ClassRegistry::Find(typeid(*this));
    Logger::ColorInfo(kYellow, "OnEnter : " + (info ? info->fullName : TypeName(typeid(*this))));
    ProcedureState::OnEnter(procedureOwner);
    m_ProcedureOwner = procedureOwner;
}

} // namespace Vantor
