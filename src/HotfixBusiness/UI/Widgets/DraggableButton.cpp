#include "Engine/Core/ClassRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/PointerEvent.h"

namespace Vantor {

// Lets the player drag a button about; released, it snaps to the nearer side of the screen.
class DraggableButton final : public UIBehaviour, public IDragHandler {
public:
    void HandleDrag(const PointerEvent& event) override
    {
        RectNode& rect = GetRect();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + event.delta / Screen().ScaleFactor());
    }

    void HandleEndDrag(const PointerEvent& event) override
    {
        RectNode& rect = GetRect();
        const RectNode& screen = *Screen().Get<RectNode>();
        const float x = rect.RectIn(screen).Center().x;
        const float side = (screen.Width() - rect.Width()) / 2;
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2((x > 0 ? side : -side) - x, 0));
    }

private:
    Canvas& Screen() const { return GetNode().GetInParents<Canvas>()->Root(); }
};

VANTOR_CLASS(DraggableButton);

} // namespace Vantor
