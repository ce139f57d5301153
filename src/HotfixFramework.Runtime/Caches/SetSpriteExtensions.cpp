/*
 * Turns a widget and a sprite's place into a request and hands it to the sprite collection
 * component, which loads and shows it. The variants that take names work out the two paths and go
 * on to those that take paths. None of the functions that give a task is a coroutine, so the
 * request is made during the call, and neither the plain pointers in the widget nor the string
 * views are needed once it returns.
 */
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"

#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Caches/SpriteCollectionComponent.h"

namespace Vantor {
namespace {

std::shared_ptr<ISetSpriteObject> RequestFor(SetSpriteExtensions::Widget widget, std::string collectionPath,
                                             std::string spritePath)
{
    // Each constructor of Widget sets just one of the two pointers, so without an image there is a
    // renderer.
    if (widget.image) {
        return WaitSetImage::Create(*widget.image, std::move(collectionPath), std::move(spritePath));
    }
    return WaitSetSprite::Create(*widget.renderer, std::move(collectionPath), std::move(spritePath));
}

} // namespace

std::string SetSpriteExtensions::GetSpritePath(std::string_view collection, std::string_view spriteName)
{
    return AssetUtility::UI::GetSpritePath(collection, spriteName);
}

void SetSpriteExtensions::SetSprite(Widget widget, std::string collectionPath, std::string spritePath)
{
    GameEntry::SpriteCollection().SetSprite(RequestFor(widget, std::move(collectionPath), std::move(spritePath)));
}

void SetSpriteExtensions::SetSpriteByName(Widget widget, std::string_view collectionName, std::string_view spriteName)
{
    SetSprite(widget, AssetUtility::UI::GetSpriteCollectionPath(collectionName),
              GetSpritePath(collectionName, spriteName));
}

Task<> SetSpriteExtensions::SetSpriteAsync(Widget widget, std::string collectionPath, std::string spritePath)
{
    return GameEntry::SpriteCollection().SetSpriteAsync(
        RequestFor(widget, std::move(collectionPath), std::move(spritePath)));
}

Task<> SetSpriteExtensions::SetSpriteByNameAsync(Widget widget, std::string_view collectionName,
                                                 std::string_view spriteName)
{
    return SetSpriteAsync(widget, AssetUtility::UI::GetSpriteCollectionPath(collectionName),
                          GetSpritePath(collectionName, spriteName));
}

} // namespace Vantor
