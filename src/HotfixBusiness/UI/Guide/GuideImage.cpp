#include "HotfixBusiness/UI/Guide/GuideImage.h"

#include "Engine/UI/EventSystem.h"
#include "Framework/UI/UIFormLogic.h"

namespace Vantor {
namespace {

constexpr float kNoSize = 1e-10f;

} // namespace

VANTOR_CLASS(GuideImage);

void GuideImage::Reset()
{
    m_TargetBoundsMin = Vec3(0);
    m_TargetBoundsMax = Vec3(0);
    InvalidateMesh();
}

void GuideImage::CalculateBounds(Ref<RectNode> target)
{
    m_Target = target;
    if (!target) {
        return;
    }
    const Rect bounds = target->RectIn(GetNode());
    const Vec2 centre = (bounds.min + bounds.max) * 0.5f;
    const Vec2 extents = (bounds.max - bounds.min) * 0.5f;
    m_TargetBoundsMin = Vec3(centre - extents, 0);
    m_TargetBoundsMax = Vec3(centre + extents, 0);
    InvalidateMesh();
}

bool GuideImage::HasHole() const
{
    return glm::dot(m_TargetBoundsMin, m_TargetBoundsMin) >= kNoSize ||
           glm::dot(m_TargetBoundsMax, m_TargetBoundsMax) >= kNoSize;
}

bool GuideImage::AcceptsTouch(Vec2 screenPoint, Ref<Camera> camera) const
{
    if (!m_CanContinue || !m_Target) {
        return true;
    }
    if (!m_Target->ContainsScreenPoint(screenPoint, camera)) {
        return true;
    }
    // Another control of the target's form that lies over the target would lead away from the guide, into a form that
    // the mask then keeps shut. A form over the target is let by, so that it can be closed. While it looks beneath, the
    // mask lets the touch by.
    if (m_IsLooking) {
        return false;
    }
    m_IsLooking = true;
    const std::vector<Ref<Node>> hits = RayCastUI(screenPoint);
    m_IsLooking = false;
    const RectNode& target = *m_Target;
    const Ref<UIFormLogic> form = target.GetInParents<UIFormLogic>();
    if (hits.empty() || !form) {
        return false;
    }
    const Node& beneath = *hits.front();
    return &beneath != &target && !beneath.IsBelow(target) && beneath.IsBelow(form->GetNode());
}

void GuideImage::BuildMesh(Mesh& mesh) const
{
    if (!HasHole()) {
        Image::BuildMesh(mesh);
        return;
    }
    const Rect outer = GetRect().LocalRect();
    const Color color = GetColor();
    const std::array<Vec2, 8> corners{{
        {outer.min.x, outer.max.y},
        {outer.max.x, outer.max.y},
        {outer.max.x, outer.min.y},
        {outer.min.x, outer.min.y},
        {m_TargetBoundsMin.x, m_TargetBoundsMax.y},
        {m_TargetBoundsMax.x, m_TargetBoundsMax.y},
        {m_TargetBoundsMax.x, m_TargetBoundsMin.y},
        {m_TargetBoundsMin.x, m_TargetBoundsMin.y},
    }};
    for (const Vec2& corner : corners) {
        mesh.AddVertex({.position = Vec3(corner, 0), .uv = Vec2(0), .color = color});
    }
    // The frame between the screen's edge and the hole.
    constexpr std::array<std::array<uint32_t, 3>, 8> kTriangles{
        {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}}};
    for (const auto& [a, b, c] : kTriangles) {
        mesh.AddTriangle(a, b, c);
    }
}

} // namespace Vantor
