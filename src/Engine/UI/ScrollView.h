#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectNode.h"

#include <array>
#include <optional>

namespace Vantor {

class Scrollbar;

// Shows a part of a larger content, which drags, flicks and the wheel move. It clips to its viewport, and while the
// content overflows it takes touches without a graphic. A drag that it has no use for goes to the view around it.
// Template fields: content (@node, a child of the viewport anchored at its top or left; the viewport's first child),
// viewport (@node; the view's own), horizontal (false), vertical (true unless horizontal), elastic (true), inertia
// (true), clip (true), scrollbar (@node, whose value 0 is the start).
class ScrollView : public UIBehaviour, public IDragHandler, public IWheelHandler {
public:
    void Load(const Fields& fields) override;

    RectNode& Content() const { return *m_Content; }
    RectNode& Viewport() const;

    bool Scrolls(RectAxis axis) const { return m_Scrolls[axis]; }
    // Switching an axis off returns it to its start.
    void SetScrolls(RectAxis axis, bool scrolls);
    void SetVertical(bool scrolls) { SetScrolls(kVertical, scrolls); }

    // How far the view has moved from the content's left and top edges, and how far it can.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    // Clamps, and ends any motion.
    void SetOffset(Vec2 offset);
    bool IsMoving() const { return m_DragPointer || m_IsSettling; }
    bool Overflows() const;

    // The nearest running view above a node, or none.
    static Ref<ScrollView> Enclosing(const Node& node);

    void HandlePressWithin(const PointerEvent& event) override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    void HandleWheel(const PointerEvent& event) override;

    // Raised with the offset whenever it changes.
    Signal<Vec2> onScrolled;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    virtual void OnScrolled() {}
    void SetContent(RectNode& content);
    // Moves without clamping or ending a motion.
    void MoveTo(Vec2 offset);

private:
    Vec2 ScrollingAxes() const;
    Vec2 Clamped(Vec2 offset) const;
    Vec2 PointerInView(const PointerEvent& event) const;
    bool Wants(Vec2 movement) const;
    bool Holds(const PointerEvent& event) const { return m_DragPointer == event.pointerId; }
    void Settle(float seconds);
    bool SettleAxis(RectAxis axis, float& offset, float seconds);
    void ShowOnScrollbar();

    Ref<RectNode> m_Content;
    Ref<RectNode> m_Viewport;
    Ref<Scrollbar> m_Scrollbar;
    std::array<bool, 2> m_Scrolls{false, true};
    bool m_IsElastic = true;
    bool m_HasInertia = true;
    bool m_Clips = true;

    std::optional<int> m_DragPointer;
    Ref<ScrollView> m_DragTaker; // the view around this one, while it has the drag
    Vec2 m_DragOrigin{};         // the offset that the drag would give with the pointer at the view's origin
    Vec2 m_LastOffset{};
    Vec2 m_Velocity{};
    bool m_IsSettling = false;
};

} // namespace Vantor
