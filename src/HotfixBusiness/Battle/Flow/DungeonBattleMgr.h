#pragma once

#include "HotfixBusiness/Battle/IBattleMgr.h"

namespace Vantor {

// One run of a dungeon's step, with all its retries.
class DungeonBattleMgr final : public IBattleMgr {
public:
    DungeonBattleMgr();

    void SetBattleCfgData() override;
    bool BattleMainIsMaxProgress() const override { return false; }

private:
    void StartFsm() override;
};

} // namespace Vantor
