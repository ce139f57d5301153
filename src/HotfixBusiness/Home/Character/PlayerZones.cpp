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
        // A zone may be one of several of its building, on a node below it.
        EnterThrowZone({&zone, spot->type, zone.GetNode().Position() + spot->target,
                        zone.GetNode().GetInParents<FurnaceEntity>(),
                        spot->type == BuildType::Refuge ? zone.GetNode().GetInParents<BuildEntity>() : nullptr});
    } else if (tag == "Building" || tag == "Cloud") {
        IsShowPlayer(false);
    } else if (tag == "Tree") {
        EnterTree(zone.Get<TreeEntity>());
    } else if (tag == "Farmland") {
        EnterFarmland(zone.Get<FarmlandEntity>());
    } else if (tag == "Architecture") {
        if (const Ref<LumberlardEntity> lumberyard = zone.Get<LumberlardEntity>()) {
            EnterThrowZone({&zone, std::nullopt, lumberyard->GetNode().Position(), lumberyard});
        }
    } else if (tag == "Mill" && zone.Get<MillEntity>()) {
        m_AtCounter = true;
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
        LeaveThrowZone(zone);
    } else if (tag == "Building" || tag == "Cloud") {
        IsShowPlayer(true);
    } else if (tag == "Tree") {
        LeaveTree(zone.Get<TreeEntity>());
    } else if (tag == "Farmland") {
        LeaveFarmland();
    } else if (tag == "Mill") {
        m_AtCounter = false;
        m_BreadCoroutine.Cancel();
    } else if (tag == "Carpenter") {
        LeaveBench(zone.Get<CarpenterEntity>());
    } else if (tag == "TimberMill" && zone.Get<TimberMillEntity>()) {
        LeaveTimberMill(*zone.Get<TimberMillEntity>());
    } else if (tag == "Ball" && zone.Get<SteamBallEnter>()) {
        zone.Get<SteamBallEnter>()->SetRecover();
    }
}

bool PlayerEntity::IsAtWorkOf(BuildType type) const
{
    switch (type) {
    case BuildType::Camp: return std::ranges::any_of(m_ThrowZones, [](const ThrowZone& stood) { return !stood.type; });
    case BuildType::Mill: return m_AtCounter;
    case BuildType::Farmland: return m_IsProductionBread;
    default: return false;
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

// The zones that take wood may meet, and a level may open or be paid while its spot is stood in: so the zones stood in
// are kept, and the throw gate asks each time which of them takes wood.
void PlayerEntity::EnterThrowZone(ThrowZone zone)
{
    m_ThrowZones.push_back(std::move(zone));
    m_IsStayThowItem = true;
}

void PlayerEntity::LeaveThrowZone(const Collider2D& zone)
{
    const auto left = std::ranges::find_if(m_ThrowZones, [&](const ThrowZone& stood) { return stood.zone == &zone; });
    const std::optional<ThrowZone> leftZone =
        left == m_ThrowZones.end() ? std::nullopt : std::optional<ThrowZone>(*left);
    std::erase_if(m_ThrowZones, [&](const ThrowZone& stood) { return stood.zone == &zone || !stood.zone; });
    m_IsStayThowItem = !m_ThrowZones.empty();
    if (m_NoWoodToldZone == &zone) {
        m_NoWoodToldZone = nullptr;
    }
    // A spot may have two zones, as a cottage's frame and the band below its foot: stepping from one into the other
    // goes on paying the same spot.
    if (m_ThrowZone == &zone && leftZone) {
        const auto same = std::ranges::find_if(m_ThrowZones, [&](const ThrowZone& stood) {
            return stood.type == leftZone->type && stood.target == leftZone->target;
        });
        if (same != m_ThrowZones.end()) {
            m_ThrowZone = same->zone;
            return;
        }
    }
    if (m_ThrowZone == &zone || !m_IsStayThowItem) {
        m_ThrowZone = nullptr;
        m_IsBuildStore = false;
        m_ThowBuild = nullptr;
        SendThrownWood();
        StopThrowItemCoroutine();
    }
}

// The cottages are one kind of building on several plots, of which one at a time has a level open: a built cottage's
// zones, which stay under it, must not pay for the next cottage on another plot, nor ask for wood where no frame is
// lit.
bool PlayerEntity::IsOpenPlot(const ThrowZone& zone)
{
    return !zone.plot || zone.plot == HomeManager::Instance().GetRefugeEntity();
}

bool PlayerEntity::ChooseThrowZone()
{
    for (auto stood = m_ThrowZones.rbegin(); stood != m_ThrowZones.rend(); ++stood) {
        if (!stood->type || (IsOpenPlot(*stood) && !ReasonTypeSetInfo(*stood->type).empty())) {
            m_ThrowZone = stood->zone;
            m_IsBuildStore = !stood->type;
            m_ThowBuild = stood->receiver;
            m_TargetThowPos = stood->target;
            return true;
        }
    }
    return false;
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
