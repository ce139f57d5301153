#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectNode.h"

namespace Vantor {

class Canvas;

VANTOR_ENUM(JoystickAxes, Both, Horizontal, Vertical);

// The touch stick. Its background and its handle are siblings.
// Template fields: maxRadius (38), activatedAxis (Both), dynamic (true: the background jumps under a press), free
// (false: true lets a far finger drag the background along), showDirectionArrow (true), autoHide (false: true shows
// joyParent only while the stick is held), and the nodes handle, backGround, directionArrow and joyParent.
class Joystick final : public UIBehaviour, public IPressHandler, public IDragHandler {
public:
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    void Load(const Fields& fields) override;

    // Where the handle points; 1 long at the radius.
    Vec2 GetDirect() const;
    bool IsDraging() const { return m_FingerId != kNoFinger; }
    int FingerId() const { return m_FingerId; }

    bool ShowDirectionArrow() const { return m_ShowDirectionArrow; }
    void SetShowDirectionArrow(bool show) { m_ShowDirectionArrow = show; }
    bool IsDynamic() const { return m_Dynamic; }
    void SetIsDynamic(bool dynamic);

    // Makes the present place of a stick that is not dynamic its place of rest.
    void ConfigJoystick();
    void RestJoystick();
    // Takes "BackGround", "Handle" and "BackGround/Direction" for the nodes that the template has not named.
    void InitJoystick();

    void HandlePointerDown(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    // With the direction, at every fixed step, held or not.
    Signal<Vec2> OnValueChanged;
    // With the screen position.
    Signal<Vec2> OnPointerDown;
    Signal<Vec2> OnPointerUp;

private:
    void OnCreate() override;
    void OnDisable() override { RestJoystick(); }
    void OnFixedStep() override { OnValueChanged(GetDirect()); }

    void ShowIfAutoHidden(bool isShown);
    void FollowFinger(Vec2 offset, Vec2 direction);
    void TurnArrow(Vec2 offset);

    float m_MaxRadius = 38;
    JoystickAxes m_ActivatedAxis = JoystickAxes::Both;
    bool m_Dynamic = true;
    bool m_Free = false;
    bool m_ShowDirectionArrow = true;
    bool m_AutoHide = false;
    Ref<RectNode> m_Handle;
    Ref<RectNode> m_BackGround;
    Ref<Node> m_DirectionArrow;
    Ref<Node> m_JoyParent;

    Ref<Canvas> m_Canvas;
    Vec2 m_RestPosition{0};
    int m_FingerId = kNoFinger;
};

} // namespace Vantor
