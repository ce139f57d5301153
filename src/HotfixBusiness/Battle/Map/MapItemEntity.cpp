/*
 * Puts one piece of scenery on show. The sprite below the node is looked up at init, and each show
 * then places the node itself and, if a sprite was found, sets that sprite's flip, sorting and own
 * local transform from the user data.
 */
#include "HotfixBusiness/Battle/Map/MapItemEntity.h"

#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Battle/Map/MapCollector.h"

namespace Vantor {
namespace {

void Place(Node& node, Vec3 position, Vec3 angles, Vec3 scale)
{
    node.SetLocalPosition(position);
    node.SetLocalEulerAngles(angles);
    node.SetLocalScale(scale);
}

} // namespace

void MapItemEntity::SetFlip(SpriteRenderer& spriteRenderer, int flip)
{
    // One bit outside the two flags rejects the whole value, and the sprite keeps the flips it
    // had.
    if ((flip & ~(MapItemData::kFlipX | MapItemData::kFlipY)) == 0) {
        spriteRenderer.SetFlipX(flip & MapItemData::kFlipX);
        spriteRenderer.SetFlipY(flip & MapItemData::kFlipY);
    }
}

void MapItemEntity::OnInit(const UserData& userData)
{
    m_Sprite = GetNode().GetInChildren<SpriteRenderer>();
}

void MapItemEntity::OnShow(const UserData& userData)
{
    const auto& item = userData.Get<MapItemData>();
    Place(GetNode(), item.Position, item.EulerRotation, item.Scale);
    if (m_Sprite) {
        SetFlip(*m_Sprite, item.Flip);
        m_Sprite->SetSortingLayer(item.SortingLayerId);
        m_Sprite->SetSortingOrder(item.OrderInLayer);
        Place(m_Sprite->GetNode(), item.ModelPosition, item.ModelEulerRotation, item.ModelScale);
    }
}

} // namespace Vantor
