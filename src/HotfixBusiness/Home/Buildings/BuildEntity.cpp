/*
 * Holds a building's row, the cost of its next level and the goods delivered toward it. OnShow
 * finds the row by its id and fills ItemLimit through NextLevel; AddItem then counts deliveries in
 * hasItem against those limits. Retire empties both maps but leaves the stock, which InheritStock
 * can pass to the level that follows.
 */
#include "HotfixBusiness/Home/Buildings/BuildEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/HomeManager.h"

namespace Vantor {

void BuildEntity::GetNextUnLockLimtitData()
{
    if (!buildInfo) {
        return;
    }
    // Cleared before the lookup, so a building without a next level ends with no limits, and
    // IsUpLevel is then false.
    ItemLimit.clear();
    if (const auto next = NextLevel()) {
        for (const cfg::ItemNeed& need : next->UpNeed) {
            ItemLimit[need.ItemId] = static_cast<double>(need.Num);
        }
    }
}

void BuildEntity::LockNextUoLevelVBuild(const cfg::Home_Build& buildData)
{
    collider->SetEnabled(true);
    GetNextUnLockLimtitData();
}

bool BuildEntity::isUnLockNextBuild()
{
    // Besides answering, this reads the limits anew; the base class sets no condition of its own.
    GetNextUnLockLimtitData();
    return true;
}

bool BuildEntity::IsUpLevel() const
{
    return !ItemLimit.empty() && collider->IsEnabled();
}

bool BuildEntity::AddItem(int id, double num)
{
    const auto limit = ItemLimit.find(id);
    if (limit == ItemLimit.end()) {
        return false;
    }
    const auto [delivered, isFirst] = hasItem.try_emplace(id, num);
    if (isFirst) {
        return false;
    }
    // The check comes before the sum, so a delivery may overshoot: 8 of 10 plus 5 makes 13, and
    // later ones add nothing but still return true.
    if (delivered->second < limit->second) {
        delivered->second += num;
    }
    return delivered->second >= limit->second;
}

void BuildEntity::SetActiveLight(bool active) const
{
    const auto next = NextLevel();
    for (const auto& [name, light] : HomeManager::Instance().breathingLightEntities) {
        if (next && light && name.find(std::to_string(next->Id)) != std::string::npos) {
            light->SetActiveSelf(active);
        }
    }
}

void BuildEntity::BuildStoreItem(int itemId, double num)
{
    // With room for 20 and 18 in store, 2 more are taken, but 3 are refused whole.
    if (curStoreNum + num <= WoodStorageLimit) {
        curStoreNum += num;
    }
}

void BuildEntity::PlayAnimation(const std::string& name)
{
    m_Skeleton->SetAnimationName(name);
}

void BuildEntity::SetActiveChild(const std::string& name)
{
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->Name() == name) {
            child->SetActive(true);
        }
    }
}

Vec2 BuildEntity::GetEntityColliderSize() const
{
    return collider->WorldBounds().Size();
}

Vec3 BuildEntity::GetEntityColliderPos() const
{
    return collider->GetNode().ToLocal(collider->WorldBounds().Center()) + GetNode().LocalPosition();
}

void BuildEntity::Retire()
{
    SetVisible(false);
    ItemLimit.clear();
    hasItem.clear();
}

void BuildEntity::DesBuildEntity()
{
    GameEntry::Entity().HideEntity(this);
}

void BuildEntity::OnShow(const UserData& userData)
{
    buildInfo = HomeManager::GetHomeBuildInfoById(userData.Get<int>());
    GetNextUnLockLimtitData();
}

void BuildEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
    Retire();
}

void BuildEntity::GetComponents()
{
    m_Skeleton = GetNode().GetInChildren<SkeletonRenderer>();
    collider = Get<BoxCollider2D>();
}

cfg::RowPtr<cfg::Home_Build> BuildEntity::NextLevel() const
{
    // Null without a row as well as when the lookup finds nothing, so callers test the result
    // before using it.
    return buildInfo ? HomeManager::GetUnLockData(buildInfo->BuildType, buildInfo->BuildSort) : nullptr;
}

std::shared_ptr<LumberlardData> LumberlardData::CreateData(const cfg::Home_Build& row)
{
    // The braces below fill the fields in the order in which the struct declares them, so a field
    // added or moved there must be matched here.
    const auto data = ReferencePool::Acquire<LumberlardData>();
    *data = {row.BuildType, row.BuildSort, row.BuildLevel, row.UnlockHomelevel, row.UnlockBuildlevel, row.UpNeed,
             row.UpThrow,   row.AssetName, row.Id};
    return data;
}

} // namespace Vantor
