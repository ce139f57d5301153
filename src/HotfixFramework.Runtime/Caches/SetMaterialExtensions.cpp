/*
 * Sets materials on images, sprites and labels by path or name, sending a request through the
 * material cache or clearing the material when the path is empty.
 */
#include "HotfixFramework.Runtime/Caches/SetMaterialExtensions.h"

#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/MaterialAssestComponent.h"

namespace Vantor {
namespace {

template <typename Widget>
void Set(Widget& widget, const std::string& materialPath)
{
    if (materialPath.empty()) {
        // Clearing needs no load. Setting the widget counts as a request, so an older load that
        // arrives later does not bring its material back.
        widget.SetMaterial(nullptr);
    } else {
        GameEntry::MaterialAsset().SetMaterial(WaitSetMaterial<Widget>::Create(widget, materialPath));
    }
}

template <typename Widget>
Task<> SetAsync(Ref<Widget> widget, std::string materialPath)
{
    if (materialPath.empty()) {
        widget->SetMaterial(nullptr);
    } else {
        co_await GameEntry::MaterialAsset().SetMaterialAsync(WaitSetMaterial<Widget>::Create(*widget, materialPath));
    }
}

} // namespace

void SetMaterialExtensions::SetMaterial(Ref<Image> image, const std::string& materialPath, bool children)
{
    // Each image gets its own request; those for the same path share one load.
    for (const Ref<Image>& target : children ? image->GetNode().GetAllInChildren<Image>() : std::vector{image}) {
        Set(*target, materialPath);
    }
}

void SetMaterialExtensions::SetMaterial(Ref<SpriteRenderer> sprite, const std::string& materialPath)
{
    Set(*sprite, materialPath);
}

void SetMaterialExtensions::SetMaterial(Ref<Label> text, std::string_view materialName)
{
    // An empty name leaves the label's material as it is, whereas an empty path clears that of an
    // image or sprite.
    if (!materialName.empty()) {
        Set(*text, AssetUtility::Material::GetFontMaterial(materialName));
    }
}

Task<> SetMaterialExtensions::SetMaterialAsync(Ref<Image> image, std::string materialPath)
{
    return SetAsync(image, std::move(materialPath));
}

Task<> SetMaterialExtensions::SetMaterialAsync(Ref<SpriteRenderer> sprite, std::string materialPath)
{
    return SetAsync(sprite, std::move(materialPath));
}

} // namespace Vantor
