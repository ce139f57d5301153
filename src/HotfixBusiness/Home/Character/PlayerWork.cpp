// The character's lasting work: throwing wood, collecting bread and planks, and sawing.

#include "Engine/Animation/Skeleton.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/Character/BagItemManager.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Path/GuideLineController.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"

namespace Vantor {
namespace {

using ItemIds::kWood;

constexpr int kStoreWoodBehavior = 13101;
constexpr int kItemsPerFlight = 3; // whatever amount they stand for

// The seconds that emptying the bag into the store takes.
constexpr float kStoringLittle = 4;
constexpr float kStoringFullBag = 8;
constexpr Seconds kBuildingThrow = 0.1s;
constexpr Seconds kTakingPlank = 0.5s;
constexpr Seconds kSawingRound = 1s;

void ThrowWoodAt(Vec3 target)
{
    BagItemManager::Instance().LoadPostLoadBagItemObj(kItemsPerFlight, false, target, false);
}

} // namespace

// ---- Throwing

PlayerEntity::CostMap PlayerEntity::ReasonTypeSetInfo(BuildType buildType)
{
    const auto info = GetBuildInfoByType(buildType);
    if (info) {
        m_EnterBuildInfo = info;
    }
    return GetBuildUpLevelItem(info);
}

cfg::RowPtr<cfg::Home_Build> PlayerEntity::GetBuildInfoByType(BuildType type)
{
    return HomeManager::GetUnLockData(ToNumber(type), {});
}

PlayerEntity::CostMap PlayerEntity::GetBuildUpLevelItem(cfg::RowPtr<cfg::Home_Build> info)
{
    CostMap cost;
    if (info) {
        for (const cfg::ItemNeed& need : info->UpNeed) {
            cost[need.ItemId] = need.Num;
        }
    }
    return cost;
}

// Starts a routine at most once a second, and only after the last has ended, for the zone that takes wood then.
void PlayerEntity::IsThowItem()
{
    const int64_t now = GetModule<UserInfoModule>().ServerTime();
    if (std::exchange(m_LastThowTime, now) < now && !m_ThrowItemCoroutine.IsPending() && ChooseThrowZone()) {
        m_ThrowItemCoroutine =
            m_IsBuildStore ? StayBuildStore(m_TargetThowPos) : StayThowItemCoroutine(m_TargetThowPos);
    }
}

Routine PlayerEntity::StayBuildStore(Vec3 targetPos)
{
    const Ref<BuildEntity> store = m_ThowBuild;
    if (!store->BuildStoreItemNum()) {
        co_return;
    }
    // The task need not wait for the whole bag.
    if (GetModule<MainTaskModule>().GetBehaviorType(kStoreWoodBehavior)) {
        GetModule<HomeModule>().HomeWoodPutStorageReq(1, CarriedWood());
    }
    const auto fill = static_cast<float>(currentWoodCount / CarryingWoodLimit);
    const Seconds interval(Lerp(kStoringLittle, kStoringFullBag, fill) / std::max(currentWoodCount, 1.0));
    // Wood that the store has no room for stays in the bag.
    while (m_CurrentThrowNum < store->WoodStorageLimit && CarriedWood() > 0 && store->BuildStoreItemNum()) {
        m_ThrowSound.Play();
        if (isBagHaveObj()) {
            ThrowWoodAt(targetPos);
            co_await NextFrame();
            ++m_CurrentThrowNum;
            SpendWood(1);
            store->AddItem(kWood, 1);
            GameEntry::Event().Fire(LumberyardAddItemEventArgs::Create());
        }
        co_await Delay(interval);
    }
    m_ThrowSound.StopAll();
    SendThrownWood();
}

Routine PlayerEntity::StayThowItemCoroutine(Vec3 targetPos)
{
    HomeModule& module = GetModule<HomeModule>();
    const int buildId = m_EnterBuildInfo->Id;
    const int throwNum = m_EnterBuildInfo->UpThrow;
    const auto need = [&] { return module.getBuildNeedItemNum(buildId, kWood); };
    const auto isPaid = [&] { return module.getBuildThowItemNum(buildId, kWood) >= need(); };
    const int perThrow = ToInt(std::max(1.0, throwNum == 0 ? 0 : static_cast<double>(need()) / throwNum));

    bool hasThrown = false;
    while (!isPaid() && WoodAtHand() > 0) {
        hasThrown = true;
        m_ThrowSound.Play();
        ThrowWoodAt(targetPos);
        co_await NextFrame();
        const int wood = TakeWoodForBuilding(perThrow);
        m_UnreportedBuildId = module.AddItem(buildId, kWood, wood) ? 0 : buildId;
        if (m_ThowBuild) {
            m_ThowBuild->AddItem(kWood, wood);
        }
        co_await Delay(kBuildingThrow);
    }
    m_ThrowSound.StopAll();
    if (!isPaid()) {
        if (hasThrown) {
            module.HomeBuildUpLevelNum(buildId, kWood);
        } else if (m_NoWoodToldZone != m_ThrowZone &&
                   HomeScene::ToastNoWood(static_cast<bool>(HomeManager::Instance().LumberlardEntity))) {
            // Said once for each stay in the zone: the routine starts again every second while it is stood in. What
            // a form over the village kept unsaid is said once it has gone. The word sends him to the trees, and the
            // line shows him the way to the nearest. Once the lumberyard stands it names the log box, which pays here
            // once the bag is empty: its pad shows logs whatever it holds. Before, there is no box to speak of.
            m_NoWoodToldZone = m_ThrowZone;
            ShowWayToTrees();
        }
    }
    if (hasThrown) {
        m_NoWoodToldZone = nullptr;
    }
    m_UnreportedBuildId = 0;
}

void PlayerEntity::ShowWayToTrees()
{
    const Vec2 here = GetNode().Position();
    Ref<TreeEntity> nearest;
    float nearestDistance = INFINITY;
    for (const Ref<TreeEntity>& tree : HomeManager::Instance().treeEntityList) {
        if (!tree || !tree->Visible() || tree->isTreeCut()) {
            continue;
        }
        const float distance = glm::distance(Vec2(tree->GetNode().Position()), here);
        if (distance < nearestDistance) {
            nearest = tree;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        m_GuideLine->SetDestination(nearest->GetNode().Position());
        m_GuideLine->StopWalking();
    }
}

// What was thrown toward a level is told to the server also when the character leaves before the wood runs out, as
// the count of the module would not outlast the next login.
void PlayerEntity::StopThrowItemCoroutine()
{
    m_ThrowItemCoroutine.Cancel();
    ReportThrownToLevel();
}

// The server takes the bag that it hears of for the bag after every payment that it has heard of, so what was paid
// since the last report is told before a log that lands during the payment.
void PlayerEntity::ReportThrownToLevel()
{
    if (const int buildId = std::exchange(m_UnreportedBuildId, 0)) {
        GetModule<HomeModule>().HomeBuildUpLevelNum(buildId, kWood);
    }
}

// From the bag, or once that is empty from the lumberyard.
int PlayerEntity::TakeWoodForBuilding(int most)
{
    if (const int fromBag = std::min(most, CarriedWood()); fromBag > 0) {
        SpendWood(fromBag);
        return fromBag;
    }
    LumberlardEntity& lumberyard = *HomeManager::Instance().LumberlardEntity;
    const int fromStore = std::min(most, lumberyard.storedWoodCount);
    lumberyard.ReduceWoodNum(fromStore, false);
    return fromStore;
}

void PlayerEntity::SendThrownWood()
{
    if (m_CurrentThrowNum > 0) {
        GetModule<HomeModule>().HomeWoodPutStorageReq(std::exchange(m_CurrentThrowNum, 0), CarriedWood());
    }
}

int64_t PlayerEntity::WoodAtHand() const
{
    const Ref<LumberlardEntity> lumberyard = HomeManager::Instance().LumberlardEntity;
    return int64_t{CarriedWood()} + (lumberyard ? lumberyard->storedWoodCount : 0);
}

// ---- Collecting

// A loaf every second frame, of which one counts against the visit's seconds.
Routine PlayerEntity::ProduceBreadAsync()
{
    const Ref<MillEntity> mill = HomeManager::Instance().millEntity;
    if (!mill) {
        co_return;
    }
    const Vec3 from = mill->GetNode().Position() + kUp;
    const double seconds = std::clamp(std::trunc(mill->curStoreNum), 2.0, 5.0);
    for (double elapsed = 0; elapsed < seconds && mill->curStoreNum > 0;) {
        BagItemManager::Instance().LoadPostLoadBagItemObj(kItemsPerFlight, false, from, true);
        co_await NextFrame();
        mill->ReduceBreadNum(1);
        GetModule<HomeModule>().HomeBuildRewardReq(ToNumber(BuildType::Mill), 1);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

// As many as lay there on entering. They are reported on leaving.
Routine PlayerEntity::CollectWoodPlanks(Ref<TimberMillEntity> timberMillEntity)
{
    for (int left = ToInt(timberMillEntity->curStoreNum); left > 0; --left) {
        GetWoodPlankEntity(timberMillEntity->GetNode().Position());
        co_await Delay(kTakingPlank);
        timberMillEntity->UpdateStoreNum(ToInt(timberMillEntity->curStoreNum) - 1);
        ++m_PlanksTaken;
    }
}

Task<> PlayerEntity::GetWoodPlankEntity(Vec3 from)
{
    if (const Ref<BagItemEntity> plank = co_await BagItemManager::ShowItem("WoodPlank")) {
        const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity;
        plank->GetNode().SetPosition(from);
        plank->FlyArc(character ? character->GetNode().Position() : from);
    }
}

// ---- Sawing

void PlayerEntity::SawmillingCarpenter(Ref<CarpenterEntity> carpenter)
{
    if (!carpenter) {
        return;
    }
    m_IsSawmilling = true;
    GetNode().SetPosition(carpenter->LeftEnd());
    const Vec3 toBench = carpenter->GetNode().Position() - GetNode().Position();
    GetNode().SetEulerAngles({0, 0, glm::degrees(std::atan2(toBench.y, toBench.x))});
    PlayAtBench(SawClip::kBegin, carpenter);
    if (WoodAtHand() > 0) {
        m_SawingCoroutine = CarpenterAnimation(Seconds(m_Skeleton->Duration()), carpenter);
    }
}

Routine PlayerEntity::CarpenterAnimation(Seconds delay, Ref<CarpenterEntity> carpenter)
{
    co_await Delay(delay);
    PlayAtBench(SawClip::kSaw, carpenter);
    const int perSecond = ToInt(HomeScene::Attribute(cfg::EAttributeType::PlankProduceSecond));
    const double perPlank = std::trunc(HomeScene::Attribute(cfg::EAttributeType::NeedWoodEveryPlank));
    while (WoodAtHand() > 0 && WoodAtHand() >= perPlank) {
        const int planks = perPlank > 0 ? std::min(perSecond, ToInt(WoodAtHand() / perPlank)) : perSecond;
        const int wood = ToInt(planks * perPlank);
        if (const Ref<LumberlardEntity> lumberyard = HomeManager::Instance().LumberlardEntity) {
            lumberyard->ReduceWoodNum(wood, true);
        } else {
            PutBagWoodItemNum(wood);
        }
        GameEntry::Event().Fire(CampCarpenterWorkEventArgs::Create(planks, carpenter));
        co_await Delay(kSawingRound);
    }
    PlayAtBench(SawClip::kRest, carpenter);
    m_IsSawmilling = WoodAtHand() > 0;
}

void PlayerEntity::PlayAtBench(const std::string& clip, Ref<CarpenterEntity> carpenter)
{
    m_BenchClip = clip;
    m_Skeleton->SetAnimation(clip, clip == SawClip::kSaw);
    GameEntry::Event().Fire(CarpenterChangeStateEventArgs::Create(clip, carpenter));
}

} // namespace Vantor
