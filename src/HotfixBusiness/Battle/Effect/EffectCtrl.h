#pragma once

#include "HotfixBusiness/Battle/Effect/EntitySetCtrl.h"
#include "HotfixCommon/Config/Tables.h"

#include <optional>

namespace Vantor {

// Shows the flashes, bursts and glows of a battle.
class EffectCtrl final : public EntitySetCtrl {
public:
    using EntitySetCtrl::EntitySetCtrl;

    // Gives the effect's entity id; 0, with nothing shown, without a row or while the battle is not on the screen.
    int CreateEffect(cfg::RowPtr<cfg::Effect_Type> effectCfg, std::optional<Vec3> pos, int targetId = 0,
                     float scale = 1);
    void HideEffect(int entityId) { Hide(entityId); }
    void HideAllEffect() { HideAll(); }
};

// Shakes the camera for a heavy blow, if the battle is on the screen.
void ShakeForBlow(const IBattleMgr& battle);

} // namespace Vantor
