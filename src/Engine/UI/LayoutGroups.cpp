/*
 * Places the members of a group in a row, a column or a grid, one axis at a time. Each group first
 * works out the extent its members need, aligns that extent inside the padding and then steps
 * through the members from there. The same calculation answers what size the group itself would
 * like, so a fitter or an outer group reckons with the sizes that are used for placing.
 */
#include "Engine/UI/LayoutGroups.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

namespace Vantor {

using Layout::EnabledOn;

VANTOR_CLASS(HorizontalLayoutGroup);
VANTOR_CLASS(VerticalLayoutGroup);
VANTOR_CLASS(GridLayoutGroup);

void LayoutGroup::Load(const Fields& fields)
{
    LayoutController::Load(fields);
    fields.Visit("padding", [this](const FieldValue& value) { m_Padding.Read(value); });
    fields.Read("align", m_Alignment);
}

std::vector<RectNode*> LayoutGroup::Members() const
{
    std::vector<RectNode*> members;
    for (const auto& child : GetNode().ChildList()) {
        auto* rect = dynamic_cast<RectNode*>(child.get());
        const auto* element = EnabledOn<LayoutElement>(*child);
        // The child's own active flag is asked, not that of the hierarchy, so a group under an
        // inactive parent can still be laid out.
        if (rect && rect->IsActive() && !rect->IsDestroyed() && !(element && element->IgnoresLayout())) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::AlignedStart(RectAxis axis, float extent) const
{
    // With a width of 220, padding of 10 on both sides and an extent of 100, centring gives 10 +
    // (200 - 100) * 0.5 = 60. An extent larger than the room makes the difference negative, so
    // centred content sticks out equally on both sides.
    return m_Padding.Start()[axis] + (InnerSize(axis) - extent) * AlignmentFraction(m_Alignment, axis);
}

float LayoutGroup::InnerSize(RectAxis axis) const
{
    return (GetRect().Size() - m_Padding.Total())[axis];
}

// ---- Rows and columns

void LinearLayoutGroup::Load(const Fields& fields)
{
    LayoutGroup::Load(fields);
    fields.Read("spacing", m_Spacing);
    fields.Read("reverse", m_IsReversed);
    fields.Read("fitWidth", m_Fits[kHorizontal]);
    fields.Read("fitHeight", m_Fits[kVertical]);
    fields.Read("expandWidth", m_Expands[kHorizontal]);
    fields.Read("expandHeight", m_Expands[kVertical]);
}

// A child that takes a share of the room must not start from its last size, which holds the last share.
float LinearLayoutGroup::WantedSize(const RectNode& child, RectAxis axis) const
{
    const auto* element = EnabledOn<LayoutElement>(child);
    const auto* fitter = EnabledOn<SizeFitter>(child);
    // A fitter on the child sets this size later in the same pass, so the line has to reckon with
    // it already.
    const bool isStated = (element && element->PreferredSize(axis)) || (fitter && fitter->Fits(axis));
    const bool isMeasured = m_Fits[axis] && EnabledOn<ISizeSource>(child);
    if (isStated || isMeasured) {
        return Layout::PreferredSize(child, axis);
    }
    const bool followsGroup = Share(child, axis) > 0 || (axis != m_Direction && child.IsStretched(axis));
    return followsGroup ? 0 : child.Size()[axis];
}

float LinearLayoutGroup::Share(const RectNode& child, RectAxis axis) const
{
    const auto* element = EnabledOn<LayoutElement>(child);
    // Expanding gives each child a share of at least 1; a larger flexible value still counts.
    return std::max(element ? element->Flexible(axis) : 0.0f, m_Expands[axis] ? 1.0f : 0.0f);
}

std::optional<float> LinearLayoutGroup::PreferredSize(RectAxis axis) const
{
    const auto members = Members();
    // The check for an empty group matters because the size is unsigned and 0 - 1 would wrap to a
    // huge number.
    float extent = axis == m_Direction && !members.empty() ? m_Spacing * (members.size() - 1) : 0;
    for (const RectNode* child : members) {
        const float size = WantedSize(*child, axis);
        extent = axis == m_Direction ? extent + size : std::max(extent, size);
    }
    return extent + GetPadding().Total()[axis];
}

void LinearLayoutGroup::Arrange(RectAxis axis)
{
    axis == m_Direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong()
{
    auto members = Members();
    // Only this local list is turned round; the node's order of children stays as it is.
    if (m_IsReversed) {
        std::ranges::reverse(members);
    }
    float shares = 0;
    for (const RectNode* child : members) {
        shares += Share(*child, m_Direction);
    }
    const float wanted = *PreferredSize(m_Direction) - GetPadding().Total()[m_Direction];
    // An inner size of 300 and children wanting 50 and 100 with a gap of 10 leave 140. Shares of 1
    // and 3 add 35 and 105, which makes 85 + 10 + 205 = 300. If there is too little room nothing
    // is shared out, and the children overflow instead of shrinking.
    const float shared = shares > 0 ? std::max(InnerSize(m_Direction) - wanted, 0.0f) : 0;

    float start = AlignedStart(m_Direction, wanted + shared);
    for (RectNode* child : members) {
        const float extra = shared > 0 ? shared * Share(*child, m_Direction) / shares : 0;
        const float size = WantedSize(*child, m_Direction) + extra;
        child->PlaceFromStart(m_Direction, start, size);
        start += size + m_Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(RectAxis axis)
{
    const float room = InnerSize(axis);
    for (RectNode* child : Members()) {
        // A stretched child already follows the group's size through its anchors, so it only needs
        // the margins.
        if (child->IsStretched(axis)) {
            GetPadding().Inset(*child, axis);
            continue;
        }
        // Across the line the children do not compete: any share, however small, gives the whole
        // room.
        float size = Share(*child, axis) > 0 ? room : WantedSize(*child, axis);
        if (m_Fits[axis]) {
            size = std::min(size, room);
        }
        child->PlaceFromStart(axis, AlignedStart(axis, size), size);
    }
}

// ---- Grids

void GridLayoutGroup::Load(const Fields& fields)
{
    LayoutGroup::Load(fields);
    fields.Read("cellSize", m_CellSize);
    fields.Read("spacing", m_Spacing);
    fields.Read("columns", m_Columns);
}

int GridLayoutGroup::ColumnsFor(int count) const
{
    const int most = m_Columns > 0 ? m_Columns : CellsThatFit(InnerSize(kHorizontal), m_CellSize.x, m_Spacing.x);
    // The result is at least 1 even for an empty grid, since other methods divide by it. Two
    // members with room for five give two columns, so that alignment moves the cells really used.
    return std::clamp(count, 1, most);
}

float GridLayoutGroup::Extent(RectAxis axis, int count) const
{
    const int columns = ColumnsFor(count);
    // Rows are rounded up: 7 members in 3 columns give (7 + 3 - 1) / 3 = 3.
    const int cells = axis == kHorizontal ? std::min(count, columns) : (count + columns - 1) / columns;
    return LengthOfCells(cells, m_CellSize[axis], m_Spacing[axis]);
}

std::optional<float> GridLayoutGroup::PreferredSize(RectAxis axis) const
{
    // Without a fixed number of columns the height depends on the present width, so the width has
    // to be set first.
    return Extent(axis, static_cast<int>(Members().size())) + GetPadding().Total()[axis];
}

void GridLayoutGroup::Arrange(RectAxis axis)
{
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsFor(count);
    const float start = AlignedStart(axis, Extent(axis, count));
    for (int i = 0; i < count; ++i) {
        // In 3 columns, index 4 lands in column 1 of row 1, counted from 0.
        const int step = axis == kHorizontal ? i % columns : i / columns;
        members[i]->PlaceFromStart(axis, start + step * (m_CellSize + m_Spacing)[axis], m_CellSize[axis]);
    }
}

} // namespace Vantor
