// The peasants' three work cycles. The server is told nothing of what they make.

#include "Engine/Animation/Skeleton.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Buildings/CarpenterEntity.h"
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"
#include "HotfixBusiness/Home/Buildings/LumberlardEntity.h"
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Peasants/PeasantEntity.h"
#include "HotfixBusiness/Home/Trees/TreeEntity.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "Messages/game/HomeMessage.pb.h"

namespace Vantor {
namespace {

constexpr float kWalkingSpeed = 2;
constexpr float kAtTree = 0.1f;
constexpr float kAtLumberyard = 1;
constexpr double kFarmerWoodProduceAdd = 1;

const Vec3 kLogLanding{-1.5f, 0, 0}; // from the lumberyard
const Vec3 kLogArc{0, 5, 0};
constexpr float kLogFlightsPerSecond = 2;

constexpr Seconds kHoeingRound = 4s;
constexpr Seconds kSawingRound = 1s;

// The first of equally near ones.
template <typename T>
Ref<T> Nearest(const std::vector<Ref<T>>& entities, const Node& to)
{
    // Compares straight-line distances, not walking routes; an empty list gives null.
    const auto nearest = std::ranges::min_element(
        entities, {}, [&](const Ref<T>& entity) { return glm::distance(entity->GetNode().Position(), to.Position()); });
    return nearest == entities.end() ? nullptr : *nearest;
}

// Asked anew after every wait, as an upgrade replaces it.
Ref<LumberlardEntity> Lumberyard()
{
    return HomeManager::Instance().LumberlardEntity;
}

} // namespace

void PeasantEntity::GotoWork(const cfg::Home_Work& row)
{
    if (!IsIdel()) {
        // Must come before the token is taken below: it cancels the old steps and renews the
        // source. The wood he carries stays with him.
        StopWork();
    }
    workId = row.Id;
    // Turns the patrol off, so its handlers ignore the walks that the work orders from the same
    // agent. If the work finds no place to go, he stays standing and is still not idle.
    StandStill();
    switch (row.Type) {
    case HPWT_Wood: AppointMoveToTree(m_CancellationTokenSource.Token()); break;
    case HPWT_Bread: MoveToFarmLand(FindNearestFarmland()); break;
    case HPWT_Plank: MoveToCarpenter(); break;
    }
}

void PeasantEntity::StopWork()
{
    workId = 0;
    // Cancels the waiting steps. They do not tidy up after themselves, so the lines below undo
    // what a step may have left behind: an arrival handler, a log in flight, a tree being cut, a
    // bench in motion.
    m_CancellationTokenSource.Renew();
    m_NavAgent->Stop();
    // Left in place, it would start the hoeing when a later patrol walk arrives.
    m_NavAgent->arrived.Remove(this, &PeasantEntity::OnFarmLandReached);
    m_PeasantCanvas->SetActive(false);
    GameEntry::Entity().HideEntity(std::exchange(m_FlyingLogId, 0));
    if (const Ref<TreeEntity> tree = std::exchange(m_CurrentTree, nullptr)) {
        GameEntry::Event().Fire(StayTreeEventArgs::Create(tree, false));
    }
    if (const Ref<CarpenterEntity> bench = std::exchange(m_Bench, nullptr)) {
        PlayAtBench(SawClip::kRest, bench);
    }
    m_Skeleton->SetAnimation("idle", false);
}

// ---- Wood

// The cycle ends, with the peasant standing, where a tree or the lumberyard is missing.
Task<> PeasantEntity::AppointMoveToTree(CancellationToken work)
{
    ShowNum(ToInt(carryingWoodCount));
    m_PeasantCanvas->SetActive(true);
    while (const Ref<TreeEntity> tree = FindNearestTree()) {
        co_await MoveToTree(tree, work);
        // False means that the tree fell first: he keeps his load and goes on to the next tree
        // without a delivery. One who comes with a full load passes straight through and delivers.
        if (co_await StartCuttingTree(tree, work)) {
            if (!Lumberyard()) {
                co_return;
            }
            co_await MoveToLumberyard(work);
        }
        co_await NextFrame(work); // a round without a step or a log takes no time of its own
    }
    m_Skeleton->SetAnimation("idle", false);
}

// Through any obstacle.
Task<> PeasantEntity::WalkStraight(Vec3 target, float nearEnough, CancellationToken work)
{
    m_TargetPosition = target;
    m_Skeleton->SetAnimation("move", true);
    while (glm::distance(GetNode().Position(), target) > nearEnough) {
        // Sets the position itself, without the agent: 2 units a second, or 0.04 in a frame of
        // 0.02 seconds.
        GetNode().SetPosition(MoveTowards(GetNode().Position(), target, kWalkingSpeed * Time::Delta()));
        UpdateFacingDirection(target);
        co_await NextFrame(work);
    }
    m_Skeleton->SetAnimation("idle", false);
}

Task<> PeasantEntity::MoveToTree(Ref<TreeEntity> tree, CancellationToken work)
{
    return WalkStraight(tree->GetNode().Position(), kAtTree, work);
}

Task<bool> PeasantEntity::StartCuttingTree(Ref<TreeEntity> tree, CancellationToken work)
{
    // Remembered so that StopWork can tell the tree that he has left.
    m_CurrentTree = tree;
    m_Skeleton->SetAnimation("kanshu", true);
    GameEntry::Event().Fire(StayTreeEventArgs::Create(tree, true));
    while (carryingWoodCount < m_FarmerCarryingWoodLimit) {
        co_await Delay(Seconds(m_FarmerWoodProduceSecond), work);
        // At 3 seconds a round brings 3 wood, at 2.5 it brings 2. The limit is tested before a
        // round, so with a limit of 10 and rounds of 3 he stops at 12.
        carryingWoodCount += std::trunc(kFarmerWoodProduceAdd * m_FarmerWoodProduceSecond);
        ShowNum(ToInt(carryingWoodCount));
        // Tested after the wood is added, so the round in which the tree falls still counts.
        // Forgetting the tree keeps StopWork from reporting on one that is gone.
        if (!tree || tree->isTreeCut()) {
            m_CurrentTree = nullptr;
            co_return false;
        }
    }
    m_Skeleton->SetAnimation("idle", false);
    GameEntry::Event().Fire(StayTreeEventArgs::Create(tree, false));
    co_return true;
}

Task<> PeasantEntity::MoveToLumberyard(CancellationToken work)
{
    co_await WalkStraight(Lumberyard()->GetNode().Position(), kAtLumberyard, work);
    co_await FlyWoodToLumberyard(ToInt(carryingWoodCount), work);
}

Task<> PeasantEntity::FlyWoodToLumberyard(int woodAmount, CancellationToken work)
{
    const std::string asset = AssetUtility::Entity::GetBagItemEntityAsset("BagItem_02");
    for (int i = 0; i < woodAmount; ++i) {
        // Stored before the log is loaded, so that StopWork has the id even while the loading
        // runs.
        m_FlyingLogId = EntityComponentExtension::GenEntityId();
        const Ref<WoodEntity> log =
            co_await AwaitableExtensions::ShowEntityAsync<WoodEntity>(m_FlyingLogId, asset, HomeScene::kEntityGroup);
        // The loading takes no token, so a cancellation meanwhile has to be noticed here; the
        // other waits are given one.
        if (work.IsCancelled()) {
            co_return;
        }
        if (log) {
            log->Get<SpriteRenderer>()->SetSortingLayer(SortingLayer::SceneTop);
        }
        const Vec3 end = Lumberyard()->GetNode().Position() + kLogLanding;
        // The control point lies 5 above the middle, which lifts the curve by half of that, 2.5,
        // at its centre.
        const Vec3 control = (GetNode().Position() + end) / 2.0f + kLogArc;
        // At 2 flights a second a log is in the air for about half a second. One that could not be
        // shown skips the flight, but its wood is still stored below.
        for (float t = 0; t < 1 && log;) {
            t += kLogFlightsPerSecond * Time::Delta();
            log->GetNode().SetPosition(CalculateBezierPoint(t, GetNode().Position(), control, end));
            co_await NextFrame(work);
        }
        GameEntry::Entity().HideEntity(std::exchange(m_FlyingLogId, 0));
        Lumberyard()->StoreWood(1);
        // Log by log, so that a peasant who is released meanwhile does not deliver them again.
        ShowNum(ToInt(--carryingWoodCount));
    }
}

Vec3 PeasantEntity::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2)
{
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 takes a quarter, a half
    // and a quarter.
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Ref<TreeEntity> PeasantEntity::FindNearestTree() const
{
    return Nearest(HomeManager::Instance().treeEntityList, GetNode());
}

// ---- Farmland

void PeasantEntity::MoveToFarmLand(Ref<FarmlandEntity> farmland)
{
    if (farmland) {
        // The arrival event brings no farmland with it, so the handler takes it from here.
        m_CurrFarmland = farmland;
        m_Skeleton->SetAnimation("move2", true);
        SendTo(farmland->GetNode().Position());
        m_NavAgent->arrived.Add(this, &PeasantEntity::OnFarmLandReached);
    }
}

void PeasantEntity::OnFarmLandReached()
{
    // Serves a single arrival; otherwise each later one would start another round of hoeing beside
    // the first.
    m_NavAgent->arrived.Remove(this, &PeasantEntity::OnFarmLandReached);
    m_Skeleton->SetAnimation("idle", false);
    StartHoeing(m_CurrFarmland, m_CancellationTokenSource.Token());
}

Task<> PeasantEntity::StartHoeing(Ref<FarmlandEntity> farmland, CancellationToken work)
{
    // The state is looked at between rounds, so he may hoe up to 4 seconds beyond the change. Land
    // already in StateTwo is not hoed at all.
    while (farmland->farmlandState != FarmlandState::StateTwo) {
        m_Skeleton->SetAnimation("chudi", true);
        co_await Delay(kHoeingRound, work);
    }
}

Ref<FarmlandEntity> PeasantEntity::FindNearestFarmland() const
{
    return Nearest(HomeManager::Instance().farmlandList, GetNode());
}

// ---- Carpentry

void PeasantEntity::MoveToCarpenter()
{
    const HomeManager& home = HomeManager::Instance();
    const Ref<CarpenterEntity> bench = Nearest(home.carpenterList, GetNode());
    // Without a timber mill he does not set out, even if there is a bench.
    if (bench && home.timberMillEntity) {
        SendTo(bench->LeftEnd());
        m_Skeleton->SetAnimation("move", true);
        WaitForNavigationComplete(bench, m_CancellationTokenSource.Token());
    }
}

// One who finds no wood does not look again.
Task<> PeasantEntity::WaitForNavigationComplete(Ref<CarpenterEntity> carpenter, CancellationToken work)
{
    // Polls the agent instead of adding an arrival handler, so cancelling the token is enough to
    // end this step.
    co_await WaitUntil([this] { return m_NavAgent->RemainingDistance() <= m_NavAgent->StoppingDistance(); }, work);
    UpdateFacingDirection(carpenter->GetNode().Position());
    m_Skeleton->SetAnimation("idle", true);
    if (Lumberyard() && Lumberyard()->storedWoodCount > 0) {
        // Set before the first clip plays, so that StopWork can bring the bench to rest from here
        // on.
        m_Bench = carpenter;
        PlayAtBench(SawClip::kBegin, carpenter);
        // The duration is that of the opening clip and has to be read after the clip is set.
        co_await CarpenterAnimation(Seconds(m_Skeleton->Duration()), carpenter, work);
    }
}

Task<> PeasantEntity::CarpenterAnimation(Seconds delay, Ref<CarpenterEntity> carpenter, CancellationToken work)
{
    co_await Delay(delay, work);
    PlayAtBench(SawClip::kSaw, carpenter);
    const int planks = ToInt(HomeScene::Attribute(cfg::EAttributeType::FarmerPlankProduceAdd));
    const double woodPerPlank = HomeScene::Attribute(cfg::EAttributeType::NeedWoodEveryPlank);
    while (woodPerPlank <= Lumberyard()->storedWoodCount) {
        // Taken before the wait, so that a second sawyer does not count the same wood. With 10
        // stored and 4 a plank, two rounds run and 2 remain.
        Lumberyard()->storedWoodCount -= ToInt(woodPerPlank);
        GameEntry::Event().Fire(CampCarpenterWorkEventArgs::Create(planks, carpenter));
        co_await Delay(kSawingRound, work);
    }
    // Emptying m_Bench here keeps a later StopWork from putting the bench to rest once more.
    PlayAtBench(SawClip::kRest, std::exchange(m_Bench, nullptr));
}

void PeasantEntity::PlayAtBench(const std::string& clip, Ref<CarpenterEntity> carpenter)
{
    // The sawing clip loops, the others play once. The event passes on the same clip name, so that
    // the bench can follow the peasant.
    m_Skeleton->SetAnimation(clip, clip == SawClip::kSaw);
    GameEntry::Event().Fire(CarpenterChangeStateEventArgs::Create(clip, carpenter));
}

} // namespace Vantor
