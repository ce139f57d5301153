/*
 * Keeps the count of stored wood and the drawn pile in step, though the two are separate: the
 * count is exact, while the pile is limited to the pieces that the node has. Wood comes in through
 * StoreWood, one for each event, and goes out through ReduceWoodNum.
 */
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"

#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeScene.h"

namespace Vantor {

void LumberlardEntity::StoreWood(int amount)
{
    // Added as doubles, so that the sum itself cannot overflow an int.
    storedWoodCount = ToInt(static_cast<double>(storedWoodCount) + amount);
    // With the pieces below it, as a count from the server has drawn none and the new one would hang in the air.
    m_WoodContent.ShowUpTo(storedWoodCount);
}

void LumberlardEntity::ReduceWoodNum(int num, bool isReduce)
{
    if (const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity; isReduce && character) {
        // If 10 are due and the bag gives 4, the yard pays the other 6.
        num -= character->PutBagWoodItemNum(num);
    }
    if (num > 0) {
        // Stops at 0: a stock of 5 that owes 6 gives max(5, 6) - 6 = 0.
        storedWoodCount = std::max(storedWoodCount, num) - num;
        m_WoodContent.HideTop();
    }
}

void LumberlardEntity::InheritStock(const BuildEntity& replaced)
{
    // The cast throws if the replaced building is not a lumberyard.
    storedWoodCount = dynamic_cast<const LumberlardEntity&>(replaced).storedWoodCount;
    m_WoodContent.ShowUpTo(storedWoodCount);
}

void LumberlardEntity::OnInit(const UserData& userData)
{
    BuildEntity::OnInit(userData);
    WoodStorageLimit = HomeScene::Attribute(cfg::EAttributeType::WoodStorageLimit);
    buildType = BuildType::Camp;
    m_WoodContent = StockPile(GetNode().Find("WoodContent"), "wood_");
}

void LumberlardEntity::OnShow(const UserData& userData)
{
    BuildEntity::OnShow(userData);
    GameEntry::Event().Subscribe<LumberyardAddItemEventArgs>(this, &LumberlardEntity::OnSetActiveChild);
}

void LumberlardEntity::OnSetActiveChild()
{
    ++addCount;
    StoreWood(1);
}

} // namespace Vantor
