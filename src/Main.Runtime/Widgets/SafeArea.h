#pragma once

#include "Engine/UI/RectNode.h"

namespace Vantor {

// Fits its rectangle, whose parent covers the screen, to the screen's safe area as it is created.
class SafeArea final : public UIBehaviour {
private:
    void OnCreate() override;
};

} // namespace Vantor
