#pragma once

#include "Engine/Core/Enum.h"

namespace Vantor {

// How a change is spread over its time. Step holds the start value until the end.
VANTOR_ENUM(Ease, Linear, InQuad, OutQuad, InSine, InOutSine, InBack, OutBack, OutBounce, OutElastic, Step);

// The progress at a share of the time. It is exactly 0 and 1 at the ends, and may overshoot between them.
float Eased(Ease ease, float time);

} // namespace Vantor
