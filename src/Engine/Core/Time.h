#pragma once

#include <cstdint>

// The running application's clocks. Unless a name says otherwise, times are seconds.
namespace Vantor::Time {

// The game time that one fixed step covers.
constexpr float kFixedDelta = 0.02f;

// Game time follows the time scale and stands still within a frame. A stalled frame counts for at most 1/3 s of it.
double Now();
float Delta();

// Unscaled time stands still within a frame too, but follows the real time.
double UnscaledNow();
float UnscaledDelta();

float Scale();
void SetScale(float scale);

// The number of frames begun.
int64_t FrameCount();

// These read the clock anew at every call.
double RealSinceStart();
int64_t UtcMilliseconds();
// 100 ns units since the year 1. Every call gives a higher value than the last.
int64_t UtcTicks();

} // namespace Vantor::Time
