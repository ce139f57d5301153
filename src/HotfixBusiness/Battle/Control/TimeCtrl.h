#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

// A battle's clock, and the countdown of its boss fight or dungeon run. Times are milliseconds of game time.
class TimeCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Update(float deltaTime) override;

    // Since the battle was created.
    int64_t ExistTime() const { return m_ExistTime; }
    int BattleMaxTine() const { return m_BattleMaxTine; }
    int BattleRemainingTime() const { return m_BattleRemainingTime; }

    void SetBossTime(int time) { m_BattleMaxTine = m_BattleRemainingTime = time; }

private:
    bool IsCountingDown() const;
    void AnnounceTimeOut() const;

    int64_t m_ExistTime = 0;
    int m_BattleMaxTine = 0;
    int m_BattleRemainingTime = 0;
};

} // namespace Vantor
