#include "HotfixBusiness/UI/RedPoint/RedPointManager.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

// TODO(EFunctionUnlockID): use its members.
constexpr int kOfflineReward = 1003;
constexpr int kDungeon = 1005;

} // namespace

void RedPointManager::Init()
{
    if (!std::exchange(m_IsInit, true)) {
        GameEntry::Event().Subscribe(this, &RedPointManager::OnUnlockFunctionEventArgs);
        RefreshOfflineRed();
    }
}

void RedPointManager::RefreshOfflineRed()
{
    // TODO(BattleModule): call its SetOfflineRed() and then its SetOfflineRedAd().
}

void RedPointManager::RefreshDungeonRed()
{
    // TODO(BattleDungeonModule): call its SetDungeonRed().
}

void RedPointManager::OnUnlockFunctionEventArgs(const UnlockFunctionEventArgs& e)
{
    if (e.FuncId == kDungeon) {
        RefreshDungeonRed();
    } else if (e.FuncId == kOfflineReward) {
        RefreshOfflineRed();
    }
}

} // namespace Vantor
