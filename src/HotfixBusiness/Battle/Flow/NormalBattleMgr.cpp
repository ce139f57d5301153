/*
 * Supplies what sets the main line apart from other battles: its place in the world, the rows of
 * the player's present level, and a state machine that starts in NEnter.
 */
#include "HotfixBusiness/Battle/Flow/NormalBattleMgr.h"

#include "HotfixBusiness/Battle/Flow/MainLineStates.h"
#include "HotfixBusiness/Battle/Flow/NLevelTransition.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

const Vec3 kOrigin{1000, 0, 1000};
constexpr int kMapGroupPriority = 1;

} // namespace

NormalBattleMgr::NormalBattleMgr() : IBattleMgr("Battle", kOrigin, kMapGroupPriority) {}

void NormalBattleMgr::SetBattleCfgData()
{
    const cfg::Tables& tables = GameEntry::Tables();
    // The level id is asked for at each call, so the rows stay those of the old level until this
    // runs again after a pass.
    BattleMainCfg = tables.TbBattle_Main().GetOrDefault(Vantor::GetModule<BattleModule>().GetMainBattleLevelId());
    MapTypeCfg = tables.TbMap_Type().GetOrDefault(BattleMainCfg->MapId);
}

bool NormalBattleMgr::BattleMainIsMaxProgress() const
{
    const auto& user = Vantor::GetModule<UserInfoModule>();
    // Full means equal: with a MonsNumber of 30, a progress of 29 is not yet full.
    return BattleMainCfg->MonsNumber == user.GetInfoDataNum(NumberInfoType::NIT_BattleMainProgress);
}

void NormalBattleMgr::StartFsm()
{
    BattleFsm =
        GameEntry::Fsm().CreateFsm<NEnter, NFight, NBossTransition, NBossFight, NFail, NPassLevel, NLevelTransition>(
            "NormalBattleMgr", *this);
    BattleFsm->Start<NEnter>();
}

} // namespace Vantor
