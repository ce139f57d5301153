/*
 * Turns the pressed and interactable state of a control into a tint on its graphic. Pointer
 * events, enabling and the setter change the state and then work the tint out anew. Button adds a
 * signal for the clicks and submits that it accepts.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Vantor {

VANTOR_CLASS(Button);

void Selectable::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    fields.Read("interactable", m_IsInteractable);
    fields.Read("graphic", m_Graphic);
    fields.Read("pressedColor", m_PressedColor);
    fields.Read("disabledColor", m_DisabledColor);
}

bool Selectable::IsInteractable() const
{
    // Climbs from the control's own node to the root, so one group that is off anywhere above is
    // enough.
    for (Ref<Node> node = GetNode(); node && m_IsInteractable; node = node->Parent()) {
        if (const auto* group = Layout::EnabledOn<CanvasGroup>(*node); group && !group->IsInteractable()) {
            return false;
        }
    }
    return m_IsInteractable;
}

void Selectable::SetInteractable(bool interactable)
{
    m_IsInteractable = interactable;
    RefreshTint();
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    return m_Graphic ? m_Graphic : Get<Graphic>();
}

void Selectable::HandlePointerDown(const PointerEvent& event)
{
    // Another button going down while the left one is held must not end the press.
    m_IsPressed = m_IsPressed || Accepts(event);
    RefreshTint();
}

void Selectable::HandlePointerUp(const PointerEvent& event)
{
    // Does not ask IsInteractable, so a control switched off while held still gets released.
    m_IsPressed = m_IsPressed && event.button != PointerButton::Left;
    RefreshTint();
}

void Selectable::OnEnable()
{
    RefreshTint();
}

void Selectable::OnDisable()
{
    // Leaves the tint alone; OnEnable works it out again.
    m_IsPressed = false;
}

bool Selectable::Accepts(const PointerEvent& event) const
{
    return event.button == PointerButton::Left && IsInteractable();
}

void Selectable::RefreshTint()
{
    if (const Ref<Graphic> graphic = TargetGraphic()) {
        // Disabled wins over pressed.
        graphic->SetTint(!IsInteractable() ? m_DisabledColor : m_IsPressed ? m_PressedColor : Color{});
    }
}

void Button::HandlePointerClick(const PointerEvent& event)
{
    if (Accepts(event)) {
        onClick.CallGuarded();
    }
}

void Button::HandleSubmit()
{
    if (IsInteractable()) {
        onClick.CallGuarded();
    }
}

} // namespace Vantor
