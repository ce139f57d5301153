#pragma once

#include "Engine/UI/Layout.h"

namespace Vantor {

// Places the active children of its node. Template fields: padding (0), align (TopLeft).
class LayoutGroup : public LayoutController, public ISizeSource {
public:
    void Load(const Fields& fields) override;

    const Padding& GetPadding() const { return m_Padding; }

protected:
    void OnChildrenChanged() override { Invalidate(); }
    std::vector<RectNode*> Members() const;
    // Where something of this extent begins, from the left or the top, once it is aligned inside the padding.
    float AlignedStart(RectAxis axis, float extent) const;
    float InnerSize(RectAxis axis) const;

private:
    Padding m_Padding;
    Alignment m_Alignment = Alignment::TopLeft;
};

// Puts the children in one line. They keep their own sizes unless told otherwise.
// Template fields: spacing (0); reverse (false); fitWidth, fitHeight (give each child its preferred size, as far as
// there is room across the line); expandWidth, expandHeight (the children fill the group on that axis).
class LinearLayoutGroup : public LayoutGroup {
public:
    void Load(const Fields& fields) override;

    float Spacing() const { return m_Spacing; }

    std::optional<float> PreferredSize(RectAxis axis) const override;
    void Arrange(RectAxis axis) override;

protected:
    explicit LinearLayoutGroup(RectAxis direction) : m_Direction(direction) {}

private:
    float WantedSize(const RectNode& child, RectAxis axis) const;
    float Share(const RectNode& child, RectAxis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(RectAxis axis);

    RectAxis m_Direction;
    float m_Spacing = 0;
    bool m_IsReversed = false;
    std::array<bool, 2> m_Fits{};
    std::array<bool, 2> m_Expands{};
};

// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

// A column, from the top down.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

// Puts the children in rows of equal cells.
// Template fields: cellSize (100), spacing ("x,y"), columns (0: as many as fit).
class GridLayoutGroup final : public LayoutGroup {
public:
    void Load(const Fields& fields) override;

    std::optional<float> PreferredSize(RectAxis axis) const override;
    void Arrange(RectAxis axis) override;

private:
    int ColumnsFor(int count) const;
    float Extent(RectAxis axis, int count) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    int m_Columns = 0;
};

} // namespace Vantor
