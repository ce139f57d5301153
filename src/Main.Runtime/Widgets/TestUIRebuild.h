#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// A diagnostic: in every frame it logs the elements that make a canvas rebuild its layout or its meshes.
class TestUIRebuild final : public Behaviour {
private:
    void OnLateFrame() override;
};

} // namespace Vantor
