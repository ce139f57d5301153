#pragma once

#include "Engine/Render/Sprite.h"
#include "HotfixFramework.Runtime/Caches/AssetCache.h"

namespace Vantor {

class Image;
class SpriteRenderer;

using SpriteCollection = Atlas;

// A request for one sprite of a collection.
class ISetSpriteObject : public AssetRequest<SpriteCollection> {
protected:
    // Null, after a warning, if the collection lacks it.
    SpritePtr SpriteIn(const SpriteCollection& collection) const;

    std::string m_SpritePath;
};

// An image shows nothing in place of a missing sprite.
class WaitSetImage final : public ISetSpriteObject {
public:
    static std::shared_ptr<WaitSetImage> Create(Image& image, std::string collectionPath, std::string spritePath);

private:
    bool Show(Object& widget, const std::shared_ptr<const SpriteCollection>& collection) override;
};

// A renderer keeps its sprite in place of a missing one.
class WaitSetSprite final : public ISetSpriteObject {
public:
    static std::shared_ptr<WaitSetSprite> Create(SpriteRenderer& sprite, std::string collectionPath,
                                                 std::string spritePath);

private:
    bool Show(Object& widget, const std::shared_ptr<const SpriteCollection>& collection) override;
};

// The cache of sprite collections. Game code uses it through SetSpriteExtensions.
class SpriteCollectionComponent final : public AssetCache<SpriteCollection> {
public:
    SpriteCollectionComponent();

    void SetSprite(std::shared_ptr<ISetSpriteObject> setSpriteObject);
    Task<> SetSpriteAsync(std::shared_ptr<ISetSpriteObject> setSpriteObject);
    void SetSpriteCollectionInstanceLock(const SpriteCollection& spriteCollection, bool locked);
};

} // namespace Vantor
