#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/Module/ClaimInFlight.h"

#include <cstdint>

namespace Vantor {

enum class EBattleSpeedState { Allow = 1, Speeding = 2, TimeLimit = 3 };

// The player's side of the main battle: its reports, the speed-up and the badges of the offline reward.
class BattleModule final : public BaseModule {
public:
    // Seconds after a claim at which the badge lights again.
    static constexpr int OFFLINE_RED_TIME = 3600;

    // The answers of GetHeroLineUpState.
    static constexpr int kSlotTaken = 1;
    static constexpr int kSlotEmpty = 2;
    static constexpr int kSlotLocked = 3;

    // The values of OfflineAdState.
    static constexpr int kAdAvailable = 0;
    static constexpr int kAdCoolingDown = 1;
    static constexpr int kAdNoneLeft = 2;

    void InitConfigData() override;
    void LoginFinish() override;

    void BattleMainBeginRequest();
    void BattleMainKillMonsterRequest(int monsterNum, int totalProgress);
    void BattleMainKillBossRequest(bool isWin);
    void BattleMainSpeedRequest();
    // Sends nothing while the last claim, of either kind, waits for its reply.
    void BattleMainRewardRequest(bool isAd);

    void SetAutoUseSkill(bool val);
    // Ahead of the server, whose next push overwrites it.
    void SetBattleMainProgress(int oldVal, int newVal);

    int MaxBattleMainLevelId() const;
    // The level being played. After the last it stays the last.
    int GetMainBattleLevelId() const;
    bool GetCanCreateNormalBattle() const;
    // On the server's clock, in seconds.
    int64_t GetBattleSpeedEndTime() const;
    EBattleSpeedState GetBattleSpeedState() const;
    int GetHeroLineUpState(int index) const;

    void SetOfflineRed();
    void SetOfflineRedAd();

    // What these requests change arrives as the player's numbers.
    void BattleMainKillMonsterRes() {}
    void BattleMainKillBossRes() {}
    void BattleMainSpeedRes() {}
    void BattleMainRewardRes();

    bool IsAutoUseSkill = true;
    bool OfflineRed = false;
    int OfflineAdState = kAdAvailable;

private:
    int m_OfflineRedTimer = -1;
    int m_OfflineRedAdTimer = -1;
    // The normal claim and the advert claim alike.
    ClaimInFlight m_OfflineClaim;
};

} // namespace Vantor
