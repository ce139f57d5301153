/*
 * Adds each frame's milliseconds to the battle's age and, while a timed fight runs, takes them off
 * the countdown. Reaching zero fires the failure event of the battle's mode.
 */
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"

#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void TimeCtrl::Update(float deltaTime)
{
    const int elapsed = ToInt(deltaTime * 1000);
    m_ExistTime += elapsed;
    if (IsCountingDown()) {
        // With 10 left and 16 elapsed this stops at 0. IsCountingDown needs more than 0, so the
        // time-out is announced once until SetBossTime sets a new time.
        m_BattleRemainingTime = std::max(0, m_BattleRemainingTime - elapsed);
        if (m_BattleRemainingTime == 0) {
            AnnounceTimeOut();
        }
    }
}

bool TimeCtrl::IsCountingDown() const
{
    const IBattleMgr& battle = BattleMgr();
    const bool isTimed =
        battle.BattleMode == EBattleMode::Dungeon ? battle.IsFight() : battle.BattleState == EBattleState::BossFight;
    return isTimed && m_BattleRemainingTime > 0 && battle.GetModule<RoleCtrl>()->HasLivingShip();
}

void TimeCtrl::AnnounceTimeOut() const
{
    if (BattleMgr().BattleMode == EBattleMode::Dungeon) {
        GameEntry::Event().Fire(BattleDungeonEndEventArgs::Create(false, true, false));
    } else {
        GameEntry::Event().Fire(BattleMainFailEventArgs::Create(true, false));
    }
}

} // namespace Vantor
