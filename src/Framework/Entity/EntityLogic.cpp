/*
 * Ties an entity's visibility and the destruction of its node to the entity component's
 * bookkeeping.
 */
#include "Framework/Entity/EntityLogic.h"

#include "Framework/Entity/EntityComponent.h"

namespace Vantor {

EntityGroup& EntityLogic::Group() const
{
    return *m_Group;
}

void EntityLogic::SetVisible(bool visible)
{
    if (m_Available) {
        SetActive(visible);
    }
}

void EntityLogic::OnDestroy()
{
    // Must precede the hide, which ends in ReturnToOriginalParent and would otherwise move a node
    // that is being destroyed.
    m_IsBeingDestroyed = true;
    // A pooled, hidden instance has no showing to end.
    if (const auto entities = m_Available ? Components::Find<EntityComponent>() : nullptr) {
        entities->HideEntity(this);
    }
}

void EntityLogic::ReturnToOriginalParent()
{
    if (m_OriginalParent && !m_IsBeingDestroyed) {
        GetNode().SetParent(m_OriginalParent, false);
    }
}

} // namespace Vantor
