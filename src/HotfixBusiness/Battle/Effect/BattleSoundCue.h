#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// The sound with which a bullet, effect or warning appears on the screen. Template fields: id (of its row).
class BattleSoundCue final : public Behaviour {
public:
    void Load(const Fields& fields) override;
    // A volley sounds once: the same sound is not started again for a moment.
    void Play() const;

private:
    int m_SoundId = 0;
};

} // namespace Vantor
