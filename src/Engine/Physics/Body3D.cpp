#include "Engine/Physics/Body3D.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"

namespace Vantor {

VANTOR_CLASS(Body3D);

void Body3D::OnPhase()
{
    if (m_Velocity != Vec3(0)) {
        GetNode().SetPosition(GetNode().Position() + m_Velocity * Time::Delta());
    }
}

// A pooled body starts its next use at rest.
void Body3D::OnDisable()
{
    MovingBody::OnDisable();
    m_Velocity = Vec3(0);
}

} // namespace Vantor
