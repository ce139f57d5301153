#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// Makes the renderers from its node down one thing that stands on a map: upright in the X-Y plane, or lying in the
// X-Z plane under a camera that looks down on it. Within a sorting layer the group whose node is lower in the view is
// drawn in front, and the renderers' orders count only inside their group.
class YSortGroup final : public Behaviour {
public:
    static constexpr uint8_t kWalkTag = 3; // after the cameras'

    YSortGroup() : Behaviour(kWalkTag) {}
};

} // namespace Vantor
