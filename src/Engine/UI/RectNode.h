#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

class Camera;
class UIBehaviour;

// Indexes a Vec2: size[kVertical] is the height.
enum RectAxis : int { kHorizontal = 0, kVertical = 1 };
inline constexpr RectAxis kRectAxes[] = {kHorizontal, kVertical};

// A node with a rectangle, which is placed against its parent's rectangle by anchors. Y is up.
// Template fields: anchorMin, anchorMax, pivot (all 0.5), size (the size delta), position (the anchored position).
class RectNode : public Node {
public:
    void Load(const Fields& fields) override;

    // Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The origin of the local space, as a fraction of the rectangle.
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // The size beyond what the anchors span.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // These first finish any layout that is pending, so they are right at once.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rectangle in the node's own space.
    Rect LocalRect() const;
    // The box around the rectangle in another node's space.
    Rect RectIn(const Node& space) const;

    // These keep the anchors.
    void SetSize(RectAxis axis, float size);
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize(kHorizontal, width); }
    void SetHeight(float height) { SetSize(kVertical, height); }

    // Covers the parent's rectangle, and follows it.
    void Stretch();
    bool IsStretched(RectAxis axis) const { return m_AnchorMin[axis] != m_AnchorMax[axis]; }
    // On one axis: anchors the node to the parent's left or top edge, `inset` away from it.
    void PlaceFromStart(RectAxis axis, float inset, float size);

    // Screen points are pixels, Y up. Without a camera, that of the node's canvas is used.
    Vec2 ScreenToLocal(Vec2 screenPoint, Ref<Camera> camera = nullptr) const;
    Vec2 LocalToScreen(Vec2 localPoint, Ref<Camera> camera = nullptr) const;
    bool ContainsScreenPoint(Vec2 screenPoint, Ref<Camera> camera = nullptr) const;
    // Where a finger would go to hit the middle.
    Vec2 ScreenCenter() const;

protected:
    void OnLocalPositionSet() override;
    void OnParentChanged(bool keptWorldPlacement) override;
    void OnChildrenChanged() override;

private:
    Rect StoredRect() const { return {-m_Pivot * m_Size, (1.0f - m_Pivot) * m_Size}; }
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Refresh(bool hasPivotMoved = false);
    void Notify(void (UIBehaviour::*note)()) const;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{0};
    Vec2 m_Size{0};
};

// A behaviour that lives on a RectNode and hears of changes to it.
class UIBehaviour : public Behaviour {
public:
    // Throws when the node has no rectangle.
    RectNode& GetRect() const;

protected:
    friend class RectNode;

    explicit UIBehaviour(uint8_t walkTag = 0) : Behaviour(walkTag) {}

    // Both may come at any moment, also before OnCreate and in the middle of a layout: only take note.
    // The size or the pivot has changed.
    virtual void OnRectChanged() {}
    // A child has come, gone, changed its place in the order, or been activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    mutable RectNode* m_Rect = nullptr;
};

} // namespace Vantor
