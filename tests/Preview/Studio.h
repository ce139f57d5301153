#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/UI/RectNode.h"
#include "Engine/Window/Offscreen.h"

#include <string>
#include <vector>

namespace Vantor {

class Camera;
class Label;

// An empty scene with a canvas and a world camera, which takes one picture after another and joins them to a sheet.
class Studio {
public:
    Studio(Color background, const std::string& language);

    // Clears the scene for a picture of that many pixels.
    void Begin(int width, int height);
    RectNode& Canvas() const { return *m_Canvas; }
    Node& World() const { return *m_World; }

    void Advance(Seconds time);
    // Looks down by `pitch` degrees at what the world shows now, and moves in until that fills this share of the
    // picture. Gives the height in view, in world units.
    float FrameWorld(float pitch, float share);
    // Adds a picture to the sheet.
    void Shoot(const std::string& caption);

    // The pictures in rows.
    Bitmap Sheet() const;

private:
    ManualClock m_Clock;
    Application m_App{m_Clock, 1};
    Offscreen m_Offscreen;
    Ref<Camera> m_Camera;
    Ref<Node> m_World;
    Ref<RectNode> m_Canvas;
    std::vector<Bitmap> m_Pictures;
};

} // namespace Vantor
