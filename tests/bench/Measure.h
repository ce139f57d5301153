#pragma once

// What the benchmarks measure with.

#include "Engine/Core/Application.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Window/Surface.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace Vantor::Bench {

// The processor time that the calling thread has used, in milliseconds.
inline double ThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The middle value, the upper of the two middle ones for an even count; 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// Stands for the window without showing one: each frame's draw list is made and handed to a device on a hidden
// surface, so that pictures are decoded and stored on the main thread as they are there.
class HiddenWindow final : public Object {
public:
    HiddenWindow()
    {
        App().On(FramePhase::Draw).Add(this, [this] {
            const DrawList& list = m_Painter.PaintFrame();
            m_Surface.MakeCurrent();
            m_Device.Upload(list);
        });
    }

private:
    Surface m_Surface;
    class Device m_Device;
    ScenePainter m_Painter;
};

} // namespace Vantor::Bench
