#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectNode.h"

namespace Vantor {

class Graphic;

// The base of the controls. It tints a graphic while pressed or not interactable. A control is touched through the
// graphics on and below its node. Template fields: interactable (true), graphic (@node; the node's own),
// pressedColor (a light grey), disabledColor (a darker one).
class Selectable : public UIBehaviour, public IPressHandler, public IHoverHandler {
public:
    void Load(const Fields& fields) override;

    // False too below a canvas group that is not interactable. Such a control still blocks touches.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    Ref<Graphic> TargetGraphic() const;

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetDisabledColor(Color color) { m_DisabledColor = color; }
    // Whether the control should act on this event.
    bool Accepts(const PointerEvent& event) const;

private:
    friend class CanvasGroup;

    void RefreshTint();

    Ref<Graphic> m_Graphic;
    Color m_PressedColor{0.9f, 0.9f, 0.9f, 1};
    Color m_DisabledColor{0.72f, 0.72f, 0.72f, 1};
    bool m_IsInteractable = true;
    bool m_IsPressed = false;
};

// A control that reports clicks.
class Button : public Selectable, public IClickHandler, public IKeyboardHandler {
public:
    void HandlePointerClick(const PointerEvent& event) override;
    void HandleSubmit() override;

    Signal<> onClick;
};

} // namespace Vantor
