#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"

#include <deque>

struct ImGuiContext;

namespace Vantor {

// Runs Dear ImGui for DebugGui: feeds it input and adds its triangles to a frame. A service of the application.
class DebugOverlay final : public Object {
public:
    // How the innermost container places its controls.
    struct Flow {
        bool isRow = false;
        int count = 0;
    };

    ~DebugOverlay() override;

    // True if the overlay takes the event away from the game.
    bool Consume(const InputEvent& event);
    void Draw(DrawList& list);

    // Throws outside `drawing`.
    Flow& CurrentFlow();

    Signal<> drawing;

private:
    void Start();
    void Feed();
    void AddTriangles(DrawList& list) const;

    ImGuiContext* m_Context = nullptr;
    std::shared_ptr<Texture> m_Font;
    std::deque<InputEvent> m_Events;
    std::vector<Rect> m_Panels; // pixels, as last drawn
    std::optional<Flow> m_Flow;
};

} // namespace Vantor
