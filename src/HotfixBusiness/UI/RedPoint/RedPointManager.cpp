/*
 * Passes requests for new badge counts on to the battle modules, which work them out. Init must
 * run once for the unlock event to be heard; from then on, unlocking the dungeon or the offline
 * reward refreshes just the badges of that function.
 */
#include "HotfixBusiness/UI/RedPoint/RedPointManager.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void RedPointManager::Init()
{
    // The flag is set in the same step as it is tested, so a repeated call can't subscribe the
    // handler twice.
    if (!std::exchange(m_IsInit, true)) {
        GameEntry::Event().Subscribe(this, &RedPointManager::OnUnlockFunctionEventArgs);
        RefreshOfflineRed();
    }
}

void RedPointManager::RefreshOfflineRed()
{
    GetModule<BattleModule>().SetOfflineRed();
    GetModule<BattleModule>().SetOfflineRedAd();
}

void RedPointManager::RefreshDungeonRed()
{
    GetModule<BattleDungeonModule>().SetDungeonRed();
}

void RedPointManager::OnUnlockFunctionEventArgs(const UnlockFunctionEventArgs& e)
{
    if (e.FuncId == static_cast<int>(EFunctionUnlockID::Dungeon)) {
        RefreshDungeonRed();
    } else if (e.FuncId == static_cast<int>(EFunctionUnlockID::OfflineReward)) {
        RefreshOfflineRed();
    }
}

} // namespace Vantor
