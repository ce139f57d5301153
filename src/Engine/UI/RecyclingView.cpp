/*
 * Shows a long run of items with cells for only those in view, and reuses cells that scroll out.
 * Every change ends in Update, which repeats UpdateOnce while something marks the view stale: it
 * fits the content's length, recycles what left the range, requests what entered it, then measures
 * and places the cells. The provider runs inside Request and takes its cells through NewCell. A
 * cell moves from idle to taken to shown and back to idle, while the list and the grid supply only
 * the arithmetic of lengths, starts and ranges.
 */
#include "Engine/UI/RecyclingView.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

#include <utility>

namespace Vantor {
namespace {

// An item that reaches into the view by less than this is not shown.
constexpr float kEdgeSlack = 0.05f;

template <typename Action>
void ForEachItem(const RecyclingCell& cell, Action action)
{
    const auto& behaviours = cell.GetNode().BehaviourList();
    for (size_t i = 0; i < behaviours.size(); ++i) { // by index, as an item may add behaviours
        if (auto* item = dynamic_cast<IRecyclingItem*>(behaviours[i].get())) {
            action(*item);
        }
    }
}

} // namespace

VANTOR_CLASS(RecyclingList);
VANTOR_CLASS(RecyclingGrid);

void RecyclingCell::OnRectChanged()
{
    // Idle cells have index -1 and are ignored, so a change to one of them does not wake the view.
    if (m_View && m_Index >= 0) {
        m_View->Invalidate();
    }
}

void RecyclingView::Load(const Fields& fields)
{
    ScrollView::Load(fields);
    // The direction must be known before the default alignment, which the list derives from it.
    // The align field is read last and overrides that default.
    m_Direction = Scrolls(kHorizontal) ? kHorizontal : kVertical;
    m_Alignment = DefaultAlignment();
    fields.Visit("padding", [this](const FieldValue& value) { m_Padding.Read(value); });
    fields.Read("align", m_Alignment);
}

void RecyclingView::OnCreate()
{
    RectNode& content = Node::Create<RectNode>("Content", Viewport());
    content.SetAsFirstSibling();
    content.SetPivot({0, 1});
    content.Stretch();
    // Stretch covers both axes, and this then undoes it along the scroll direction, where
    // FitContent sets the length. Across it the content keeps following the viewport.
    content.PlaceFromStart(m_Direction, 0, 0);
    // Must precede the base OnCreate, which looks for content of its own when none is set.
    SetContent(content);
    ScrollView::OnCreate();
}

// ---- What the owner asks for

void RecyclingView::Init(int count, Provider provider)
{
    m_Provider = std::move(provider);
    SetCount(count);
}

void RecyclingView::SetCount(int count, bool resetPosition)
{
    m_Count = std::max(count, 0);
    // The list resizes its tables here, which have to match the new count before an update reads
    // them.
    OnCountChanged();
    if (resetPosition) {
        // Marked as an update so that the move does not ask for the items a first time.
        const bool wasUpdating = std::exchange(m_IsUpdating, true);
        SetOffset(Vec2(0));
        // Restored rather than cleared, as a provider may call SetCount in the middle of an
        // update.
        m_IsUpdating = wasUpdating;
    }
    Refresh();
}

void RecyclingView::Refresh()
{
    m_IsEmptied = false;
    // Items that already have a cell are requested again too, not just those newly in view.
    m_WantsRefill = true;
    Update();
}

void RecyclingView::MoveToIndex(int index)
{
    // The first move may show items whose sizes were only estimated.
    for (int pass = 0; pass < 2 && m_Count > 0; ++pass) {
        FitContent();
        // The start leaves out the padding. With a leading padding of 10, an item starting at 300
        // lies at 310 in the content and so shows 10 inside the view. The value goes to both axes,
        // and SetOffset limits the axis that does not scroll to 0.
        SetOffset(Vec2(StartOf(std::clamp(index, 0, m_Count - 1))));
    }
    Update();
}

void RecyclingView::RecycleAll()
{
    // RangeInView is empty while this is set, so the update recycles every shown item and requests
    // none.
    m_IsEmptied = true;
    Update();
}

Ref<RecyclingCell> RecyclingView::ShownCell(int index) const
{
    const auto shown = m_Shown.find(index);
    return shown != m_Shown.end() ? shown->second : nullptr;
}

std::vector<Ref<RecyclingCell>> RecyclingView::ShownCells() const
{
    std::vector<Ref<RecyclingCell>> cells;
    for (const auto& [index, cell] : m_Shown) {
        if (cell) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// ---- Cells

std::string RecyclingView::FirstTemplateName() const
{
    const TemplatePart part = FirstCell(Viewport());
    return part ? NameOf(*part) : std::string();
}

Vec2 RecyclingView::FirstTemplateSize() const
{
    const TemplatePart part = FirstCell(Viewport());
    return part ? SizeDeltaOf(*part) : Vec2(0);
}

RecyclingCell& RecyclingView::NewCell(const std::string& templateName, const UserData& userData)
{
    // The index is set only while Request runs the provider, as a cell taken at another time would
    // belong to no item.
    if (m_RequestedIndex < 0) {
        throw InvalidArgumentError("Only the provider of \"" + GetNode().Path() + "\" can take a cell");
    }
    RecyclingCell& cell = TakeCell(templateName);
    // Noted so that Request can shelve a cell that the provider took but did not return, or took
    // before it failed.
    m_Taken.push_back(Ref<RecyclingCell>::Lasting(&cell));
    cell.m_Index = m_RequestedIndex;
    cell.GetNode().SetName(fmt::format("{}_{}", templateName, m_RequestedIndex));
    cell.SetActive(true);
    // Placed before the items are opened, so that OnInit and OnOpen can read a rectangle that is
    // already in position.
    PlaceItem(cell.GetRect(), m_RequestedIndex);
    ForEachItem(cell, [&](IRecyclingItem& item) {
        if (cell.m_IsFirstUse) {
            item.OnInit(userData);
        }
        item.OnOpen(userData);
    });
    return cell;
}

// The latest idle cell comes first, so that a refreshed item gets its own again, under the finger that may be on it.
RecyclingCell& RecyclingView::TakeCell(const std::string& templateName)
{
    // An entry whose cell no longer exists is passed over.
    for (size_t i = m_Idle.size(); i-- > 0;) {
        if (RecyclingCell* cell = m_Idle[i].Get(); cell && cell->m_TemplateName == templateName) {
            m_Idle.erase(m_Idle.begin() + i);
            return *cell;
        }
    }
    const TemplatePart part = FindCell(GetNode(), templateName);
    if (!part) {
        throw MissingKeyError("\"" + GetNode().Path() + "\" has no cell template \"" + templateName + "\"");
    }
    RecyclingCell& cell = Instantiate(part, Content()).Add<RecyclingCell>();
    cell.m_View = Ref<RecyclingView>::Lasting(this);
    cell.m_TemplateName = templateName;
    return cell;
}

void RecyclingView::Request(int index)
{
    Ref<RecyclingCell> given;
    m_RequestedIndex = index;
    // A copy, as the provider may replace itself.
    Guarded([&, provider = m_Provider] { given = provider ? provider(index) : nullptr; });
    m_RequestedIndex = -1;

    // An entry without a cell records that the item was asked for, so later passes do not ask
    // again until a refresh or until it leaves the view.
    m_Shown[index] = nullptr;
    // Only cells taken during this call can be shown. A returned cell that did not come from
    // NewCell just now matches nothing, and the entry stays empty.
    for (const Ref<RecyclingCell>& cell : std::exchange(m_Taken, {})) {
        if (cell == given) {
            m_Shown[index] = cell;
        } else {
            Shelve(*cell);
        }
    }
}

void RecyclingView::Recycle(int index)
{
    // The entry is taken out before OnClose runs, so an item that asks for its shown cell by then
    // gets none.
    if (const auto entry = m_Shown.extract(index); entry && entry.mapped()) {
        Shelve(*entry.mapped());
    }
}

void RecyclingView::Shelve(RecyclingCell& cell)
{
    // The index is cleared only afterwards, so OnClose can still tell which item the cell stood
    // for.
    Guarded([&] { ForEachItem(cell, [](IRecyclingItem& item) { item.OnClose(false, {}); }); });
    cell.m_Index = -1;
    cell.m_IsFirstUse = false;
    cell.GetNode().SetName(cell.m_TemplateName);
    m_Idle.push_back(Ref<RecyclingCell>::Lasting(&cell));
}

// Left until the end of an update, so that a cell that is taken again at once is not switched off and on.
void RecyclingView::HideIdleCells()
{
    for (const Ref<RecyclingCell>& cell : m_Idle) {
        if (cell && cell->IsActive()) {
            cell->SetActive(false);
        }
    }
}

// ---- Keeping up with the view

void RecyclingView::Invalidate()
{
    m_IsStale = true;
    // A sleeping view gets no late frame, in which the stale mark would be handled.
    Wake();
}

void RecyclingView::OnScrolled()
{
    Update();
}

void RecyclingView::OnLateFrame()
{
    if (m_IsStale) {
        Update();
    }
    ScrollView::OnLateFrame();
    // Still stale here means that Update ran out of passes, so the view stays awake to go on in
    // the next frame.
    if (!IsMoving() && !m_IsStale) {
        Sleep();
    }
}

void RecyclingView::Update()
{
    // What a provider or an item asks of the view is done by a further pass; one that never stops asking gets one
    // batch of passes a frame.
    constexpr int kMostPasses = 4;

    Invalidate();
    // A nested call leaves only the stale mark, which the loop of the outer call picks up.
    if (std::exchange(m_IsUpdating, true)) {
        return;
    }
    // The mark is cleared before the pass, so whatever is marked during it leads to another one.
    for (int pass = 0; pass < kMostPasses && std::exchange(m_IsStale, false); ++pass) {
        Guarded([this] { UpdateOnce(); });
    }
    HideIdleCells();
    m_IsUpdating = false;
}

void RecyclingView::UpdateOnce()
{
    // Taken at the start, so that a Refresh from within a provider counts for the next pass and is
    // not lost.
    const bool refills = std::exchange(m_WantsRefill, false);
    FitContent();

    const Range range = RangeInView();
    // Walks a copy, as Recycle removes entries from the map.
    for (const auto& [index, cell] : std::map(m_Shown)) {
        if (index < range.first || index >= range.end) {
            Recycle(index);
        }
    }
    // The end is looked up anew for each item, as it depends on the sizes of those before.
    for (int index = range.first; index < RangeInView().end; ++index) {
        if (refills || !m_Shown.contains(index)) {
            // Recycling first puts the old cell at the end of the idle ones, where a request for
            // the same template finds it before any other.
            Recycle(index);
            Request(index);
        }
        if (const Ref<RecyclingCell> cell = ShownCell(index)) {
            // Measured before it is placed, as a new length changes the total and with it the
            // aligned start. If others move, the mark brings a further pass that fits the content
            // again.
            m_IsStale |= Measure(cell->GetRect(), index);
            PlaceItem(cell->GetRect(), index);
        }
    }
}

void RecyclingView::FitContent()
{
    Content().SetSize(m_Direction, ItemsLength() + m_Padding.Total()[m_Direction]);
    // After the content has shrunk, the offset may lie past the new end. It is left alone during
    // motion, when an elastic view may be past its end for a while.
    if (!IsMoving() && Offset()[m_Direction] > MaxOffset()[m_Direction] + kEdgeSlack) {
        SetOffset(MaxOffset());
    }
}

RecyclingView::Range RecyclingView::RangeInView() const
{
    if (m_IsEmptied) {
        return {};
    }
    // Converts the offset to the items' own lengths. With offset 100, a first item that starts at
    // 10 and a view of 300, items are sought between 90 and 390, less the slack on both sides.
    const float from = Offset()[m_Direction] - AlignedStart(m_Direction, ItemsLength());
    const Range range = ItemsBetween(from + kEdgeSlack, from + Viewport().Size()[m_Direction] - kEdgeSlack);
    // The bounds from ItemsBetween may lie outside the items, such as -1 before the first one.
    return {std::max(range.first, 0), std::min(range.end, m_Count)};
}

void RecyclingView::PlaceItem(RectNode& cell, int index) const
{
    Place(cell, index, AlignedStart(m_Direction, ItemsLength()) + StartOf(index));
}

float RecyclingView::AlignedStart(RectAxis axis, float extent) const
{
    // Padding 10, room 300, extent 100 and fraction 0.5 give 10 + 200 * 0.5 = 110. An extent
    // larger than the room begins right at the padding.
    return m_Padding.Start()[axis] + std::max(InnerSize(axis) - extent, 0.0f) * AlignmentFraction(m_Alignment, axis);
}

float RecyclingView::InnerSize(RectAxis axis) const
{
    return (Viewport().Size() - m_Padding.Total())[axis];
}

// ---- Lists

void RecyclingList::Load(const Fields& fields)
{
    RecyclingView::Load(fields);
    fields.Read("spacing", m_Spacing);
}

Alignment RecyclingList::DefaultAlignment() const
{
    return Direction() == kVertical ? Alignment::Top : Alignment::Left;
}

float RecyclingList::ItemsLength() const
{
    // The starts have one entry more than there are items, and the last includes a spacing that
    // follows no item. Lengths 50 and 70 with spacing 10 give starts 0, 60, 140 and a length of
    // 130.
    return m_Lengths.empty() ? 0 : m_Starts.back() - m_Spacing;
}

float RecyclingList::StartOf(int index) const
{
    return m_Starts[std::min(index, Count())];
}

RecyclingView::Range RecyclingList::ItemsBetween(float from, float to) const
{
    const auto countUpTo = [this](float place) {
        return static_cast<int>(std::ranges::upper_bound(m_Starts, place) - m_Starts.begin());
    };
    // With starts 0, 60, 140 and spacing 10, a view from 55 looks up 65, finds two starts and
    // begins at item 1, as item 0 ended at 50. From 45 it looks up 55 and begins at item 0.
    return {countUpTo(from + m_Spacing) - 1, countUpTo(to)};
}

void RecyclingList::Place(RectNode& cell, int index, float start) const
{
    const Vec2 size = cell.Size();
    cell.PlaceFromStart(Direction(), start, size[Direction()]);
    // A stretched cell takes its width across from the list, less the padding, while others keep
    // their own and are aligned.
    if (cell.IsStretched(Across())) {
        GetPadding().Inset(cell, Across());
    } else {
        cell.PlaceFromStart(Across(), AlignedStart(Across(), size[Across()]), size[Across()]);
    }
}

void RecyclingList::OnCountChanged()
{
    // Lengths already measured survive a change of count, and added items are estimated from the
    // first template.
    m_Lengths.resize(Count(), FirstTemplateSize()[Direction()]);
    SumUp();
}

bool RecyclingList::Measure(const RectNode& cell, int index)
{
    const float length = cell.Size()[Direction()];
    // The provider may have lowered the count while this item was being requested, so the index
    // can be past the end.
    if (index >= Count() || std::exchange(m_Lengths[index], length) == length) {
        return false;
    }
    SumUp();
    return true;
}

// Every item moves the next one on, so that the starts can be searched.
void RecyclingList::SumUp()
{
    m_Starts.resize(1);
    for (const float length : m_Lengths) {
        m_Starts.push_back(m_Starts.back() + std::max(length + m_Spacing, 1.0f));
    }
}

// ---- Grids

void RecyclingGrid::Load(const Fields& fields)
{
    RecyclingView::Load(fields);
    // Stands if the fields give no cell size.
    m_CellSize = FirstTemplateSize();
    fields.Read("cellSize", m_CellSize);
    fields.Read("spacing", m_Spacing);
    Direction() == kVertical ? fields.Read("columns", m_CellsPerLine) : fields.Read("rows", m_CellsPerLine);
}

Vec2 RecyclingGrid::Pitch() const
{
    // At least 1 on each axis, as ItemsBetween divides by it.
    return glm::max(m_CellSize + m_Spacing, 1.0f);
}

int RecyclingGrid::CellsPerLine() const
{
    const RectAxis axis = Across();
    return m_CellsPerLine > 0 ? m_CellsPerLine : CellsThatFit(InnerSize(axis), m_CellSize[axis], m_Spacing[axis]);
}

float RecyclingGrid::ItemsLength() const
{
    // Rounds up: 7 items at 3 a line give 6 / 3 + 1 = 3 lines. No items need the separate case, as
    // the formula would give one line.
    const int lines = Count() > 0 ? (Count() - 1) / CellsPerLine() + 1 : 0;
    return LengthOfCells(lines, m_CellSize[Direction()], m_Spacing[Direction()]);
}

float RecyclingGrid::StartOf(int index) const
{
    // The integer division comes first and yields the line: item 7 at 3 a line with a pitch of 110
    // starts at 2 * 110 = 220.
    return index / CellsPerLine() * Pitch()[Direction()];
}

RecyclingView::Range RecyclingGrid::ItemsBetween(float from, float to) const
{
    const float pitch = Pitch()[Direction()];
    const double perLine = CellsPerLine();
    // With cells of 100, spacing 10 and 3 a line, a view from 105 to 300 gives floor(115 / 110) *
    // 3 = 3 and ceil(300 / 110) * 3 = 9, so items 3 to 8.
    return {ToInt(std::floor((from + m_Spacing[Direction()]) / pitch) * perLine),
            ToInt(std::ceil(to / pitch) * perLine)};
}

void RecyclingGrid::Place(RectNode& cell, int index, float start) const
{
    const RectAxis across = Across();
    // A last line that is only partly filled is aligned like a full one, so its cells stay under
    // those above. Only a grid with less than one line of items is aligned by its actual count.
    const float lineLength = LengthOfCells(std::min(CellsPerLine(), Count()), m_CellSize[across], m_Spacing[across]);
    const float inset = AlignedStart(across, lineLength) + index % CellsPerLine() * Pitch()[across];
    cell.PlaceFromStart(Direction(), start, m_CellSize[Direction()]);
    cell.PlaceFromStart(across, inset, m_CellSize[across]);
}

} // namespace Vantor
