/*
 * Places a map object's entity by the data it is shown with, and leaves it untouched if there is
 * none.
 */
#include "HotfixBusiness/Home/Map/MapObjEntity.h"

#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Home/Map/MapSceneItem.h"

namespace Vantor {

void MapObjEntity::OnShow(const UserData& userData)
{
    constexpr int kFlipX = 1;
    constexpr int kFlipY = 2;
    mapObjData = userData.As<MapObjData>();
    if (!mapObjData) {
        return;
    }
    GetNode().SetPosition(mapObjData->Pos);
    GetNode().SetEulerAngles(mapObjData->Rot);
    GetNode().SetLocalScale(mapObjData->Scale);
    const int flip = mapObjData->Flip;
    // A flip of 3 sets both axes and 0 resets both, while a value with other bits, such as 4,
    // leaves the sprite as it is.
    if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>(); sprite && (flip & ~(kFlipX | kFlipY)) == 0) {
        sprite->SetFlipX(flip & kFlipX);
        sprite->SetFlipY(flip & kFlipY);
    }
}

} // namespace Vantor
