/*
 * Loads bag items and starts their flights. A batch calls one of the single loaders for each item
 * without waiting for it, so loads and flights overlap and only the delay spaces them out. Wood
 * and stack pieces are recorded in the list and as the latest item; a flying loaf is recorded only
 * as the latest.
 */
#include "HotfixBusiness/Home/Character/BagItemManager.h"

#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"

namespace Vantor {

Task<> BagItemManager::LoadPostLoadBagItemObj(int num, bool collect, Vec3 target, bool isBread)
{
    // Forgets the earlier items without hiding them; those in flight end by themselves.
    bagItemEntityList.clear();
    for (int i = 0; i < num; ++i) {
        isBread ? LoadBreadFlyToPlay(1, false, target) : LoadPostLoadBagItemObjSingle(1, collect, target);
        // Gathered wood comes in pairs.
        if (!collect || i % 2 != 0) {
            // Four gathered logs leave as 0 and 1, then 2 and 3 after 70 ms. Other items wait
            // after each one.
            co_await Delay(70ms);
        }
    }
}

Task<> BagItemManager::LoadPostLoadBagItemObjSingle(int index, bool collect, Vec3 target)
{
    const Ref<BagItemEntity> wood = co_await ShowItem("WoodFly");
    if (!wood) {
        co_return;
    }
    Record(wood);
    // Set before the flight, since FlyJump reads it to decide whether the log goes to the bag.
    wood->index = index;
    if (collect) {
        wood->FlyJump(target);
    } else {
        wood->FlyThrowSky(target);
    }
}

Task<> BagItemManager::LoadBreadFlyToPlay(int index, bool collect, Vec3 target)
{
    if (const Ref<BagItemEntity> loaf = bagItemEntity = co_await CreateBreadItem()) {
        loaf->index = index;
        loaf->BreadFlyToPlayer(target);
    }
}

Task<Ref<BagItemEntity>> BagItemManager::CreateBagItem()
{
    const Ref<BagItemEntity> piece = co_await ShowItem("BagItem_02");
    Record(piece);
    // Null if the load failed, so the caller has to test it.
    co_return piece;
}

Task<Ref<BagItemEntity>> BagItemManager::CreateBreadItem()
{
    const Ref<BagItemEntity> loaf = co_await ShowItem("Bread");
    if (loaf) {
        loaf->GetNode().SetLocalScale({0.3f, 0.3f, 1});
    }
    co_return loaf;
}

Task<Ref<BagItemEntity>> BagItemManager::ShowItem(std::string_view name)
{
    return AwaitableExtensions::ShowEntityAsync<BagItemEntity>(EntityComponentExtension::GenEntityId(),
                                                               AssetUtility::Entity::GetBagItemEntityAsset(name),
                                                               HomeScene::kBagItemGroup);
}

void BagItemManager::Record(Ref<BagItemEntity> item)
{
    bagItemEntity = item;
    bagItemEntityList.push_back(item);
}

} // namespace Vantor
