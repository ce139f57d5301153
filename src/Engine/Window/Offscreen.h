#pragma once

#include "Engine/Render/Bitmap.h"

#include <memory>

namespace Vantor {

// Draws single frames into memory, without a display. An application with neither this nor a Window draws nothing.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    // What the cameras see now, at the screen's size. The first call starts the graphics device, or throws.
    Bitmap Capture();

private:
    struct Graphics;
    std::unique_ptr<Graphics> m_Graphics;
};

} // namespace Vantor
