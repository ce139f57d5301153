/*
 * Keeps a node's local position and size in step with its parent's rectangle. The setters store
 * anchors, pivot, offset or size delta and then call Refresh, which works out the placement and
 * passes a changed rectangle on to the child rectangles, the node's behaviours and the layout.
 * Public size queries flush pending layout first, whereas Refresh reads the stored sizes directly.
 * Conversions between screen and local points go through a camera, by default that of the nearest
 * canvas above.
 */
#include "Engine/UI/RectNode.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"

#include <utility>

namespace Vantor {
namespace {

Ref<Camera> CameraFor(const Node& node, Ref<Camera> given)
{
    if (given) {
        return given;
    }
    const Ref<Canvas> canvas = node.GetInParents<Canvas>(Search::IncludeInactive);
    return canvas ? canvas->GetCamera() : nullptr;
}

Bounds CornersIn(const RectNode& node, const Node& space)
{
    // Read before any corner is converted, as it flushes the layout, which may still move nodes.
    const Rect rect = node.LocalRect();
    const auto convert = [&](float x, float y) { return space.ToLocal(node.ToWorld({x, y, 0})); };
    // The box starts as a single corner and grows by the other three, since under rotation any of
    // the four may be the outermost.
    const Vec3 first = convert(rect.min.x, rect.min.y);
    Bounds bounds{first, first};
    bounds.Encapsulate(convert(rect.min.x, rect.max.y));
    bounds.Encapsulate(convert(rect.max.x, rect.max.y));
    bounds.Encapsulate(convert(rect.max.x, rect.min.y));
    return bounds;
}

} // namespace

VANTOR_CLASS(RectNode);

void RectNode::Load(const Fields& fields)
{
    Node::Load(fields);
    fields.Read("anchorMin", m_AnchorMin);
    fields.Read("anchorMax", m_AnchorMax);
    fields.Read("pivot", m_Pivot);
    fields.Read("size", m_SizeDelta);
    Vec3 position(0);
    fields.Read("position", position);
    m_AnchoredPosition = position;
    // Forced, because a new pivot shifts the rectangle even where the computed size equals the
    // stored one.
    Refresh(true);
}

void RectNode::SetAnchors(Vec2 min, Vec2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    Refresh();
}

void RectNode::SetPivot(Vec2 pivot)
{
    Refresh(std::exchange(m_Pivot, pivot) != pivot);
}

void RectNode::SetAnchoredPosition(Vec2 position)
{
    m_AnchoredPosition = position;
    Refresh();
}

void RectNode::SetSizeDelta(Vec2 delta)
{
    m_SizeDelta = delta;
    Refresh();
}

Vec2 RectNode::Size() const
{
    Layout::Flush();
    return m_Size;
}

Rect RectNode::LocalRect() const
{
    Layout::Flush();
    return StoredRect();
}

Rect RectNode::RectIn(const Node& space) const
{
    const Bounds bounds = CornersIn(*this, space);
    return {bounds.min, bounds.max};
}

void RectNode::SetSize(RectAxis axis, float size)
{
    // The reverse of the size formula in Refresh. With a parent 200 wide, anchors 0 and 1 and a
    // wanted size of 150, the delta is 150 - 200 * 1 = -50.
    m_SizeDelta[axis] = size - ParentRect().Size()[axis] * (m_AnchorMax - m_AnchorMin)[axis];
    Refresh();
}

void RectNode::SetSize(Vec2 size)
{
    SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin));
}

void RectNode::Stretch()
{
    m_AnchoredPosition = m_SizeDelta = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

void RectNode::PlaceFromStart(RectAxis axis, float inset, float size)
{
    const bool isFromTop = axis == kVertical;
    m_AnchorMin[axis] = m_AnchorMax[axis] = isFromTop ? 1 : 0;
    m_SizeDelta[axis] = size;
    // Turns the near edge's inset into the pivot's offset from the anchor. From the top, with
    // inset 10, size 40 and pivot 0.5, this is -10 - 40 + 20 = -30: the middle lies 30 below the
    // parent's top edge and the node's own top edge 10 below it.
    m_AnchoredPosition[axis] = (isFromTop ? -inset - size : inset) + size * m_Pivot[axis];
    Refresh();
}

// ---- The screen

Vec2 RectNode::ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera) const
{
    Layout::Flush();
    camera = CameraFor(*this, camera);
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
    const Vec3 origin = ToLocal(ray.origin);
    const Vec3 direction = ToLocal(ray.origin + ray.direction) - origin;
    // A node that is flat in Z, or seen edge on, has no point where the ray meets it.
    constexpr float kLeastSlope = 1e-6f;
    // Follows the ray to the plane z = 0 of the local space. An origin at z = -10 and a direction
    // with z = 2 give the origin plus 5 directions.
    return std::abs(direction.z) < kLeastSlope ? origin : origin - direction * (origin.z / direction.z);
}

Vec2 RectNode::LocalToScreen(Vec2 localPoint, Ref<Camera> camera) const
{
    Layout::Flush();
    camera = CameraFor(*this, camera);
    const Vec3 world = ToWorld({localPoint, 0});
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool RectNode::ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera) const
{
    const Vec3 scale = WorldScale();
    // Scale is tested first, as a node flattened to nothing on an axis has no usable way back from
    // world to local space.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint, camera));
}

Vec2 RectNode::ScreenCenter() const
{
    return LocalToScreen(LocalRect().Center());
}

// ---- Following the parent

void RectNode::OnLocalPositionSet()
{
    m_AnchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
}

void RectNode::OnParentChanged(bool keptWorldPlacement)
{
    if (keptWorldPlacement) {
        // The offset still belongs to the old parent. It is derived anew from the kept position
        // before Refresh, which would otherwise move the node.
        OnLocalPositionSet();
    }
    Refresh();
}

void RectNode::OnChildrenChanged()
{
    Notify(&UIBehaviour::OnChildrenChanged);
}

Rect RectNode::ParentRect() const
{
    const auto* parent = dynamic_cast<const RectNode*>(Parent().Get());
    // The stored rectangle is used because LocalRect would flush the layout, and this runs within
    // every Refresh, also one that the layout itself sets off.
    return parent ? parent->StoredRect() : Rect{};
}

Vec2 RectNode::AnchorPoint() const
{
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
    // of the parent's size.
    return parent.min + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

void RectNode::Refresh(bool hasPivotMoved)
{
    // The position is stored before the early return below, as a node can move without changing
    // its size. Z is not governed by anchors and stays.
    StoreLocalPosition({AnchorPoint() + m_AnchoredPosition, LocalPosition().z});

    const Vec2 size = ParentRect().Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // Children depend on this node's size and pivot alone, so the descent ends here if neither has
    // changed. The new size must be stored before the loop, as the children read it through
    // ParentRect.
    if (std::exchange(m_Size, size) == size && !hasPivotMoved) {
        return;
    }
    for (const auto& child : ChildList()) {
        if (auto* rect = dynamic_cast<RectNode*>(child.get())) {
            rect->Refresh();
        }
    }
    Notify(&UIBehaviour::OnRectChanged);
    Layout::Invalidate(*this);
}

void RectNode::Notify(void (UIBehaviour::*note)()) const
{
    for (const auto& behaviour : BehaviourList()) {
        if (auto* listener = dynamic_cast<UIBehaviour*>(behaviour.get())) {
            (listener->*note)();
        }
    }
}

RectNode& UIBehaviour::GetRect() const
{
    // Looked up once and then kept, so later calls cost no cast.
    if (!m_Rect && !(m_Rect = dynamic_cast<RectNode*>(&GetNode()))) {
        throw InvalidArgumentError(TypeName(typeid(*this)) + " needs a rectangle on \"" + GetNode().Path() + "\"");
    }
    return *m_Rect;
}

} // namespace Vantor
