#pragma once

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/PhaseBehaviour.h"

namespace Vantor {

// On a real camera: after each frame's late updates it takes the view of the first running virtual camera among
// its node's siblings.
class CameraBrain final : public PhaseBehaviour<FramePhase::CameraRig> {
public:
    // The real camera shows the virtual one's field of view times this, which fits it to the screen's shape.
    void SetFieldOfViewScale(float scale) { m_FieldOfViewScale = scale; }

private:
    void OnPhase() override;
    Ref<VirtualCamera> LiveCamera() const;

    float m_FieldOfViewScale = 1;
};

} // namespace Vantor
