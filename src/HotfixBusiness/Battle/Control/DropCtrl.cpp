/*
 * Counts the kills of a normal battle, rolls their coins, advances the level's progress and
 * reports the kills in batches. KillMonster feeds a batch, and SyncDropReward sends it when 5000
 * milliseconds have passed or the progress is full, then starts the next. A batch that cannot be
 * sent yet is kept and goes on growing.
 */
#include "HotfixBusiness/Battle/Control/DropCtrl.h"

#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Role/PlayerShipEntity.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr int kMaxSyncTime = 5000;
constexpr int kCertainDrop = 10000;
constexpr int kMostFlyingCoins = 2;
constexpr int kCommonSort = 1;
constexpr int kEliteSort = 2;

int Progress()
{
    return static_cast<int>(GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainProgress));
}

} // namespace

void DropCtrl::Update(float deltaTime)
{
    if (BattleMgr().BattleMode != EBattleMode::Normal) {
        return;
    }
    m_CurTime += ToInt(deltaTime * 1000);
    if (m_CurTime >= kMaxSyncTime) {
        // With no kills to report the clock is not reset, so after a quiet spell the next kill
        // that adds progress is sent at once.
        SyncDropReward();
    }
}

bool DropCtrl::GetProgressIsMax() const
{
    return BattleMgr().BattleMainIsMaxProgress();
}

void DropCtrl::KillMonster(int entityId, Vec3 deadPos, int sort)
{
    const IBattleMgr& battle = BattleMgr();
    if (battle.BattleMode != EBattleMode::Normal || !battle.IsFight()) {
        return;
    }
    // Fired for every kill in a fight, even one that earns nothing, such as a kill in the boss
    // fight.
    GameEntry::Event().Fire(BattleNormalKillMonsterEventArgs::Create());

    const bool counts = battle.BattleState == EBattleState::Fight && (sort == kCommonSort || sort == kEliteSort);
    if (counts && battle.GetModule<RoleCtrl>()->HasLivingShip()) {
        // The kill and its coins go into the batch before AddProgress, which may send the batch
        // and clear it.
        ++m_KillCount;
        AddReward(deadPos);
        const auto& constants = GameEntry::Tables().TbConst_Type();
        AddProgress(sort == kCommonSort ? constants.S1021 : constants.S1022);
    }
}

void DropCtrl::AddProgress(int amount)
{
    const cfg::Battle_Main& level = *BattleMgr().BattleMainCfg;
    const int before = Progress();
    // Capped at the level's number: with 98 of 100, an amount of 5 gives 100. Once full, further
    // kills change nothing here and are left to the timer in Update.
    const int after = std::min(level.MonsNumber, before + amount);
    if (after == before) {
        return;
    }
    // Stored before the sync, which reads the progress again for its request.
    GetModule<BattleModule>().SetBattleMainProgress(before, after);
    const bool isFull = after == level.MonsNumber;
    if (isFull || m_CurTime >= kMaxSyncTime) {
        SyncDropReward();
    }
    // The event comes after the sync, because SyncDropReward holds the batch back once the boss is
    // being fought.
    if (isFull && level.BossType > 0) {
        GameEntry::Event().Fire(BattleMainChallengeBossEventArgs::Create());
    }
}

void DropCtrl::AddReward(Vec3 pos)
{
    const int64_t drop = GetDropReward(BattleMgr().BattleMainCfg->MonsterDropId);
    const ItemModule& items = GetModule<ItemModule>();
    // Read ahead of the addition to m_AddCoin, and again after it, for the event's two counts.
    const int64_t before = items.GetItemCount(ItemIds::kCoin);
    m_AddCoin += drop;
    GameEntry::Event().Fire(
        ItemCountChangeEventArgs::Create(ItemIds::kCoin, before, items.GetItemCount(ItemIds::kCoin)));
    // This asks for the mode entered in Battle2, not that of this battle. It decides about the
    // flying icons alone, as the coins are already added.
    if (GameEntryBusiness::Battle2().EnterMode() == EBattleMode::Normal) {
        UIHelper::FlyBattleIcon(ItemIds::kCoin, GameEntry::Camera().MainCamera, pos,
                                Random::Range(1, kMostFlyingCoins + 1));
    }
}

int64_t DropCtrl::GetDropReward(int dropId)
{
    const auto row = GameEntry::Tables().TbMonster_Drop().GetOrDefault(dropId);
    if (!row) {
        return 0;
    }
    int64_t coins = 0;
    // Each entry is rolled on its own, so one kill may pay several or none. Items other than coins
    // are rolled too, but add nothing to the sum.
    for (const cfg::DropReward& reward : row->Drop) {
        if (reward.DropRate >= Random::Range(0, kCertainDrop + 1)) {
            const int amount = Random::Range(static_cast<int>(reward.NumMin), static_cast<int>(reward.NumMax));
            coins += reward.ItemId == ItemIds::kCoin ? amount : 0;
        }
    }
    return coins;
}

void DropCtrl::SyncDropReward()
{
    if (m_KillCount > 0 && !BattleMgr().IsFightBoss()) {
        // Sends the batch's kills along with the total progress. The batch is cleared after that,
        // or the count would be lost.
        GetModule<BattleModule>().BattleMainKillMonsterRequest(m_KillCount, Progress());
        StartBatch();
    }
}

void DropCtrl::StartBatch()
{
    m_CurTime = 0;
    m_KillCount = 0;
    m_AddCoin = 0;
}

} // namespace Vantor
