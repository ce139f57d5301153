/*
 * Loads pieces of the UI as entities, takes them through their life and hides them again. An await
 * separates the request from its result, so HeroPicture and ShowUIItem check on resuming whether
 * the piece is still wanted before they place it. Hiding ends in SafeHideEntity, by reference or
 * by id.
 */
#include "HotfixBusiness/UI/Base/UIEntities.h"

#include "Engine/Animation/Skeleton.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {

Task<bool> HeroPicture::Show(std::string assetName, Ref<Node> holder, float scale, Vec2 offset)
{
    Hide();
    const int id = EntityComponentExtension::GenEntityId();
    // Stored before the await, so a Hide or another Show can reach the figure while it loads.
    m_EntityId = id;
    const Ref<UICommonEntity> figure =
        co_await AwaitableExtensions::ShowEntityAsync<UICommonEntity>(id, assetName, kUIEntityGroup);
    // If this call used id 7 and a second Show began meanwhile, that one has hidden 7 and stored
    // 8. This call then finds 8 instead of 7 and leaves the holder alone.
    if (!figure || m_EntityId != id) {
        co_return false;
    }
    const Ref<RectNode> rect = figure->Get<RectNode>();
    rect->SetParent(holder, false);
    rect->SetLocalPosition(Vec3(0));
    rect->SetLocalScale(Vec3(scale));
    // Goes after SetLocalPosition, which would otherwise put the offset back to zero.
    rect->SetAnchoredPosition(offset);
    if (const Ref<SkeletonGraphic> skeleton = rect->GetInChildren<SkeletonGraphic>()) {
        skeleton->SetUnscaled(true);
    }
    co_return true;
}

void HeroPicture::Hide()
{
    if (const auto id = std::exchange(m_EntityId, std::nullopt)) {
        EntityExtension::SafeHideEntity(*id);
    }
}

void UISubItemEntity::OnInit(const UserData& userData)
{
    m_SubView = Ref<UILogicSubView>::Lasting(Get<UILogicSubView>().Get());
    m_SubView->OnInit(userData);
}

void UISubItemEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_SubView->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UICommonEntity::SetSpriteRevise(int level, int index)
{
    // With level 3, indexes 0 to 2 get progress_1 and those from 3 on get progress_2.
    SetSpriteExtensions::SetSpriteByName(Get<Image>(), "Furnace", index < level ? "progress_1" : "progress_2");
}

void HeroUIActionEntity::OnInit(const UserData& userData)
{
    m_Ani = GetNode().GetInChildren<SkeletonGraphic>(Search::IncludeInactive);
    // Added here and not in OnShow, where each showing would add one more listener.
    m_Ani->completed.Add(this, [this] { EntityExtension::SafeHideEntity(this); });
}

void HeroUIActionEntity::OnShow(const UserData& userData)
{
    m_Ani->SetAnimation(userData.Get<UIActionData>().Action.at(0), false);
}

void HeroUIActionEntity::OnHide(bool isShutdown, const UserData& userData)
{
    m_Ani->ClearTrack();
}

namespace EntityExtension {

Task<Ref<UISubView>> ShowUIItem(std::string pageName, Ref<Node> parent, CancellationToken cancellationToken,
                                UserData userData, std::string groupName)
{
    const Ref<UISubItemEntity> entity = co_await AwaitableExtensions::ShowEntityAsync<UISubItemEntity>(
        EntityComponentExtension::GenEntityId(), AssetUtility::UI::GetUIFormAsset(pageName), groupName, 0, userData,
        cancellationToken);
    const Ref<UISubView> page = entity ? entity->Get<UISubView>() : nullptr;
    // The parent may have gone or the token been cancelled during the load, so both are tested
    // after it. The entity is hidden here because the caller gets no page to hide it with.
    if (!page || !parent || cancellationToken.IsCancelled()) {
        SafeHideEntity(entity);
        co_return nullptr;
    }
    RectNode& rect = page->GetRect();
    rect.SetParent(parent, false);
    TransformExtension::ResetLocalTransform(rect);
    rect.Stretch();
    co_return page;
}

void HideUIItem(Ref<UISubView> uiItem)
{
    if (uiItem) {
        SafeHideEntity(uiItem->Get<UISubItemEntity>());
    }
}

void SafeHideEntity(Ref<EntityLogic> entity)
{
    if (GameEntry::Entity().IsValidEntity(entity)) {
        GameEntry::Entity().HideEntity(entity);
    }
}

void SafeHideEntity(int entityId)
{
    GameEntry::Entity().HideEntity(entityId);
}

} // namespace EntityExtension
} // namespace Vantor
