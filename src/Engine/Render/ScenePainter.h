#pragma once

#include "Engine/Render/Renderer.h"

#include <compare>

namespace Vantor {

class Camera;

// Turns what the scene's cameras see into a draw list. It keeps its memory from frame to frame.
class ScenePainter {
public:
    // The list stays valid until the next call. An error in one renderer is logged and loses only that renderer.
    DrawList& PaintFrame();
    const DrawList& LastFrame() const { return m_List; }

private:
    struct Found {
        Renderer* renderer;
        uint32_t layerMask;
    };

    struct DrawOrder {
        SortingLayer layer;
        int order;
        float nearness;
        size_t index; // in m_Renderers

        auto operator<=>(const DrawOrder&) const = default;
    };

    void Collect(const Node& node, int parentLayer);
    void PaintView(const Camera& camera);

    DrawList m_List;
    std::vector<const Camera*> m_Cameras;
    std::vector<Found> m_Renderers;
    std::vector<DrawOrder> m_Queue;
};

} // namespace Vantor
