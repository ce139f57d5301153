#pragma once

#include "HotfixBusiness/Battle/IBattleMgr.h"

namespace Vantor {

// The main line: level after level, for as long as the game runs.
class NormalBattleMgr final : public IBattleMgr {
public:
    NormalBattleMgr();

    void SetBattleCfgData() override;
    bool BattleMainIsMaxProgress() const override;

private:
    void StartFsm() override;
};

} // namespace Vantor
