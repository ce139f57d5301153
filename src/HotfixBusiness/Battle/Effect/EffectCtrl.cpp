/*
 * Turns a request for a battle effect into a DamageEffectEntity that is handed its row, place,
 * target and scale, and shakes the camera for heavy blows, both only while the battle's IsEnter is
 * set.
 */
#include "HotfixBusiness/Battle/Effect/EffectCtrl.h"

#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Effect/DamageEffectEntity.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"

namespace Vantor {

int EffectCtrl::CreateEffect(cfg::RowPtr<cfg::Effect_Type> effectCfg, std::optional<Vec3> pos, int targetId,
                             float scale)
{
    // The row is tested before AssetName is read from it below.
    if (!effectCfg || !BattleMgr().IsEnter) {
        return 0;
    }
    return Show(EntityLogicType::Of<DamageEffectEntity>(), effectCfg->AssetName, BattleMgr().EntityGroupEffect,
                EffectData{this, effectCfg, pos, targetId, scale});
}

void ShakeForBlow(const IBattleMgr& battle)
{
    constexpr float kIntensity = 20;
    constexpr float kSeconds = 0.5f;
    if (battle.IsEnter) {
        battle.GetModule<FocusCtrl>()->ShakeCam(kIntensity, kSeconds);
    }
}

} // namespace Vantor
