#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixCommon/Constant/ProcedureEnum.h"

namespace Vantor {

// Remembers the scene that the player was last in, and moves the battle camera between its two offsets.
class MainModule final : public BaseModule {
public:
    void SetLastScene(ProcedureEnum val);
    // Home, for a player who has not played on this device.
    ProcedureEnum GetLastScene() const;

    // Changes nothing outside the main battle.
    void ChangeFollowOffset(bool isDefault, float changeTime);
};

} // namespace Vantor
