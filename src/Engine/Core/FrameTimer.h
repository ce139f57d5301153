#pragma once

#include "Engine/Core/Clock.h"

#include <cstdint>

namespace Vantor {

// Turns a clock into frame times. Read it through the functions of Time.h.
struct FrameTimer {
    explicit FrameTimer(const Clock& source) : clock(source), start(source.Monotonic()) {}

    void BeginFrame();
    // Takes one fixed step out of the game time that is due. False when less than one is left.
    bool TakeFixedStep();

    const Clock& clock;
    const Clock::Duration start;
    double now = 0;
    double unscaledNow = 0;
    double fixedBacklog = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int64_t lastTicks = 0;
};

} // namespace Vantor
