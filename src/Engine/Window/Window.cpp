/*
 * Drives the application's frames and shows them. Run paces RunFrame, which pumps the events and
 * then runs the application's frame; its draw phase calls back Draw, which paints, uploads and
 * presents.
 */
#include "Engine/Window/Window.h"

#include "Engine/Core/Application.h"
#include "Engine/Window/DebugOverlay.h"

#include <thread>

namespace Vantor {

Window::Window(const std::string& title, glm::ivec2 size) : m_Surface(title, size)
{
    SetVerticalSync(true);
    // Gives Screen the window's real size before the first frame.
    m_Events.Pump();
    App().On(FramePhase::Draw).Add(this, &Window::Draw);
}

void Window::Run()
{
    using Steady = std::chrono::steady_clock;
    Steady::time_point due = Steady::now();
    while (!App().IsQuitRequested()) {
        // At 50 frames a second, a frame of 5 ms is followed by 15 ms of sleep, while one of 30 ms
        // is followed by none, and the next is timed from there.
        RunFrame();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / App().TargetFrameRate(), Steady::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::RunFrame()
{
    m_Events.Pump();
    App().RunFrame();
}

void Window::Draw()
{
    if (m_Events.IsPaused()) {
        return;
    }
    DrawList& list = m_Painter.PaintFrame();
    App().Service<DebugOverlay>().Draw(list);
    m_Surface.MakeCurrent();
    m_Device.Upload(list);
    Repaint();
}

void Window::Repaint()
{
    m_Device.Draw(m_Painter.LastFrame());
    m_Surface.Present();
}

} // namespace Vantor
