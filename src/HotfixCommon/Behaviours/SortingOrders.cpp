#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/UI/Canvas.h"

// Behaviours for templates that lift something above the canvas that it lies in.
namespace Vantor {

// Template fields: value (how far above the canvas).
class OrderAboveCanvas : public Behaviour {
public:
    void Load(const Fields& fields) override
    {
        Behaviour::Load(fields);
        fields.Read("value", m_Value);
    }

protected:
    explicit OrderAboveCanvas(int value) : m_Value(value) {}

    // By the nearest canvas from a node up, if there is one.
    std::optional<int> OrderAbove(Ref<Node> node) const
    {
        const Ref<Canvas> canvas = node ? node->GetInParents<Canvas>() : nullptr;
        return canvas ? std::optional(canvas->SortingOrder() + m_Value) : std::nullopt;
    }

    // A frame later, when the form that is opening has got its depth.
    Routine LiftSoon(std::function<void(int order)> lift)
    {
        co_await NextFrame();
        if (const std::optional<int> order = OrderAbove(GetNode()); order && IsRunning()) {
            lift(*order);
        }
    }

private:
    int m_Value;
};

// Gives its node a canvas of its own.
class ResetCanvasOrder final : public OrderAboveCanvas {
public:
    ResetCanvasOrder() : OrderAboveCanvas(2) {}

private:
    void OnStart() override
    {
        if (const std::optional<int> order = OrderAbove(GetNode().Parent())) {
            Canvas& canvas = GetNode().GetOrAdd<Canvas>();
            canvas.SetOverrideSorting(true);
            canvas.SetSortingOrder(*order);
        }
    }
};

// Lifts the particles and the meshes from its node down.
class ResetParticleOrder final : public OrderAboveCanvas {
public:
    ResetParticleOrder() : OrderAboveCanvas(1) {}

private:
    void OnEnable() override
    {
        LiftSoon([this](int order) {
            for (const Ref<Renderer>& renderer : GetNode().GetAllInChildren<Renderer>(Search::IncludeInactive)) {
                if (!renderer.As<Canvas>() && !renderer.As<TrailRenderer>()) {
                    renderer->SetSortingOrder(order);
                }
            }
        });
    }
};

// Lifts the trail of its node.
class ResetTrailOrder final : public OrderAboveCanvas {
public:
    ResetTrailOrder() : OrderAboveCanvas(1) {}

private:
    void OnEnable() override
    {
        LiftSoon([this](int order) { Get<TrailRenderer>()->SetSortingOrder(order); });
    }
};

VANTOR_CLASS(ResetCanvasOrder);
VANTOR_CLASS(ResetParticleOrder);
VANTOR_CLASS(ResetTrailOrder);

} // namespace Vantor
