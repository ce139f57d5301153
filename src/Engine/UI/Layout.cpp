/*
 * Collects the nodes whose layout is out of date and arranges them together later. A change climbs
 * from its node through the enabled groups above it to a root, which waits in a queue shared
 * through an application service. The frame's layout phase or an explicit flush then works from
 * each root downwards, once per axis, so that heights can rely on finished widths.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/UI/LayoutGroups.h"

#include <utility>

namespace Vantor {
namespace {

using Layout::EnabledOn;

// The roots that wait for their layout. A root is a node whose parent has no group.
class LayoutQueue final : public Object {
public:
    LayoutQueue() { App().On(FramePhase::Layout).Add(this, &LayoutQueue::Flush); }

    void Add(RectNode& root)
    {
        // What a layout changes below its own root is already part of it.
        if (&root != m_Current && std::ranges::find(m_Roots, &root, &Ref<RectNode>::Get) == m_Roots.end()) {
            m_Roots.push_back(Ref<RectNode>::Lasting(&root));
        }
    }

    // One layout can queue only roots that lie deeper, so this ends.
    void Flush()
    {
        // While a rebuild runs, m_Current is set and a nested flush does nothing. The waiting list
        // is swapped out before the loop, so roots queued meanwhile neither disturb the iteration
        // nor get lost: the next round takes them.
        while (!m_Current && !m_Roots.empty()) {
            for (const Ref<RectNode>& root : std::exchange(m_Roots, {})) {
                if (root) {
                    Rebuild(*root);
                }
            }
        }
    }

    void Rebuild(RectNode& root)
    {
        // The outer root is put back afterwards because a rebuild can start inside another one.
        // Guarded keeps an error from skipping that step, which would leave m_Current set and
        // block later flushes.
        RectNode* const outer = std::exchange(m_Current, &root);
        Guarded([&] {
            for (const RectAxis axis : kRectAxes) {
                Arrange(root, axis);
            }
        });
        m_Current = outer;
    }

    const std::vector<Ref<RectNode>>& Roots() const { return m_Roots; }

private:
    static void Arrange(const Node& node, RectAxis axis)
    {
        // The fitter goes first, so that the group divides the node's new size. Children follow
        // their group, since it sets the sizes they arrange within. The descent ends at a node
        // without an enabled group.
        if (auto* fitter = EnabledOn<SizeFitter>(node)) {
            fitter->Arrange(axis);
        }
        if (auto* group = EnabledOn<LayoutGroup>(node)) {
            group->Arrange(axis);
            for (const auto& child : node.ChildList()) {
                if (child->IsActive()) {
                    Arrange(*child, axis);
                }
            }
        }
    }

    std::vector<Ref<RectNode>> m_Roots;
    RectNode* m_Current = nullptr;
};

LayoutQueue& Queue()
{
    return App().Service<LayoutQueue>();
}

} // namespace

VANTOR_CLASS(LayoutElement);
VANTOR_CLASS(SizeFitter);

float AlignmentFraction(Alignment alignment, RectAxis axis)
{
    constexpr int kPerRow = 3;
    const int index = static_cast<int>(alignment);
    // The enumerators run row by row, three to a row. Right has index 5: 5 % 3 = 2 gives 1 across,
    // and 5 / 3 = 1 gives 0.5 down.
    return (axis == kHorizontal ? index % kPerRow : index / kPerRow) / 2.0f;
}

int CellsThatFit(float room, float cell, float gap)
{
    constexpr float kRoundingSlack = 0.01f;
    // The last cell needs no gap, so one gap is added to the room: 320 with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3. The slack saves an exact fit from rounding down, and the lower
    // bound of the divisor avoids a division by zero.
    return std::max(1, FloorToInt((room + gap + kRoundingSlack) / std::max(cell + gap, 1.0f)));
}

float LengthOfCells(int count, float cell, float gap)
{
    return count > 0 ? count * (cell + gap) - gap : 0;
}

void Padding::Read(const FieldValue& value)
{
    const auto sides = value.As<std::vector<float>>();
    const size_t count = sides.size();
    // Refusing an empty list also keeps the modulo below from dividing by zero. With two numbers,
    // indices 2 and 3 wrap to 0 and 1, so right repeats left and bottom repeats top.
    if (count != 1 && count != 2 && count != 4) {
        throw FormatError("expected 1, 2 or 4 numbers");
    }
    *this = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void Padding::Inset(RectNode& child, RectAxis axis) const
{
    if (Total()[axis] == 0) {
        return;
    }
    Vec2 delta = child.SizeDelta();
    Vec2 position = child.AnchoredPosition();
    // On a stretched axis the delta is the difference from the parent's size. Margins of 10 left
    // and 30 right with a pivot of 0.5 give a delta of -40 and a position of 10 - 20 = -10.
    delta[axis] = -Total()[axis];
    position[axis] = Vec2(left, bottom)[axis] + delta[axis] * child.Pivot()[axis];
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(position);
}

float Layout::PreferredSize(const RectNode& node, RectAxis axis)
{
    if (const auto* element = EnabledOn<LayoutElement>(node); element && element->PreferredSize(axis)) {
        return *element->PreferredSize(axis);
    }
    // A group speaks for its node: an image beside it is only its background.
    if (const auto* group = EnabledOn<LayoutGroup>(node)) {
        return group->PreferredSize(axis).value_or(0);
    }
    const auto* source = EnabledOn<ISizeSource>(node);
    return (source ? source->PreferredSize(axis) : std::nullopt).value_or(node.Size()[axis]);
}

void Layout::Invalidate(RectNode& node)
{
    if (!node.IsActiveInHierarchy()) {
        return; // its groups and fitters ask again when they are enabled
    }
    RectNode* root = &node;
    while (const auto* group = root->Parent() ? EnabledOn<LayoutGroup>(*root->Parent()) : nullptr) {
        root = &group->GetRect();
    }
    // A node that is its own root matters only if it has a controller itself; otherwise nothing
    // would be arranged and it is not queued.
    if (root != &node || EnabledOn<LayoutController>(node)) {
        Queue().Add(*root);
    }
}

void Layout::Rebuild(RectNode& node)
{
    // Waiting roots go first, so that this node is arranged within up-to-date surroundings.
    Flush();
    Queue().Rebuild(node);
}

void Layout::Flush()
{
    Queue().Flush();
}

std::vector<Ref<RectNode>> Layout::Pending()
{
    return Queue().Roots();
}

// ---- LayoutElement

void LayoutElement::Load(const Fields& fields)
{
    UIBehaviour::Load(fields);
    fields.Read("ignore", m_IgnoresLayout);
    fields.Read("width", m_PreferredSize[kHorizontal]);
    fields.Read("height", m_PreferredSize[kVertical]);
    fields.Read("flexible", m_Flexible);
}

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    m_IgnoresLayout = ignore;
    Layout::Invalidate(GetRect());
}

void LayoutElement::OnEnable()
{
    Layout::Invalidate(GetRect());
}

void LayoutElement::OnDisable()
{
    Layout::Invalidate(GetRect());
}

// ---- Controllers

void LayoutController::OnEnable()
{
    Invalidate();
}

void LayoutController::Invalidate()
{
    Layout::Invalidate(GetRect());
}

void SizeFitter::Load(const Fields& fields)
{
    LayoutController::Load(fields);
    fields.Read("width", m_Fits[kHorizontal]);
    fields.Read("height", m_Fits[kVertical]);
}

// The fitter is no size source itself: the size comes from the element, group or content on the
// same node.
void SizeFitter::Arrange(RectAxis axis)
{
    if (m_Fits[axis]) {
        GetRect().SetSize(axis, Layout::PreferredSize(GetRect(), axis));
    }
}

} // namespace Vantor
