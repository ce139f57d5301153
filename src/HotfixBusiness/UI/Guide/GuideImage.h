#pragma once

#include "Engine/UI/Image.h"

namespace Vantor {

// The guide's mask: it covers the screen but for a hole around the control that the guide points at. Until the guide
// may go on it takes every touch; then only those outside the hole, and those inside it whose front-most hit is any
// node of the target's form that takes touches (a control or not), but the target and what it holds.
class GuideImage final : public Image {
public:
    // No hole; the target stays.
    void Reset();
    // Cuts the hole around `target`.
    void CalculateBounds(Ref<RectNode> target);
    void SetCanContinue(bool canContinue) { m_CanContinue = canContinue; }
    // What the next call of CalculateBounds cuts around, until it is cleared.
    void ClearTarget() { m_Target = nullptr; }
    Ref<RectNode> Target() const { return m_Target; }
    bool HasHole() const;

    bool AcceptsTouch(Vec2 screenPoint, Ref<Camera> camera) const override;

protected:
    void BuildMesh(Mesh& mesh) const override;

private:
    Vec3 m_TargetBoundsMin{0};
    Vec3 m_TargetBoundsMax{0};
    Ref<RectNode> m_Target;
    bool m_CanContinue = false;
    mutable bool m_IsLooking = false;
};

} // namespace Vantor
