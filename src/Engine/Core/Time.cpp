/*
 * Advances the frame clocks once per BeginFrame and answers the time queries from the timer that
 * the application holds. BeginFrame turns the monotonic clock into an unscaled step, caps and
 * scales that into game time, and adds the result to a backlog, which TakeFixedStep drains one
 * fixed step at a time. Most Time functions return stored values, so these change only with the
 * next BeginFrame or SetScale.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Application.h"

#include <algorithm>

namespace Vantor {

void FrameTimer::BeginFrame()
{
    constexpr double kLongestGameFrame = 1.0 / 3;
    constexpr double kShortestFirstFrame = 1e-6; // so that game time is above 0 once a frame has run

    const double real = std::chrono::duration<double>(clock.Monotonic() - start).count();
    // The first frame's minimum can put unscaledNow ahead of the clock; the 0 then keeps a later
    // step from going negative.
    const double elapsed = std::max(real - unscaledNow, frameCount == 0 ? kShortestFirstFrame : 0.0);
    // The cap comes before the scale: a stall of 2 s at scale 3 gives 1 s of game time.
    const double scaled = std::min(elapsed, kLongestGameFrame) * scale;
    ++frameCount;
    unscaledNow += elapsed;
    unscaledDelta = static_cast<float>(elapsed);
    now += scaled;
    delta = static_cast<float>(scaled);
    fixedBacklog += scaled;
}

bool FrameTimer::TakeFixedStep()
{
    // A backlog of 0.05 s yields two steps and leaves about 0.01 s for a later frame.
    if (fixedBacklog < Time::kFixedDelta) {
        return false;
    }
    fixedBacklog -= Time::kFixedDelta;
    return true;
}

namespace Time {

double Now()
{
    return App().Timer().now;
}

float Delta()
{
    return App().Timer().delta;
}

double UnscaledNow()
{
    return App().Timer().unscaledNow;
}

float UnscaledDelta()
{
    return App().Timer().unscaledDelta;
}

float Scale()
{
    return App().Timer().scale;
}

void SetScale(float scale)
{
    constexpr float kHighestScale = 100;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0 && scale <= kHighestScale)) {
        throw InvalidArgumentError("The time scale must lie between 0 and 100");
    }
    App().Timer().scale = scale;
}

int64_t FrameCount()
{
    return App().Timer().frameCount;
}

double RealSinceStart()
{
    const FrameTimer& timer = App().Timer();
    return std::chrono::duration<double>(timer.clock.Monotonic() - timer.start).count();
}

int64_t UtcMilliseconds()
{
    return std::chrono::floor<std::chrono::milliseconds>(App().Timer().clock.Utc()).count();
}

int64_t UtcTicks()
{
    constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
    constexpr std::chrono::nanoseconds kTick(100);
    FrameTimer& timer = App().Timer();
    // The + 1 keeps the values rising when two calls fall within one tick or the clock is set
    // back.
    return timer.lastTicks = std::max(timer.lastTicks + 1, kTicksAt1970 + timer.clock.Utc() / kTick);
}

} // namespace Time
} // namespace Vantor
