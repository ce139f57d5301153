#include "HotfixBusiness/UI/Widgets/Joystick.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {

VANTOR_CLASS(Joystick);

void Joystick::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    fields.Read("maxRadius", m_MaxRadius);
    fields.Read("activatedAxis", m_ActivatedAxis);
    fields.Read("dynamic", m_Dynamic);
    fields.Read("free", m_Free);
    fields.Read("showDirectionArrow", m_ShowDirectionArrow);
    fields.Read("autoHide", m_AutoHide);
    fields.Read("handle", m_Handle);
    fields.Read("backGround", m_BackGround);
    fields.Read("directionArrow", m_DirectionArrow);
    fields.Read("joyParent", m_JoyParent);
    if (m_MaxRadius <= 0) {
        throw InvalidArgumentError("A stick's radius must be above 0");
    }
}

void Joystick::InitJoystick()
{
    using TransformExtension::FindChildComponent;
    m_BackGround = m_BackGround ? m_BackGround : FindChildComponent<RectNode>(GetNode(), "BackGround");
    m_Handle = m_Handle ? m_Handle : FindChildComponent<RectNode>(*m_BackGround->Parent(), "Handle");
    m_DirectionArrow = m_DirectionArrow ? m_DirectionArrow : m_BackGround->Find("Direction");
}

void Joystick::OnCreate()
{
    InitJoystick();
    m_RestPosition = m_BackGround->AnchoredPosition();
    m_Canvas = GetNode().GetInParents<Canvas>(Search::IncludeInactive);
    if (!m_Canvas) {
        Log::Error("The Joystick is not placed inside a canvas");
    }
    ShowIfAutoHidden(false);
}

Vec2 Joystick::GetDirect() const
{
    return Vec2(m_Handle->LocalPosition() - m_BackGround->LocalPosition()) / m_MaxRadius;
}

void Joystick::SetIsDynamic(bool dynamic)
{
    if (std::exchange(m_Dynamic, dynamic) != dynamic) {
        ConfigJoystick();
    }
}

void Joystick::ConfigJoystick()
{
    if (!m_Dynamic) {
        m_RestPosition = m_BackGround->AnchoredPosition();
    }
}

void Joystick::RestJoystick()
{
    m_BackGround->SetAnchoredPosition(m_RestPosition);
    m_Handle->SetAnchoredPosition(m_RestPosition);
    m_DirectionArrow->SetActive(false);
    m_FingerId = kNoFinger;
    ShowIfAutoHidden(false);
}

void Joystick::ShowIfAutoHidden(bool isShown)
{
    if (m_AutoHide) {
        m_JoyParent->SetActive(isShown);
    }
}

void Joystick::HandlePointerDown(const PointerEvent& event)
{
    if (IsDraging()) {
        return;
    }
    ShowIfAutoHidden(true);
    m_FingerId = event.pointerId;
    if (m_Dynamic) {
        const Vec2 finger = m_BackGround->ScreenToLocal(event.position, event.pressCamera);
        m_BackGround->SetPosition(m_BackGround->ToWorld(Vec3(finger, 0)));
        m_Handle->SetLocalPosition(m_BackGround->LocalPosition());
    }
    OnPointerDown(event.position);
}

void Joystick::HandleDrag(const PointerEvent& event)
{
    if (event.pointerId != m_FingerId) {
        return;
    }
    const Vec2 pull =
        (event.position - m_BackGround->LocalToScreen(Vec2(0), event.pressCamera)) / m_Canvas->ScaleFactor();
    const Vec2 direction = Normalized(pull);
    const Vec2 axes(m_ActivatedAxis != JoystickAxes::Vertical, m_ActivatedAxis != JoystickAxes::Horizontal);
    const Vec2 offset = axes * (m_Free ? pull : direction * std::min(glm::length(pull), m_MaxRadius));

    m_Handle->SetLocalPosition(Vec3(Vec2(m_BackGround->LocalPosition()) + offset, 0));
    if (m_Free) {
        FollowFinger(offset, direction);
    }
    if (m_ShowDirectionArrow) {
        TurnArrow(offset);
    }
}

// Moves the background by as much as the handle lies beyond the radius.
void Joystick::FollowFinger(Vec2 offset, Vec2 direction)
{
    const Vec2 reach = glm::abs(direction * m_MaxRadius);
    m_BackGround->SetLocalPosition(m_BackGround->LocalPosition() + Vec3(offset - glm::clamp(offset, -reach, reach), 0));
}

void Joystick::TurnArrow(Vec2 offset)
{
    const float angle = Angle(Vec3(offset, 0), kUp);
    m_DirectionArrow->SetActive(true);
    m_DirectionArrow->SetLocalEulerAngles({0, 0, offset.x > 0 ? -angle : angle});
}

void Joystick::HandlePointerUp(const PointerEvent& event)
{
    if (event.pointerId == m_FingerId) {
        RestJoystick();
        OnPointerUp(event.position);
    }
}

} // namespace Vantor
