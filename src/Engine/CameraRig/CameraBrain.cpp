/*
 * Copies the view of the live virtual camera onto the real camera once a frame. The virtual camera
 * is advanced first, then its confiner, if one is running and has a shape, corrects the position.
 * Without a live camera the real one stays as it was.
 */
#include "Engine/CameraRig/CameraBrain.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"

namespace Vantor {

VANTOR_CLASS(CameraBrain);

Ref<VirtualCamera> CameraBrain::LiveCamera() const
{
    for (const auto& sibling : GetNode().Parent()->ChildList()) {
        if (const Ref<VirtualCamera> camera = sibling->Get<VirtualCamera>(); camera && camera->IsRunning()) {
            return camera;
        }
    }
    return nullptr;
}

void CameraBrain::OnPhase()
{
    const Ref<VirtualCamera> live = LiveCamera();
    if (!live) {
        return;
    }
    Camera& camera = *Get<Camera>();
    camera.SetFieldOfView(live->FieldOfView() * m_FieldOfViewScale);

    Vec3 position = live->Advance(Time::Delta());
    const Ref<CameraConfiner> confiner = live->Get<CameraConfiner>();
    if (confiner && confiner->IsRunning() && confiner->BoundingShape()) {
        // How much the view takes in depends on the distance, so it is measured in the plane of
        // the shape.
        const float distance = std::abs(confiner->BoundingShape()->GetNode().Position().z - position.z);
        position = Vec3(confiner->Confine(position, camera.HalfExtentsAt(distance)), position.z);
    }
    GetNode().SetPosition(position);
    GetNode().SetRotation(live->GetNode().Rotation());
}

} // namespace Vantor
