/*
 * Maps a share of the time to a share of the progress with the curves of tweeny, each run from 0
 * to 1.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Core/Math.h"

#include <tweeny/easing.h>

namespace Vantor {

float Eased(Ease ease, float time)
{
    using Curves = tweeny::easing;
    time = Clamp01(time);
    // The ends bypass the curves, whose rounding could miss 0 or 1 by a little. This is also how
    // Step gets to 1.
    if (time == 0 || time == 1) {
        return time;
    }
    const auto along = [time](auto curve) { return curve.run(time, 0.0f, 1.0f); };
    switch (ease) {
    case Ease::InQuad: return along(Curves::quadraticIn);
    case Ease::OutQuad: return along(Curves::quadraticOut);
    case Ease::InSine: return along(Curves::sinusoidalIn);
    case Ease::InOutSine: return along(Curves::sinusoidalInOut);
    case Ease::InBack: return along(Curves::backIn);
    case Ease::OutBack: return along(Curves::backOut);
    case Ease::OutBounce: return along(Curves::bounceOut);
    case Ease::OutElastic: return along(Curves::elasticOut);
    case Ease::Step: return 0;
    case Ease::Linear: break;
    }
    return time;
}

} // namespace Vantor
