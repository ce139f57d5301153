#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Render/Screen.h"
#include "Engine/Window/Surface.h"
#include "Engine/Window/WindowEvents.h"

namespace Vantor {

// The game's resizable window. While it exists, each frame of the application is drawn on it.
class Window final : public Object {
public:
    // Without a display or OpenGL ES 3 it throws an error of one line.
    explicit Window(const std::string& title, glm::ivec2 size = {Screen::kDefaultWidth, Screen::kDefaultHeight});

    // Runs frames, no faster than the application's target rate, until it is asked to quit or the window is closed.
    void Run();
    // Passes on what the player did, runs one frame and shows it.
    void RunFrame();

    // For measuring: how the last frame was drawn, drawing it again as it lies on the device, and waiting for the
    // device.
    void SetVerticalSync(bool waits) { m_Surface.SetVerticalSync(waits); }
    size_t DrawCalls() const { return m_Painter.LastFrame().Batches().size(); }
    void Repaint();
    void Finish() { m_Device.Finish(); }

private:
    void Draw();

    Surface m_Surface;
    class Device m_Device;
    ScenePainter m_Painter;
    WindowEvents m_Events{m_Surface};
};

} // namespace Vantor
