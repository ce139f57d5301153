#include "Main.Runtime/UI/FormCanvas.h"

#include "Engine/UI/RectNode.h"

namespace Vantor::FormCanvas {

Canvas& SetUp(Node& root)
{
    root.Get<RectNode>()->Stretch();
    Canvas& canvas = root.GetOrAdd<Canvas>();
    canvas.SetOverrideSorting(true);
    return canvas;
}

void SetDepth(Canvas& canvas, int originalDepth, int uiGroupDepth, int depthInUIGroup)
{
    const int delta = kBaseOrder + uiGroupDepth + kDepthFactor * depthInUIGroup + originalDepth - canvas.SortingOrder();
    for (const Ref<Canvas>& each : canvas.GetNode().GetAllInChildren<Canvas>(Search::IncludeInactive)) {
        each->SetSortingOrder(each->SortingOrder() + delta);
    }
}

} // namespace Vantor::FormCanvas
