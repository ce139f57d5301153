/*
 * Sets up how a cottage looks and reacts for its level, and lets a floor report its width from its
 * sprite.
 */
#include "HotfixBusiness/Home/Buildings/RefugeEntity.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Vantor {

void RefugeEntity::OnShow(const UserData& userData)
{
    BuildEntity::OnShow(userData);
    // At the highest level there is nothing left to build, so the collider is off.
    collider->SetEnabled(static_cast<bool>(NextLevel()));
    if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>(); sprite && buildInfo->BuildLevel == 0) {
        // Fading the sprite instead of switching off the node leaves the collider working.
        sprite->SetColor(sprite->GetColor().WithAlpha(0));
    }
}

float FloorEntity::GetFloorWidth() const
{
    // Measured in the world, so the node's scale counts.
    return m_SpriteRenderer ? m_SpriteRenderer->WorldBounds().Size().x : 0;
}

void FloorEntity::OnInit(const UserData& userData)
{
    BuildEntity::OnInit(userData);
    m_SpriteRenderer = Get<SpriteRenderer>();
    if (!m_SpriteRenderer) {
        Log::Error("A floor needs a sprite renderer");
    }
}

} // namespace Vantor
