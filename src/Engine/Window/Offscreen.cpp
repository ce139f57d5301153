/*
 * Paints the current frame, draws the debug overlay on top and reads the result back as a bitmap,
 * with graphics that the first capture makes and later ones reuse.
 */
#include "Engine/Window/Offscreen.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/ScenePainter.h"
#include "Engine/Window/DebugOverlay.h"
#include "Engine/Window/Surface.h"

namespace Vantor {

// Members are built in this order and destroyed in reverse, so the surface's context is there
// before the device and outlives it.
struct Offscreen::Graphics {
    Surface surface;
    Device device{false};
    ScenePainter painter;
};

Offscreen::Offscreen() = default;
Offscreen::~Offscreen() = default;

Bitmap Offscreen::Capture()
{
    if (!m_Graphics) {
        m_Graphics = std::make_unique<Graphics>();
    }
    auto& [surface, device, painter] = *m_Graphics;
    DrawList& list = painter.PaintFrame();
    App().Service<DebugOverlay>().Draw(list);
    surface.MakeCurrent();
    device.Upload(list);
    return device.DrawToBitmap(list);
}

} // namespace Vantor
