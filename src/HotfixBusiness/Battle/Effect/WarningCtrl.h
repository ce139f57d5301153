#pragma once

#include "HotfixBusiness/Battle/Effect/EntitySetCtrl.h"

namespace Vantor {

// Shows where a skill is about to strike.
class WarningCtrl final : public EntitySetCtrl {
public:
    using EntitySetCtrl::EntitySetCtrl;

    // The area fills over `warningTime` and then stays for `delay`, both in milliseconds. `scale` is a circle's
    // diameter, or a rectangle's width and length. An id without a row shows nothing.
    void CreateWarning(int warningId, int warningTime, Vec3 pos, Vec3 dir, const std::vector<float>& scale, int delay);
    void HideWarning(int entityId) { Hide(entityId); }
    void ClearAllWarning() { HideAll(); }
};

} // namespace Vantor
