#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Vantor {

// What one node brings to the two walks of a canvas, drawing and ray casting.
struct CanvasParts {
    // The tags spare a cast for each behaviour of each node in every frame; only renderers need one, to tell a canvas.
    explicit CanvasParts(const Node& node)
    {
        for (const auto& behaviour : node.BehaviourList()) {
            Behaviour& found = *behaviour;
            const uint8_t tag = found.WalkTag();
            if (tag == Renderer::kWalkTag) {
                canvas = canvas ? canvas : dynamic_cast<Canvas*>(&found); // also one that is switched off
            } else if (!found.IsRunning()) {
                continue;
            } else if (tag == Graphic::kWalkTag) {
                Take(graphic, found);
            } else if (tag == CanvasGroup::kWalkTag) {
                Take(group, found);
            } else if (tag == Mask::kWalkTag) {
                Take(mask, found);
            } else if (tag == RectMask::kWalkTag) {
                Take(m_RectMask, found);
            }
        }
        clip = mask || m_RectMask ? dynamic_cast<const RectNode*>(&node) : nullptr;
    }

    Canvas* canvas = nullptr; // also one that is switched off
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    const RectNode* clip = nullptr; // the node itself, if it has a mask of either kind

private:
    // The first of a kind counts.
    template <typename T>
    static void Take(T*& slot, Behaviour& behaviour)
    {
        slot = slot ? slot : static_cast<T*>(&behaviour);
    }

    RectMask* m_RectMask = nullptr;
};

} // namespace Vantor
