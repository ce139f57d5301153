/*
 * Sets the game speed from the speed-up's end time compared with the server's time. CheckSpeedUp
 * runs on Enter and on each change event, and a one-shot timer restores normal speed when the time
 * is up. The speed belongs to the whole game, so Leave has to reset it.
 */
#include "HotfixBusiness/Battle/Control/SpeedUpCtrl.h"

#include "Framework/Base/BaseComponent.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

constexpr float kFastSpeed = 2;

} // namespace

void SpeedUpCtrl::Enter()
{
    BattleCtrl::Enter();
    CheckSpeedUp();
    GameEntry::Event().Subscribe<BattleMainSpeedUpChangeEventArgs>(this, &SpeedUpCtrl::CheckSpeedUp);
}

void SpeedUpCtrl::Leave()
{
    BattleCtrl::Leave();
    GameEntry::Event().UnsubscribeAll(this);
    InActiveSpeed();
    ClearTimer();
}

void SpeedUpCtrl::CheckSpeedUp()
{
    // Drops the timer of the earlier end time, which would otherwise cut an extended speed-up
    // short.
    ClearTimer();
    const int64_t end = GetModule<BattleModule>().GetBattleSpeedEndTime();
    const int64_t now = GetModule<UserInfoModule>().ServerTime();
    if (now >= end) {
        InActiveSpeed();
        return;
    }
    ActiveSpeed();
    // In floating point, as the server may send any number.
    const Milliseconds left{ToInt(1000 * (static_cast<double>(end) - static_cast<double>(now)))};
    m_Timer = GameEntry::Timer().AddOnceTimer(this, left, InActiveSpeed);
}

void SpeedUpCtrl::ActiveSpeed()
{
    GameEntry::Base().SetGameSpeed(kFastSpeed);
}

void SpeedUpCtrl::InActiveSpeed()
{
    GameEntry::Base().SetGameSpeed(1);
}

void SpeedUpCtrl::ClearTimer()
{
    GameEntry::Timer().CancelTimerCheckExist(std::exchange(m_Timer, kNoTimer));
}

} // namespace Vantor
