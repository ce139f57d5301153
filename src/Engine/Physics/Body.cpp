#include "Engine/Physics/Body.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Time.h"

namespace Vantor {

VANTOR_CLASS(Body);

void Body::OnPhase()
{
    if (m_Velocity != Vec3(0)) {
        GetNode().SetPosition(GetNode().Position() + m_Velocity * Time::Delta());
    }
}

// A pooled body starts its next use at rest.
void Body::OnDisable()
{
    MovingBody::OnDisable();
    m_Velocity = Vec3(0);
}

} // namespace Vantor
