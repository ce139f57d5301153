// What the character starts and stops as it walks in and out of the tagged triggers of the village.

#include "Engine/Physics/Collider2D.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"
#include "HotfixBusiness/Home/Buildings/FurnaceEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/Map/SteamBallEnter.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"

namespace Vantor {
namespace {

// A zone in which wood pays for the next level of a kind of building.
struct UpgradeSpot {
    std::string_view tag;
    BuildType type;
    Vec3 target; // of the throws, from the zone's node
};

const UpgradeSpot* FindUpgradeSpot(std::string_view tag)
{
    static const std::array<UpgradeSpot, 5> kSpots{{
        {"ArchitectureCollider", BuildType::Camp, {0, 1.5f, 0}},
        {"MillCollider", BuildType::Mill, {0.5f, 1.8f, 0}},
        {"TimberMillCollider", BuildType::TimberMill, {0.5f, 1.8f, 0}},
        {"Furnace", BuildType::Furnace, {0, 3.5f, 0}},
        {"Refuge", BuildType::Refuge, {0, 0, 0}},
    }};
    const auto found = std::ranges::find(kSpots, tag, &UpgradeSpot::tag);
    return found == kSpots.end() ? nullptr : &*found;
}

void ReportPlankStock()
{
    if (const Ref<TimberMillEntity> timberMill = HomeManager::Instance().timberMillEntity) {
        GetModule<HomeModule>().HomeSyncReq(ToNumber(BuildType::TimberMill), ToInt(timberMill->curStoreNum), 0);
    }
}

} // namespace

void PlayerEntity::OnZoneEntered(Collider2D& zone)
{
    const std::string& tag = zone.GetNode().Tag();
    if (const UpgradeSpot* spot = FindUpgradeSpot(tag)) {
        EnterUpgradeSpot(spot->type, zone.GetNode().Position() + spot->target, zone.Get<FurnaceEntity>());
    } else if (tag == "Building" || tag == "Cloud") {
        IsShowPlayer(false);
    } else if (tag == "Tree") {
        EnterTree(zone.Get<TreeEntity>());
    } else if (tag == "Farmland") {
        EnterFarmland(zone.Get<FarmlandEntity>());
    } else if (tag == "Architecture") {
        EnterStore(zone.Get<LumberlardEntity>());
    } else if (tag == "Mill" && zone.Get<MillEntity>()) {
        m_BreadCoroutine = ProduceBreadAsync();
    } else if (tag == "Carpenter") {
        IsLockWood(false);
        SawmillingCarpenter(zone.Get<CarpenterEntity>());
    } else if (tag == "TimberMill" && zone.Get<TimberMillEntity>() && !m_WoodPlankCoroutine.IsPending()) {
        m_WoodPlankCoroutine = CollectWoodPlanks(zone.Get<TimberMillEntity>());
    } else if (tag == "Ball" && zone.Get<SteamBallEnter>()) {
        zone.Get<SteamBallEnter>()->SetBallColor();
    }
}

// Also when the zone goes from under the character, as that of an upgraded building does.
void PlayerEntity::OnZoneLeft(Collider2D& zone)
{
    const std::string& tag = zone.GetNode().Tag();
    m_StayAddTime = 0;
    if (FindUpgradeSpot(tag) || tag == "Architecture") {
        LeaveThrowZone();
    } else if (tag == "Building" || tag == "Cloud") {
        IsShowPlayer(true);
    } else if (tag == "Tree") {
        LeaveTree(zone.Get<TreeEntity>());
    } else if (tag == "Farmland") {
        LeaveFarmland();
    } else if (tag == "Mill") {
        m_BreadCoroutine.Cancel();
    } else if (tag == "Carpenter") {
        LeaveBench(zone.Get<CarpenterEntity>());
    } else if (tag == "TimberMill" && zone.Get<TimberMillEntity>()) {
        LeaveTimberMill(*zone.Get<TimberMillEntity>());
    } else if (tag == "Ball" && zone.Get<SteamBallEnter>()) {
        zone.Get<SteamBallEnter>()->SetRecover();
    }
}

void PlayerEntity::EnterTree(Ref<TreeEntity> tree)
{
    m_ChopSound.Play();
    SetTransparent(true);
    if (tree && std::ranges::count(m_CurrentTreeEntities, tree) == 0) {
        m_CurrentTreeEntities.push_back(tree);
        IsLockWood(true);
    }
}

void PlayerEntity::LeaveTree(Ref<TreeEntity> tree)
{
    m_ChopSound.StopAll();
    SetTransparent(false);
    if (std::erase(m_CurrentTreeEntities, tree) > 0) {
        GameEntry::Event().Fire(StayTreeEventArgs::Create(tree, false));
    }
}

void PlayerEntity::EnterFarmland(Ref<FarmlandEntity> farmland)
{
    // One at the origin has not been placed yet.
    if (farmland && !Approximately(farmland->GetNode().Position(), Vec3(0))) {
        IsLockWood(false);
        m_CurrentFarmlandEntity = farmland;
        m_IsProductionBread = true;
        GetNode().SetPosition(farmland->GetNode().Position());
    }
}

void PlayerEntity::LeaveFarmland()
{
    m_IsProductionBread = false;
    IsLockWood(true);
    GameEntry::Event().Fire(FarmLandPlayAniamtorEventArgs::Create(false, m_CurrentFarmlandEntity));
}

void PlayerEntity::EnterStore(Ref<BuildEntity> lumberyard)
{
    if (lumberyard) {
        m_ThowBuild = lumberyard;
        m_IsBuildStore = m_IsStayThowItem = true;
        m_TargetThowPos = lumberyard->GetNode().Position();
    }
}

void PlayerEntity::EnterUpgradeSpot(BuildType type, Vec3 target, Ref<BuildEntity> receiver)
{
    if (!ReasonTypeSetInfo(type).empty()) {
        m_ThowBuild = receiver;
        m_IsBuildStore = false;
        m_IsStayThowItem = true;
        m_TargetThowPos = target;
    }
}

void PlayerEntity::LeaveThrowZone()
{
    m_IsStayThowItem = m_IsBuildStore = false;
    m_ThowBuild = nullptr;
    SendThrownWood();
    StopThrowItemCoroutine();
}

void PlayerEntity::LeaveBench(Ref<CarpenterEntity> bench)
{
    if (bench) {
        m_IsSawmilling = false;
        m_SawingCoroutine.Cancel();
        GameEntry::Event().Fire(CarpenterChangeStateEventArgs::Create(SawClip::kEnd, bench));
        ReportPlankStock();
    }
    IsLockWood(true);
}

void PlayerEntity::LeaveTimberMill(const TimberMillEntity& timberMill)
{
    m_WoodPlankCoroutine.Cancel();
    // The stock may pass the capacity, but the server grants no more than that at a time.
    const int capacity = std::max(1, ToInt(timberMill.WoodStorageLimit));
    do {
        const int planks = std::min(m_PlanksTaken, capacity);
        GetModule<HomeModule>().HomeBuildRewardReq(ToNumber(BuildType::TimberMill), planks);
        m_PlanksTaken -= planks;
    } while (m_PlanksTaken > 0);
    ReportPlankStock();
}

} // namespace Vantor
