/*
 * Grows crops and bakes bread while the character stands on the field. PlayAnimator is the way in:
 * entering starts the production and the growth, leaving stops the production and lets young crops
 * wither. Each production tick loads loaves into m_BreadQueue, and once a batch is full it flies
 * to the mill. Only then is wood paid and the mill's stock raised, so a loaf in the queue has cost
 * nothing yet.
 */
#include "HotfixBusiness/Home/Buildings/FarmlandEntity.h"

#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Character/BagItemManager.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"

namespace Vantor {
namespace {

// Also the highest number in the names of the young crops, as ChangeState hides them by it.
constexpr int kYoungCrops = 3;
constexpr int kRipeCrops = 6;
constexpr Seconds kGrowing = 8s;
constexpr Seconds kWithering = 60s;
constexpr Seconds kBakingTick = 1s;

void FlyToMill(BagItemEntity& loaf, Vec3 mill)
{
    constexpr float kHeight = 3;
    const Vec3 scatter{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
    loaf.SetActive(true);
    // The scatter moves only the start of the path: the loaves leave apart and meet at the mill.
    Tweens::Path(loaf.GetNode(), BagItemEntity::GetCenterPosArr(loaf.GetNode().Position() + scatter, mill, kHeight), 1s)
        .SetEase(Ease::Linear)
        .OnComplete(&loaf, [&loaf] {
            loaf.OnDesBagItem();
            // The mill is looked up at landing. Its stock has counted the whole batch since the
            // launch, so the first loaf to land already brings up every pile.
            HomeManager::Instance().millEntity->ShowItemNum();
        });
}

} // namespace

void FarmlandEntity::SetFarmLandState(FarmlandState state)
{
    farmlandState = state;
    switch (state) {
    // Clears the flags but hides no crops, which is left to SetNumState. StateTwo, in contrast,
    // leaves isChudi as it was.
    case FarmlandState::None: isCaiji = isChudi = false; break;
    case FarmlandState::StateOne:
        SetChildActiveByState(kYoungCrops);
        isChudi = true;
        break;
    case FarmlandState::StateTwo:
        SetChildActiveByState(kRipeCrops);
        isCaiji = true;
        // Fired last, so that a listener finds the state and isCaiji already set.
        GameEntry::Event().Fire(FarmLandStateChangedEventArgs::Create(this));
        break;
    }
}

void FarmlandEntity::SetChildActiveByState(int num)
{
    for (int i = 0; i < std::min(num, GetNode().ChildCount()); ++i) {
        GetNode().Child(i)->SetActive(true);
    }
}

void FarmlandEntity::SetNumState(int num, const std::string& prefix)
{
    for (int i = 1; i <= num; ++i) {
        if (const Ref<Node> crop = GetNode().Find(prefix + std::to_string(i))) {
            crop->SetActive(false);
        }
    }
    farmlandState = FarmlandState::None;
}

void FarmlandEntity::StartProduction()
{
    // Without this test each frame's event would start another repeat, and StopProduction would
    // reach only the last of them.
    if (!isProducing()) {
        m_Production = Repeat(kBakingTick, [this] { ProductionbBreadAsync(); });
    }
}

void FarmlandEntity::OnInit(const UserData& userData)
{
    FarmLandBounds = {GetNode().Position(), GetNode().Position()};
}

void FarmlandEntity::OnShow(const UserData& userData)
{
    GameEntry::Event().Subscribe(this, &FarmlandEntity::PlayAnimator);
}

void FarmlandEntity::OnHide(bool isShutdown, const UserData& userData)
{
    GameEntry::Event().UnsubscribeAll(this);
}

void FarmlandEntity::PlayAnimator(const FarmLandPlayAniamtorEventArgs& event)
{
    if (event.farmlandEntity != this) {
        return;
    }
    isEnterFarmLand = event.isPlay;
    if (event.isPlay) {
        StartProduction();
        // The event comes every frame, and leaving stops only the newest: so the crops grow after a short visit too.
        m_EnterRoutine = ChangeChildState();
    } else {
        m_EnterRoutine.Cancel();
        StopProduction();
        ChangeState();
    }
}

Routine FarmlandEntity::ChangeChildState()
{
    if (farmlandState == FarmlandState::None) {
        co_await Delay(kGrowing);
        SetFarmLandState(FarmlandState::StateOne);
    }
}

Routine FarmlandEntity::ChangeState()
{
    if (farmlandState == FarmlandState::StateOne) {
        co_await Delay(kWithering);
        SetNumState(kYoungCrops, "Farmland_GrowingUp_");
    }
}

Task<> FarmlandEntity::ProductionbBreadAsync()
{
    using enum cfg::EAttributeType;
    const Ref<PlayerEntity> baker = PlayerEntityManager::Instance().playerEntity;
    if (!baker) {
        co_return;
    }
    const double perTick = HomeScene::Attribute(BreadProduceSecond);
    const double woodPerLoaf = HomeScene::Attribute(NeedWoodEveryBread);
    // Wood for a single loaf is enough to go on, even where a batch costs more.
    if (ToInt(perTick) <= 0 || ToInt(baker->currentWoodCount) < woodPerLoaf) {
        HomeScene::ToastNoWood();
        co_return;
    }
    const Ref<MillEntity> mill = HomeManager::Instance().millEntity;
    if (!mill || mill->curStoreNum >= HomeScene::Attribute(BreadStorageLimit)) {
        co_return;
    }
    // A fraction adds a loaf: 2.5 gives three, for i = 0, 1 and 2. Loaves short of a batch stay
    // queued for later ticks.
    for (int i = 0; i < perTick; ++i) {
        const Ref<BagItemEntity> loaf = co_await BagItemManager::CreateBreadItem();
        if (!loaf) {
            co_return;
        }
        // Somebody who has left the home cannot pay.
        if (!baker) {
            loaf->OnDesBagItem();
            co_return;
        }
        loaf->GetNode().SetPosition(GetNode().Position());
        loaf->SetActive(false);
        m_BreadQueue.push_back(loaf);
        if (m_BreadQueue.size() >= MillEntity::kLoavesPerBatch) {
            MoveBreadBatchToMill(perTick, woodPerLoaf);
        }
    }
}

void FarmlandEntity::MoveBreadBatchToMill(double breadProduceSecond, double needWoodEveryBread)
{
    MillEntity& mill = *HomeManager::Instance().millEntity;
    for (int i = 0; i < MillEntity::kLoavesPerBatch; ++i) {
        FlyToMill(*m_BreadQueue.front(), mill.GetNode().Position());
        m_BreadQueue.pop_front();
    }
    PlayerEntity& baker = *PlayerEntityManager::Instance().playerEntity;
    // One price covers the batch, with both factors cut to whole numbers: 5.5 and 2.5 give 5 * 2 =
    // 10 wood. That can be more than is carried, so the new count stops at 0.
    const double price = std::trunc(breadProduceSecond) * std::trunc(needWoodEveryBread);
    baker.SetBagWoodItemNum(ToInt(std::max(0.0, baker.currentWoodCount - price)), false);
    // With a limit of 12 and 10 in stock, a batch of five gives 12 and not 15.
    mill.curStoreNum = std::min(mill.WoodStorageLimit, mill.curStoreNum + MillEntity::kLoavesPerBatch);
    mill.SendMillBearInfo();
}

} // namespace Vantor
