/*
 * Draws trees of interface nodes and fits screen canvases to the screen. A root canvas, or one
 * that overrides sorting, walks its own tree with DrawTree; other nested canvases are drawn by
 * that walk. Running canvases and the shared interface camera are kept in one registry service.
 * Camera and scale questions climb to the root canvas, where ScreenCanvas answers in its own way.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Layers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Selectable.h"

#include <utility>

namespace Vantor {
namespace {

constexpr float kWorldUnitsPerUnit = 0.01f;
constexpr float kWorldHeight = ScreenCanvas::kDesignHeight * kWorldUnitsPerUnit;

struct CanvasRegistry final : Object {
    std::vector<Ref<Canvas>> running;
    Ref<Camera> camera;
};

CanvasRegistry& Registry()
{
    return App().Service<CanvasRegistry>();
}

// Starts at the parent, since DrawTree applies the node's own group. An overriding canvas starts
// its walk in mid-tree and would otherwise miss the fading above it.
float AlphaAbove(const Node& node)
{
    float alpha = 1;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const auto* group = Layout::EnabledOn<CanvasGroup>(*above)) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

void DrawTree(DrawList& list, const Node& node, const Canvas& owner, float alpha)
{
    const CanvasParts parts(node);
    alpha *= parts.group ? parts.group->Alpha() : 1;
    // A nested canvas that overrides sorting draws itself, so drawing it here would show it twice.
    // One that is not running hides its whole branch.
    const bool isLeftOut =
        parts.canvas && parts.canvas != &owner && (parts.canvas->OverridesSorting() || !parts.canvas->IsRunning());
    if (isLeftOut || alpha <= 0) {
        return;
    }

    if (parts.graphic && (!parts.mask || parts.mask->ShowsGraphic())) {
        Guarded([&] { parts.graphic->Draw(list, parts.graphic->Tint() * Color{1, 1, 1, alpha}); });
    }
    const bool isShaped = parts.mask && parts.graphic && !parts.graphic->GetMesh().IsEmpty();
    // Pushed after the node's own graphic is drawn, so clip and mask shape only what lies below.
    // They are popped in reverse order.
    if (parts.clip) {
        list.PushClip(parts.clip->LocalRect(), node.LocalToWorld());
    }
    if (isShaped) {
        list.PushMask(parts.graphic->GetMesh(), node.LocalToWorld(), parts.graphic->MainTexture());
    }
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveInHierarchy()) {
            DrawTree(list, *child, owner, alpha);
        }
    }
    if (isShaped) {
        list.PopMask();
    }
    if (parts.clip) {
        list.PopClip();
    }
}

} // namespace

VANTOR_CLASS(Canvas);
VANTOR_CLASS(ScreenCanvas);
VANTOR_CLASS(CanvasGroup);
VANTOR_CLASS(RectMask);
VANTOR_CLASS(Mask);

void Canvas::Load(const Fields& fields)
{
    Renderer::Load(fields);
    fields.Read("overrideSorting", m_OverridesSorting);
    fields.Read("camera", m_Camera);
}

Canvas& Canvas::Root() const
{
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>(Search::IncludeInactive) : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

Ref<Camera> Canvas::GetCamera() const
{
    const Canvas& root = Root();
    // The call is virtual, so a ScreenCanvas at the root gives the interface camera.
    return &root == this ? m_Camera : root.GetCamera();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = Root();
    return &root == this ? 1 : root.ScaleFactor();
}

void Canvas::Draw(DrawList& list)
{
    if (m_OverridesSorting || &Root() == this) {
        Layout::Flush();
        DrawTree(list, GetNode(), *this, AlphaAbove(GetNode()));
    }
}

std::vector<Ref<Canvas>> Canvas::Roots()
{
    auto roots = Registry().running;
    // The test for a lost canvas must come before the call to Root on it.
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas || canvas != &canvas->Root(); });
    return roots;
}

void Canvas::OnEnable()
{
    GetEventSystem();
    Registry().running.push_back(Ref<Canvas>::Lasting(this));
}

void Canvas::OnDisable()
{
    std::erase(Registry().running, this);
}

// ---- The screen

RectNode& ScreenCanvas::Create(std::string name, Ref<Node> parent)
{
    RectNode& node = Node::Create<RectNode>(std::move(name), parent);
    node.Add<ScreenCanvas>();
    return node;
}

Camera& ScreenCanvas::UICamera()
{
    constexpr int kDepth = 100;
    constexpr float kDistance = 10;
    constexpr float kRange = 1000;

    Ref<Camera>& camera = Registry().camera;
    // Made again if the earlier camera is gone.
    if (!camera) {
        Node& node = Node::Create("UICamera");
        node.SetPosition(-kForward * kDistance);
        camera = node.Add<Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 1334 * 0.01 / 2 = 6.67.
        camera->SetOrthographicSize(kWorldHeight / 2);
        camera->SetClipDistances(-kRange, kRange);
        camera->SetCullingMask(LayerMask(kUILayer));
        camera->SetDepth(kDepth);
    }
    return *camera;
}

Ref<Camera> ScreenCanvas::GetCamera() const
{
    return UICamera();
}

float ScreenCanvas::ScaleFactor() const
{
    // The smaller ratio lets the whole design area fit. A screen of 1500 x 3000 gives 2, from 2
    // and about 2.25.
    return std::min(Screen::Width() / kDesignWidth, Screen::Height() / kDesignHeight);
}

void ScreenCanvas::Fit()
{
    const Vec2 screen = Screen::Size();
    // The stored size starts at 0, so the first call on a real screen does the work and later ones
    // return until the size changes.
    if (std::exchange(m_FittedScreen, screen) == screen) {
        return;
    }
    const Vec2 size = screen / ScaleFactor();
    // That same screen makes a canvas of 750 x 1500 units, scaled by 13.34 / 1500 so that its
    // height still fills the camera's view.
    GetNode().SetLocalScale(Vec3(kWorldHeight / size.y));
    Get<RectNode>()->SetSize(size);
}

void ScreenCanvas::OnCreate()
{
    UICamera();
    GetNode().SetLayer(kUILayer);
    Fit();
}

// ---- Groups and masks

void CanvasGroup::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("alpha", m_Alpha);
    fields.Read("interactable", m_IsInteractable);
    fields.Read("blocksTouches", m_BlocksTouches);
    // Goes through the setter to clamp what was read.
    SetAlpha(m_Alpha);
}

void CanvasGroup::SetInteractable(bool interactable)
{
    // Controls below are refreshed only on a real change, which spares a search of the tree.
    if (std::exchange(m_IsInteractable, interactable) != interactable) {
        for (const Ref<Selectable>& control : GetNode().GetAllInChildren<Selectable>()) {
            control->RefreshTint();
        }
    }
}

void Mask::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    fields.Read("show", m_ShowsGraphic);
}

} // namespace Vantor
