#pragma once

#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

enum class PeasantSex { Man, WoMan };
enum class HomeWorkStatus { Lock = 1, Idle, Deploing, Working };

// A place of the home where a peasant or a hero can be put to work.
struct HomeWorkInfo {
    int HomeWorkId() const { return Cfg->Id; }
    bool IsTaken() const { return Status == HomeWorkStatus::Deploing || Status == HomeWorkStatus::Working; }

    cfg::RowPtr<cfg::Home_Work> Cfg;
    // Of the last assignment of a peasant, and of a hero.
    PeasantSex Sex = PeasantSex::Man;
    int HeroId = 0;
    HomeWorkStatus Status = HomeWorkStatus::Lock;
};

} // namespace Vantor
