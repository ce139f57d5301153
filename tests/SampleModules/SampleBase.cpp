// A module that another depends on.

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

struct SampleProcedure final : Object {};

VANTOR_CLASS_AS(SampleProcedure, "Sample.SampleProcedure");

int SampleAnswer()
{
    return 42;
}

} // namespace Vantor
