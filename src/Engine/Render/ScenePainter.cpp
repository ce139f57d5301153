#include "Engine/Render/ScenePainter.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/YSortGroup.h"

namespace Vantor {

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
    const auto isGroup = [](const std::unique_ptr<Behaviour>& behaviour) {
        const Behaviour& any = *behaviour;
        return typeid(any) == typeid(YSortGroup);
    };
    if (!group.node && std::ranges::any_of(node.BehaviourList(), isGroup)) {
        group = {&node, m_Renderers.size()};
    }
    for (const auto& behaviour : node.BehaviourList()) {
        if (!behaviour->IsRunning()) {
            continue;
        }
        if (auto* renderer = dynamic_cast<Renderer*>(behaviour.get())) {
            m_Renderers.push_back({renderer, LayerMask(layer), group});
        } else if (const auto* camera = dynamic_cast<const Camera*>(behaviour.get())) {
            m_Cameras.push_back(camera);
        }
    }
    for (const auto& child : node.ChildList()) {
        Collect(*child, layer, group);
    }
}

void ScenePainter::PaintView(const Camera& camera)
{
    const Vec3 forward = camera.GetNode().Forward();
    m_Queue.clear();
    for (size_t i = 0; i < m_Renderers.size(); ++i) {
        const auto [renderer, layerMask, group] = m_Renderers[i];
        if (layerMask & camera.CullingMask()) {
            const float distance =
                group.node ? group.node->Position().y : glm::dot(renderer->GetNode().Position(), forward);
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
    m_List.SetView(camera.WorldToClip(), camera.GetNode().Rotation());
    for (const DrawOrder& entry : m_Queue) {
        if (!Guarded([&] { m_Renderers[entry.index].renderer->Draw(m_List); })) {
            m_List.EndClipsAndMasks();
        }
    }
}

} // namespace Vantor
