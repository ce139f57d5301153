#pragma once

#include "Engine/Render/Renderer.h"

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

        // Field by field, written out since the sort calls little else. The nearness is never NaN.
        bool operator<(const DrawOrder& other) const
        {
            if (layer != other.layer) {
                return layer < other.layer;
            }
            if (order != other.order) {
                return order < other.order;
            }
            if (nearness != other.nearness) {
                return nearness < other.nearness;
            }
            if (groupIndex != other.groupIndex) {
                return groupIndex < other.groupIndex;
            }
            return orderInGroup != other.orderInGroup ? orderInGroup < other.orderInGroup : index < other.index;
        }
    };

    void Collect(const Node& node, int parentLayer, Group group);
    void PaintView(const Camera& camera);

    DrawList m_List;
    std::vector<const Camera*> m_Cameras;
    std::vector<Found> m_Renderers;
    std::vector<DrawOrder> m_Queue;
};

} // namespace Vantor
