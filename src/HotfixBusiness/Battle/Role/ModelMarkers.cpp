/*
 * Registers the marker behaviours and reads the template fields of TurretFix and
 * SkeletonColorConfig, each after the base class's own Load. The colour read here is what SetColor
 * later gives to the renderer on the same node.
 */
#include "HotfixBusiness/Battle/Role/ModelMarkers.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/Renderer.h"

namespace Vantor {

VANTOR_CLASS(TurretFix);
VANTOR_CLASS(ColliderWrapper);
VANTOR_CLASS(EquipBattleAttributes);
VANTOR_CLASS(SkeletonColorConfig);
VANTOR_CLASS(DestroyOnAwake);

void TurretFix::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("dir", Dir);
}

void SkeletonColorConfig::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("color", color);
}

void SkeletonColorConfig::SetColor() const
{
    Get<Renderer>()->SetColor(color);
}

} // namespace Vantor
