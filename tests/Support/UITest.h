#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/UI/RectNode.h"
#include "Support/EngineTest.h"

namespace Vantor {

// An application with a screen canvas on which one unit is one pixel, and fingers to touch it with.
class UITest : public EngineTest {
protected:
    UITest();

    // A rectangle by its bottom left corner in its parent's, and its size.
    static RectNode& Box(Node& parent, std::string name, Vec2 corner, Vec2 size);
    // The same with an image that takes touches.
    static RectNode& Panel(Node& parent, std::string name, Vec2 corner, Vec2 size);
    // Instantiates a built template on the canvas.
    RectNode& Build(std::string_view json);

    // Adds a behaviour with template fields, in which a node goes by its name.
    template <typename T>
    static T& Attach(Node& node, std::string_view fields = "{}")
    {
        return static_cast<T&>(Attach(node, std::make_unique<T>(), fields));
    }

    // Each of these takes one frame, but Tap two and Drag one for each step and two more.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void Tap(Vec2 point, int finger = 0);
    void Drag(Vec2 from, Vec2 to, int steps = 5);

    RectNode& m_Canvas;

private:
    static Behaviour& Attach(Node& node, std::unique_ptr<Behaviour> behaviour, std::string_view fields);

    int m_TemplateCount = 0;
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.06f;
}

} // namespace Vantor
