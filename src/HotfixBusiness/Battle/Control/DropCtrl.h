#pragma once

#include "Engine/Core/Math.h"
#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

// Turns the main line's kills into progress and coins, and reports them to the server in batches.
class DropCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Update(float deltaTime) override;

    // `sort` is the monster's MonsterSort.
    void KillMonster(int entityId, Vec3 deadPos, int sort);
    // Forfeits what has not been reported.
    void PlayerDead() { StartBatch(); }
    bool GetProgressIsMax() const;

    // The coins dropped since the last report, which the player sees as already owned.
    int64_t AddCoin() const { return m_AddCoin; }
    void SetAddCoin(int64_t coins) { m_AddCoin = coins; }

    // Rolls the coins of a Monster_Drop row.
    static int64_t GetDropReward(int dropId);

private:
    void AddReward(Vec3 pos);
    void AddProgress(int amount);
    void SyncDropReward();
    void StartBatch();

    int64_t m_AddCoin = 0;
    int m_KillCount = 0;
    int64_t m_CurTime = 0; // milliseconds since the last report
};

} // namespace Vantor
