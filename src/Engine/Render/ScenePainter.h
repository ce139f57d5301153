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
    // The outermost YSortGroup around a renderer, if there is one.
    struct Group {
        const Node* node = nullptr;
        size_t firstIndex = 0;
    };

    struct Found {
        Renderer* renderer;
        uint32_t layerMask;
        Group group;
    };

    struct DrawOrder {
        SortingLayer layer;
        int order;
        float nearness;
        size_t groupIndex; // of the group's first renderer; without a group, its own
        int orderInGroup;
        size_t index; // in m_Renderers

        auto operator<=>(const DrawOrder&) const = default;
    };

    void Collect(const Node& node, int parentLayer, Group group);
    void PaintView(const Camera& camera);

    DrawList m_List;
    std::vector<const Camera*> m_Cameras;
    std::vector<Found> m_Renderers;
    std::vector<DrawOrder> m_Queue;
};

} // namespace Vantor
