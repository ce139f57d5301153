/*
 * Makes requests for one sprite of a collection and shows the sprite once AssetCache supplies the
 * collection. Create binds a request to its widget and to the collection's path, and Show later
 * looks up the sprite by its own path. The component itself only passes requests on to its base
 * class.
 */
#include "HotfixFramework.Runtime/Caches/SpriteCollectionComponent.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Vantor {

VANTOR_CLASS(SpriteCollectionComponent);

constexpr int kPoolCapacity = 22;

SpritePtr ISetSpriteObject::SpriteIn(const SpriteCollection& collection) const
{
    SpritePtr sprite = collection.Find(m_SpritePath);
    if (!sprite) {
        Log::Warning("There is no sprite \"{}\"", m_SpritePath);
    }
    return sprite;
}

std::shared_ptr<WaitSetImage> WaitSetImage::Create(Image& image, std::string collectionPath, std::string spritePath)
{
    auto request = Make<WaitSetImage>(image, image.spriteRequests, std::move(collectionPath));
    // Make takes only the collection's path, so the sprite's path is filled in here, before anyone
    // can call Show, which reads it.
    request->m_SpritePath = std::move(spritePath);
    return request;
}

bool WaitSetImage::Show(Object& widget, const std::shared_ptr<const SpriteCollection>& collection)
{
    const SpritePtr sprite = SpriteIn(*collection);
    // The cast holds because Create accepts nothing but an Image. A null sprite is set too, which
    // clears the picture, and the result is then false.
    static_cast<Image&>(widget).SetSprite(sprite);
    return sprite != nullptr;
}

std::shared_ptr<WaitSetSprite> WaitSetSprite::Create(SpriteRenderer& sprite, std::string collectionPath,
                                                     std::string spritePath)
{
    auto request = Make<WaitSetSprite>(sprite, sprite.spriteRequests, std::move(collectionPath));
    request->m_SpritePath = std::move(spritePath);
    return request;
}

bool WaitSetSprite::Show(Object& widget, const std::shared_ptr<const SpriteCollection>& collection)
{
    const SpritePtr sprite = SpriteIn(*collection);
    // Unlike the image, the renderer is not touched when the sprite is missing; only the result
    // tells of it.
    if (sprite) {
        static_cast<SpriteRenderer&>(widget).SetSprite(sprite);
    }
    return sprite != nullptr;
}

SpriteCollectionComponent::SpriteCollectionComponent() : AssetCache("SpriteCollection", kPoolCapacity) {}

void SpriteCollectionComponent::SetSprite(std::shared_ptr<ISetSpriteObject> setSpriteObject)
{
    LoadAndApplyQuietly(std::move(setSpriteObject));
}

Task<> SpriteCollectionComponent::SetSpriteAsync(std::shared_ptr<ISetSpriteObject> setSpriteObject)
{
    return LoadAndApply(std::move(setSpriteObject));
}

void SpriteCollectionComponent::SetSpriteCollectionInstanceLock(const SpriteCollection& spriteCollection, bool locked)
{
    SetLocked(spriteCollection, locked);
}

} // namespace Vantor
