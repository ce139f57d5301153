#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/RectNode.h"

#include <array>
#include <optional>
#include <vector>

namespace Vantor {

class FieldValue;

VANTOR_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// How far along an axis an alignment lies: 0 at the left or the top, 1 at the right or the bottom.
float AlignmentFraction(Alignment alignment, RectAxis axis);

// Equal cells in a line, with gaps between them. At least one always fits.
int CellsThatFit(float room, float cell, float gap);
float LengthOfCells(int count, float cell, float gap);

// Inner margins. A template gives one number, "horizontal,vertical" or "left,top,right,bottom".
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    void Read(const FieldValue& value);
    // Keeps a child that is stretched along an axis inside these margins, if there are any on that axis.
    void Inset(RectNode& child, RectAxis axis) const;
    // Both count from the left and from the top.
    Vec2 Start() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A behaviour that knows what size its node would like to have.
class ISizeSource {
public:
    // A height is asked for after the width has been set.
    virtual std::optional<float> PreferredSize(RectAxis axis) const = 0;

protected:
    ~ISizeSource() = default;
};

// Layout is lazy: a change only queues its node, and the queue is worked off late in the frame, or earlier if somebody
// reads a size or casts a ray.
namespace Layout {

// What the node's LayoutElement asks for; else what its group, label or image asks for; else its own size.
float PreferredSize(const RectNode& node, RectAxis axis);
// Tells that what a node asks for has changed. It costs next to nothing unless a group or a fitter cares.
void Invalidate(RectNode& node);
// Lays a node and the members of its groups out at once, even if it is inactive.
void Rebuild(RectNode& node);
void Flush();
// The nodes that are waiting.
std::vector<Ref<RectNode>> Pending();

// A node's first enabled behaviour of a kind, or null.
template <typename T>
T* EnabledOn(const Node& node)
{
    for (const auto& behaviour : node.BehaviourList()) {
        if (T* found = behaviour->IsEnabled() ? dynamic_cast<T*>(behaviour.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Layout

// Overrides what a node asks of its parent's group or of its fitter.
// Template fields: ignore (false), width, height (preferred), flexible ("x,y": shares of the space left over).
class LayoutElement final : public UIBehaviour {
public:
    void Load(const Fields& fields) override;

    bool IgnoresLayout() const { return m_IgnoresLayout; }
    void SetIgnoreLayout(bool ignore);
    std::optional<float> PreferredSize(RectAxis axis) const { return m_PreferredSize[axis]; }
    float Flexible(RectAxis axis) const { return m_Flexible[axis]; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::array<std::optional<float>, 2> m_PreferredSize;
    Vec2 m_Flexible{0};
    bool m_IgnoresLayout = false;
};

// The base of the behaviours that set sizes or positions during a layout.
class LayoutController : public UIBehaviour {
public:
    virtual void Arrange(RectAxis axis) = 0;

protected:
    void OnEnable() override;
    void Invalidate();
};

// Gives its node its preferred size. Template fields: width, height (each false: that axis is left alone).
class SizeFitter final : public LayoutController {
public:
    void Load(const Fields& fields) override;

    bool Fits(RectAxis axis) const { return m_Fits[axis]; }
    // Sets the size at once, even if the node is inactive.
    void FitNow() { Layout::Rebuild(GetRect()); }
    void Arrange(RectAxis axis) override;

private:
    std::array<bool, 2> m_Fits{};
};

} // namespace Vantor
