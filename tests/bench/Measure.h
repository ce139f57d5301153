#pragma once

// What the benchmarks measure with, and where they keep their files.

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Window/Surface.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string_view>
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

// Runs `measure` in a new folder below the system's temporary one, which is removed after. Gives the exit status: 0, or
// 1 once `measure` has thrown, which is logged.
inline int InScratchFolder(std::string_view bench, const std::function<void(const std::filesystem::path&)>& measure)
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vantor-bench-{}-{}", bench, getpid());
    std::filesystem::create_directories(folder);
    const bool isDone = Guarded([&] { measure(folder); });
    std::filesystem::remove_all(folder);
    return isDone ? 0 : 1;
}

} // namespace Vantor::Bench
