#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"

namespace Vantor {

// A place for a battle's own sounds. No battle has one: the procedures play the music, and effects their sounds.
class SoundCtrl final : public BattleCtrl {
public:
    using BattleCtrl::BattleCtrl;

    void PlayBg() {}
    void StopBg() {}
    void PlaySound() {}
};

} // namespace Vantor
