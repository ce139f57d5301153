#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Vantor {

// Shows a sprite of a collection: at once if that is cached, and else when it has loaded, unless the widget has been
// given another sprite meanwhile.
//
//     SetSpriteExtensions::SetSpriteByName(m_Img_Icon, "UIGoods", row.Icon);
namespace SetSpriteExtensions {

// An image or a sprite renderer. Making one of a widget that is gone throws.
class Widget {
public:
    template <typename T>
    Widget(const Ref<T>& widget) : Widget(*widget)
    {}
    Widget(Image& image) : image(&image) {}
    Widget(SpriteRenderer& renderer) : renderer(&renderer) {}

    Image* image = nullptr;
    SpriteRenderer* renderer = nullptr;
};

std::string GetSpritePath(std::string_view collection, std::string_view spriteName);

void SetSprite(Widget widget, std::string collectionPath, std::string spritePath);
void SetSpriteByName(Widget widget, std::string_view collectionName, std::string_view spriteName);

// The task ends when the sprite is shown, but at once if another request is already loading the collection.
Task<> SetSpriteAsync(Widget widget, std::string collectionPath, std::string spritePath);
Task<> SetSpriteByNameAsync(Widget widget, std::string_view collectionName, std::string_view spriteName);

} // namespace SetSpriteExtensions
} // namespace Vantor
