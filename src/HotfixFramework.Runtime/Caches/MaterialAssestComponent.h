/*
 * Applies the generic asset cache to materials. A request made for a widget travels through the
 * cache, which calls Show on it when the material is there and the request is still the widget's
 * latest.
 */
#pragma once

#include "Engine/Render/Material.h"
#include "HotfixFramework.Runtime/Caches/AssetCache.h"

namespace Vantor {

class Image;
class Label;
class SpriteRenderer;

using ISetMaterialAssestObject = AssetRequest<Material>;

// A request for the material of one kind of widget.
template <typename Widget>
class WaitSetMaterial final : public ISetMaterialAssestObject {
public:
    static std::shared_ptr<WaitSetMaterial> Create(Widget& widget, std::string materialPath)
    {
        // The order belongs to the widget, so all its material requests compete and a newer one
        // outdates the older.
        return Make<WaitSetMaterial>(widget, widget.materialRequests, std::move(materialPath));
    }

private:
    bool Show(Object& widget, const MaterialPtr& material) override
    {
        // The cast holds because Create accepts nothing but a Widget.
        static_cast<Widget&>(widget).SetMaterial(material);
        return true;
    }
};

using WaitSetImageMaterial = WaitSetMaterial<Image>;
using WaitSetSpriteMaterial = WaitSetMaterial<SpriteRenderer>;
using WaitTextMaterial = WaitSetMaterial<Label>;

// The cache of materials. Game code uses it through SetMaterialExtensions.
class MaterialAssestComponent final : public AssetCache<Material> {
public:
    MaterialAssestComponent();

    void SetMaterial(std::shared_ptr<ISetMaterialAssestObject> setMaterialObject);
    Task<> SetMaterialAsync(std::shared_ptr<ISetMaterialAssestObject> setMaterialObject);
};

} // namespace Vantor
