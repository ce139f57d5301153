#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Vantor {

// Puts a material on a widget: at once if it is cached, and else when it has loaded, unless the widget has been given
// another one, or none, meanwhile. An empty path restores the default material.
namespace SetMaterialExtensions {

// With `children`, on the active images below it too.
void SetMaterial(Ref<Image> image, const std::string& materialPath, bool children = false);
void SetMaterial(Ref<SpriteRenderer> sprite, const std::string& materialPath);
// Takes the name of a font material; an empty one changes nothing.
void SetMaterial(Ref<Label> text, std::string_view materialName);

Task<> SetMaterialAsync(Ref<Image> image, std::string materialPath);
Task<> SetMaterialAsync(Ref<SpriteRenderer> sprite, std::string materialPath);

} // namespace SetMaterialExtensions
} // namespace Vantor
