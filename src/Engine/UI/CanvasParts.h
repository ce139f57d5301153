#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Vantor {

// What one node brings to the two walks of a canvas, drawing and ray casting.
struct CanvasParts {
    explicit CanvasParts(const Node& node)
    {
        for (const auto& behaviour : node.BehaviourList()) {
            if (!behaviour->IsRunning()) {
                Take(canvas, *behaviour);
            } else if (!Take(graphic, *behaviour) && !Take(group, *behaviour) && !Take(mask, *behaviour) &&
                       !Take(m_RectMask, *behaviour)) {
                Take(canvas, *behaviour);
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
    template <typename T>
    static bool Take(T*& slot, Behaviour& behaviour)
    {
        return !slot && (slot = dynamic_cast<T*>(&behaviour));
    }

    RectMask* m_RectMask = nullptr;
};

} // namespace Vantor
