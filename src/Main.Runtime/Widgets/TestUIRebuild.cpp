/*
 * Walks the layout roots and then the graphics that wait for a rebuild, and logs them through
 * Report with the canvas concerned.
 */
#include "Main.Runtime/Widgets/TestUIRebuild.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Vantor {
namespace {

void Report(const Node& element)
{
    // An element without a Graphic is logged with an empty canvas name.
    const Ref<Canvas> canvas = element.Get<Graphic>() ? element.GetInParents<Canvas>() : nullptr;
    Log::Error("{0}引起{1}网格重建", element.Name(), canvas ? canvas->GetNode().Name() : std::string());
}

} // namespace

VANTOR_CLASS(TestUIRebuild);

void TestUIRebuild::OnLateFrame()
{
    for (const Ref<RectNode>& root : Layout::Pending()) {
        // Empty references in the list are passed over, as Report needs a node.
        if (root) {
            Report(*root);
        }
    }
    for (const Ref<Graphic>& graphic : Graphic::PendingRebuilds()) {
        Report(graphic->GetNode());
    }
}

} // namespace Vantor
