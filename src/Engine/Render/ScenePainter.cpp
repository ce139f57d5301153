#include "Engine/Render/ScenePainter.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/YSortGroup.h"

namespace Vantor {

namespace {

// The kinds of behaviour that the walk looks for. Most nodes hold none of them.
constexpr uint32_t kSought =
    Node::WalkBit(Renderer::kWalkTag) | Node::WalkBit(Camera::kWalkTag) | Node::WalkBit(YSortGroup::kWalkTag);

// How far ahead of the renderer being weighed its successors are fetched, and how much of each.
constexpr size_t kReadAhead = 8;
constexpr int kReadAheadLines = 5;
constexpr int kCacheLine = 64;

// Whether any of the box may show: no corner lies inside the view where all of them lie beyond one of its sides.
bool IsInView(const Bounds& bounds, const Mat4& worldToClip)
{
    if (!(bounds.min.x <= bounds.max.x && bounds.min.y <= bounds.max.y && bounds.min.z <= bounds.max.z)) {
        return false;
    }
    // A box without depth along an axis, such as a flat sprite's, has each corner twice; one of them will do.
    const int same = (bounds.min.x == bounds.max.x ? 1 : 0) | (bounds.min.y == bounds.max.y ? 2 : 0) |
                     (bounds.min.z == bounds.max.z ? 4 : 0);
    // One bit for each side: -x, +x, -y, +y, near, far.
    unsigned beyondAll = 0b111111;
    for (int corner = 0; corner < 8; ++corner) {
        if (corner & same) {
            continue;
        }
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        // As glm's product sums it, with the point's w of 1 left out.
        const Vec4 clip =
            (worldToClip[0] * point.x + worldToClip[1] * point.y) + (worldToClip[2] * point.z + worldToClip[3]);
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            beyond |= (clip[axis] < -clip.w ? 1u : 0u) << (2 * axis);
            beyond |= (clip[axis] > clip.w ? 1u : 0u) << (2 * axis + 1);
        }
        beyondAll &= beyond;
    }
    return beyondAll == 0;
}

} // namespace

VANTOR_CLASS(YSortGroup);

DrawList& ScenePainter::PaintFrame()
{
    m_Cameras.clear();
    m_Renderers.clear();
    for (const auto& root : App().GetScene().Roots()) {
        Collect(*root, kDefaultLayer, {});
    }
    std::ranges::stable_sort(m_Cameras, {}, &Camera::Depth);

    m_List.Reset(Screen::Size());
    for (const Camera* camera : m_Cameras) {
        PaintView(*camera);
    }
    return m_List;
}

void ScenePainter::Collect(const Node& node, int parentLayer, Group group)
{
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    const int layer = node.Layer() == kDefaultLayer ? parentLayer : node.Layer();
    // A group takes in the renderers of its own node too, whichever comes first.
    const size_t first = m_Renderers.size();
    bool isGroup = false;
    if (node.HoldsWalkTag(kSought)) {
        for (const auto& behaviour : node.BehaviourList()) {
            const uint8_t tag = behaviour->WalkTag();
            if (tag == YSortGroup::kWalkTag) {
                isGroup = true;
            } else if (!behaviour->IsRunning()) {
                continue;
            } else if (tag == Renderer::kWalkTag) {
                m_Renderers.push_back({static_cast<Renderer*>(behaviour.get()), LayerMask(layer), group});
            } else if (tag == Camera::kWalkTag) {
                m_Cameras.push_back(static_cast<const Camera*>(behaviour.get()));
            }
        }
    }
    if (isGroup && !group.node) {
        group = {&node, first};
        for (Found& found : std::span(m_Renderers).subspan(first)) {
            found.group = group;
        }
    }
    // The children lie apart in memory: ask for them all before the first one is walked.
    for (const auto& child : node.ChildList()) {
        __builtin_prefetch(child.get());
        __builtin_prefetch(reinterpret_cast<const char*>(child.get()) + kCacheLine);
    }
    for (const auto& child : node.ChildList()) {
        Collect(*child, layer, group);
    }
}

void ScenePainter::PaintView(const Camera& camera)
{
    const Vec3 forward = camera.GetNode().Forward();
    // Groups stand on a map that the camera looks at, upright or from above: the one lower in the view is the nearer.
    const Vec3 up = camera.GetNode().Up();
    const Mat4 worldToClip = camera.WorldToClip();
    const uint32_t cullingMask = camera.CullingMask();
    m_Queue.clear();
    for (size_t i = 0; i < m_Renderers.size(); ++i) {
        // A renderer's bounds are a few cache lines that the walk has long left; ask for those of one further on
        // while this one is weighed.
        if (i + kReadAhead < m_Renderers.size()) {
            const auto* ahead = reinterpret_cast<const char*>(m_Renderers[i + kReadAhead].renderer);
            for (int line = 0; line < kReadAheadLines; ++line) {
                __builtin_prefetch(ahead + line * kCacheLine);
            }
        }
        const auto [renderer, layerMask, group] = m_Renderers[i];
        if (layerMask & cullingMask) {
            if (const std::optional<Bounds> bounds = renderer->DrawnBounds();
                bounds && !IsInView(*bounds, worldToClip)) {
                continue;
            }
            const float distance =
                group.node ? glm::dot(group.node->Position(), up) : glm::dot(renderer->GetNode().Position(), forward);
            // NaN has no place in an order, and sorting by it is undefined.
            const float nearness = std::isnan(distance) ? 0 : -distance;
            const SortingLayer layer = renderer->GetSortingLayer();
            const int order = renderer->SortingOrder();
            m_Queue.push_back(group.node ? DrawOrder{layer, 0, nearness, group.firstIndex, order, i}
                                         : DrawOrder{layer, order, nearness, i, 0, i});
        }
    }
    if (!std::is_sorted(m_Queue.begin(), m_Queue.end())) {
        std::sort(m_Queue.begin(), m_Queue.end());
    }

    if (camera.ClearColor()) {
        m_List.Clear(*camera.ClearColor());
    }
    m_List.SetView(worldToClip, camera.GetNode().Rotation());
    for (const DrawOrder& entry : m_Queue) {
        if (!Guarded([&] { m_Renderers[entry.index].renderer->Draw(m_List); })) {
            m_List.EndClipsAndMasks();
        }
    }
}

} // namespace Vantor
