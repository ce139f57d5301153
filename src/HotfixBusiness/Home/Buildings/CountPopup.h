#pragma once

#include "Engine/Tween/Tween.h"

namespace Vantor {

// Shows the label of a gain with a punch.
inline void PopUpCount(Node& label)
{
    constexpr int kVibrato = 10;
    Tweens::Kill(label);
    label.SetActive(true);
    label.SetLocalScale(Vec3(1));
    Tweens::PunchScale(label, Vec3(0.5f), kVibrato, 0.5s);
}

} // namespace Vantor
