#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/UI/RectNode.h"

#include <vector>

namespace Vantor {

// Draws the graphics on and below its node, in the order of the tree. One that lies in no other canvas stands in the
// world, as a label over a character does (give its node a scale such as 0.01). One inside another is a mere part of
// that, unless it overrides the sorting: then it draws and takes touches by its own order, free of the masks above it.
// Template fields: overrideSorting (false), order (0), sortingLayer, camera (@node, for touches in the world).
class Canvas : public Renderer {
public:
    void Load(const Fields& fields) override;

    bool OverridesSorting() const { return m_OverridesSorting; }
    void SetOverrideSorting(bool overrides) { m_OverridesSorting = overrides; }

    // The outermost canvas around this one, or this one. The camera and the scale factor are the root's.
    Canvas& Root() const;
    // A canvas in the world has none, and takes no touches, until it is given one.
    virtual Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { m_Camera = camera; }
    // Screen pixels per unit; 1 in the world.
    virtual float ScaleFactor() const;

    void Draw(DrawList& list) override;

    // The running canvases that lie in no other.
    static std::vector<Ref<Canvas>> Roots();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> m_Camera;
    bool m_OverridesSorting = false;
};

// The canvas that covers the screen, on a RectNode whose parents are not moved or scaled. It is 750 x 1334 units, and
// taller or wider than that on a screen of another shape. It lies on the UI layer, which world cameras must not see.
class ScreenCanvas final : public Canvas {
public:
    static constexpr float kDesignWidth = 750;
    static constexpr float kDesignHeight = 1334;

    // Makes a node with such a canvas.
    static RectNode& Create(std::string name, Ref<Node> parent = nullptr);
    // The one camera of all screen canvases, made at first use: orthographic, over all others, 100 units to 1.
    static Camera& UICamera();

    Ref<Camera> GetCamera() const override;
    float ScaleFactor() const override;
    // Follows the screen's size. Every frame does this.
    void Fit();

private:
    void OnCreate() override;
    void OnFrame() override { Fit(); }

    Vec2 m_FittedScreen{0};
};

// Fades and switches everything on and below its node.
// Template fields: alpha (1), interactable (true), blocksTouches (true; false lets touches through).
class CanvasGroup final : public Behaviour {
public:
    static constexpr uint8_t kWalkTag = 5; // after the graphics'

    CanvasGroup() : Behaviour(kWalkTag) {}
    void Load(const Fields& fields) override;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable);
    bool BlocksTouches() const { return m_BlocksTouches; }
    void SetBlocksTouches(bool blocks) { m_BlocksTouches = blocks; }

private:
    float m_Alpha = 1;
    bool m_IsInteractable = true;
    bool m_BlocksTouches = true;
};

// Shows what is below its node, and lets it be touched, only inside the node's rectangle.
class RectMask final : public UIBehaviour {
public:
    static constexpr uint8_t kWalkTag = 6; // after the canvas groups'

    RectMask() : UIBehaviour(kWalkTag) {}
};

// Shows what is below its node only where the node's graphic is opaque. Touches go by the rectangle.
// Template fields: show (true: the graphic itself is drawn too).
class Mask final : public UIBehaviour {
public:
    static constexpr uint8_t kWalkTag = 7; // after the rectangle masks'

    Mask() : UIBehaviour(kWalkTag) {}
    void Load(const Fields& fields) override;

    bool ShowsGraphic() const { return m_ShowsGraphic; }

private:
    bool m_ShowsGraphic = true;
};

} // namespace Vantor
