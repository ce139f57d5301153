/*
 * Offers the asset cache's loading for materials in two forms, one that ignores the outcome and
 * one whose task the caller can await.
 */
#include "HotfixFramework.Runtime/Caches/MaterialAssestComponent.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {

VANTOR_CLASS(MaterialAssestComponent);

constexpr int kPoolCapacity = 16;

MaterialAssestComponent::MaterialAssestComponent() : AssetCache("MaterialAsset", kPoolCapacity) {}

void MaterialAssestComponent::SetMaterial(std::shared_ptr<ISetMaterialAssestObject> setMaterialObject)
{
    // The task is dropped here, so a failed load reaches no caller.
    LoadAndApplyQuietly(std::move(setMaterialObject));
}

Task<> MaterialAssestComponent::SetMaterialAsync(std::shared_ptr<ISetMaterialAssestObject> setMaterialObject)
{
    return LoadAndApply(std::move(setMaterialObject));
}

} // namespace Vantor
