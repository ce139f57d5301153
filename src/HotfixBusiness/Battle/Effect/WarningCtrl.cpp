/*
 * Looks up a warning's row and shows a WarningEntity with the row's asset from "common/", handing
 * over the area's place, direction, size and times in one SceneWarningInfo.
 */
#include "HotfixBusiness/Battle/Effect/WarningCtrl.h"

#include "HotfixBusiness/Battle/Effect/WarningEntity.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void WarningCtrl::CreateWarning(int warningId, int warningTime, Vec3 pos, Vec3 dir, const std::vector<float>& scale,
                                int delay)
{
    if (const auto row = GameEntry::Tables().TbWarning_Type().GetOrDefault(warningId)) {
        Show(EntityLogicType::Of<WarningEntity>(), "common/" + row->Res, BattleMgr().EntityGroupBullet,
             SceneWarningInfo{this, pos, scale, warningId, warningTime, delay, dir});
    }
}

} // namespace Vantor
