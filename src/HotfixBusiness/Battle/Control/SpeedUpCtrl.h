#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

// Runs the whole game at double speed while the main line is shown and the player has speed-up time left.
class SpeedUpCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void Enter() override;
    void Leave() override;

    void CheckSpeedUp();
    static void ActiveSpeed();
    static void InActiveSpeed();

private:
    static constexpr int kNoTimer = -1;

    void ClearTimer();

    int m_Timer = kNoTimer;
};

} // namespace Vantor
