/*
 * Finds the nodes under one screen point and lists them from front to back. RayCastUI walks the
 * tree below each root canvas with one RayCast, whose hits pile up over all the roots and are
 * sorted once at the end. The canvas that ranks a node and the masked state travel down the walk
 * as arguments, while the point, the current root's camera and the hits are shared as members.
 */
#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"

#include <tuple>

namespace Vantor {
namespace {

// Collects the nodes under one screen point in the order of the tree, each with the rank of its canvas.
class RayCast {
public:
    explicit RayCast(Vec2 point) : m_Point(point) {}

    void Search(Canvas& root)
    {
        if (auto* screen = dynamic_cast<ScreenCanvas*>(&root)) {
            screen->Fit();
        }
        // The camera is kept in the member because the hit tests and the ranks below use it until
        // the next root replaces it. A root without a running camera adds no hits.
        if ((m_Camera = root.GetCamera()) && m_Camera->IsRunning()) {
            Search(root.GetNode(), &root, false);
        }
    }

    std::vector<Ref<Node>> FrontFirst()
    {
        // Stable, so nodes of equal rank stay in tree order, and reading backwards puts the later
        // one in front. A, B, C with ranks 0, 1, 0 sort to A, C, B and come out as B, C, A.
        std::ranges::stable_sort(m_Hits, {}, &Hit::rank);
        std::vector<Ref<Node>> nodes;
        for (auto hit = m_Hits.rbegin(); hit != m_Hits.rend(); ++hit) {
            nodes.push_back(hit->node);
        }
        return nodes;
    }

private:
    struct Hit {
        Ref<Node> node;
        std::tuple<int, SortingLayer, int> rank;
    };

    // What a mask has cut away is searched all the same, as a canvas with its own sorting may lie in there.
    void Search(Node& node, const Canvas* canvas, bool isMasked)
    {
        const CanvasParts parts(node);
        // This drops the whole subtree, even a nested canvas with its own sorting.
        if ((parts.canvas && !parts.canvas->IsRunning()) || (parts.group && !parts.group->BlocksTouches())) {
            return;
        }
        if (parts.canvas && parts.canvas->OverridesSorting()) {
            canvas = parts.canvas;
            isMasked = false;
        }
        if (!isMasked && IsHit(node, parts.graphic)) {
            m_Hits.push_back({node, {m_Camera->Depth(), canvas->GetSortingLayer(), canvas->SortingOrder()}});
        }
        // Comes after the node's own test, so a clip cuts off its descendants but not the node
        // itself.
        isMasked = isMasked || (parts.clip && !Covers(*parts.clip));
        for (const auto& child : node.ChildList()) {
            if (child->IsActiveInHierarchy()) {
                Search(*child, canvas, isMasked);
            }
        }
    }

    bool IsHit(const Node& node, const Graphic* graphic) const
    {
        if (graphic && graphic->TakesTouches()) {
            return Covers(graphic->GetRect()) && graphic->AcceptsTouch(m_Point, m_Camera);
        }
        // A view with something to scroll is hit in the gaps between its graphics too, so a drag
        // can begin there.
        const auto* view = Layout::EnabledOn<ScrollView>(node);
        return view && view->Overflows() && Covers(view->Viewport());
    }

    bool Covers(const RectNode& rect) const { return rect.ContainsScreenPoint(m_Point, m_Camera); }

    Vec2 m_Point;
    Ref<Camera> m_Camera;
    std::vector<Hit> m_Hits;
};

} // namespace

std::vector<Ref<Node>> RayCastUI(Vec2 screenPoint)
{
    RayCast cast(screenPoint);
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        cast.Search(*root);
    }
    return cast.FrontFirst();
}

} // namespace Vantor
