/*
 * Finds the colliders that touch a volume, by means of a grid over the X-Z plane in which each is
 * filed under the one cell of its centre. A move is only noted by MarkMoved; FindTouching files
 * the noted ones anew before it searches, so many moves between two searches cost one filing. As
 * colliders stick out of their cells, a search is widened by the longest reach filed so far.
 */
#include "Engine/Physics/ColliderGrid.h"

#include "Engine/Core/Layers.h"
#include "Engine/Physics/Collider.h"

#include <utility>

namespace Vantor {
namespace {

constexpr float kCellSize = 3;
// The cells repeat, which bounds their number however far the battle travels. A power of two.
constexpr int64_t kCellsPerSide = 64;

int64_t CellOf(float coordinate)
{
    // Rounds down and not towards 0, so -1 falls into cell -1 and cell 0 is no wider than the
    // others.
    return FloorToInt(coordinate / kCellSize);
}

size_t IndexOf(int64_t column, int64_t row)
{
    // The mask wraps negative numbers too: column -1 becomes 63, and 64 becomes 0. Places 64 * 3 =
    // 192 units apart share a cell, and the box test in FindTouching tells them apart.
    return (row & (kCellsPerSide - 1)) * kCellsPerSide + (column & (kCellsPerSide - 1));
}

// False for bounds that are not numbers.
bool Touch(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace

ColliderGrid::ColliderGrid() : m_Cells(kCellsPerSide * kCellsPerSide) {}

void ColliderGrid::Add(Collider& collider)
{
    // Adding a collider again keeps its entry and serial, and only marks it as moved.
    m_Entries.try_emplace(&collider, Entry{&collider, ++m_LastSerial});
    MarkMoved(collider);
}

void ColliderGrid::Remove(const Collider& collider)
{
    if (const auto found = m_Entries.find(&collider); found != m_Entries.end()) {
        // The cell points to the entry and m_Moved names its collider, so both are cleared before
        // the entry goes. A name left in m_Moved would make at() throw in FileMoved.
        Unfile(found->second);
        if (found->second.hasMoved) {
            std::erase(m_Moved, &collider);
        }
        m_Entries.erase(found);
    }
    if (m_Entries.empty()) {
        // The reach only grows while there are entries, so one huge collider widens the searches
        // until the grid is empty.
        m_LongestReach = 0;
    }
}

void ColliderGrid::MarkMoved(const Collider& collider)
{
    const auto found = m_Entries.find(&collider);
    // The flag keeps a collider from being listed twice. One that is not in the grid, such as a
    // disabled one, is ignored.
    if (found != m_Entries.end() && !std::exchange(found->second.hasMoved, true)) {
        m_Moved.push_back(&collider);
    }
}

void ColliderGrid::Unfile(Entry& entry)
{
    if (entry.cell) {
        std::erase(*entry.cell, &entry);
    }
}

void ColliderGrid::FileMoved()
{
    for (const Collider* collider : m_Moved) {
        Entry& entry = m_Entries.at(collider);
        entry.hasMoved = false;
        entry.volume = collider->WorldVolume();
        entry.bounds = entry.volume.WorldBounds();
        m_LongestReach = std::max({m_LongestReach, entry.bounds.Extents().x, entry.bounds.Extents().z});
        auto* cell = &m_Cells[IndexOf(CellOf(entry.volume.center.x), CellOf(entry.volume.center.z))];
        // A move within the same cell renews the volume and bounds but leaves the cell lists
        // alone.
        if (cell != entry.cell) {
            Unfile(entry);
            entry.cell = cell;
            cell->push_back(&entry);
        }
    }
    m_Moved.clear();
}

template <typename Visit>
void ColliderGrid::ForEachNear(const Bounds& bounds, Visit visit) const
{
    const auto cellsAlong = [&](int axis) {
        const int64_t first = CellOf(bounds.min[axis] - m_LongestReach);
        // Bounds from 10 to 11 with a reach of 2 search from 8 to 13, which is cells 2 to 4. The
        // range stops at 64 cells, for beyond that they repeat and a collider would be found
        // twice.
        return std::pair(first, std::min(CellOf(bounds.max[axis] + m_LongestReach), first + kCellsPerSide - 1));
    };
    const auto [firstColumn, lastColumn] = cellsAlong(0);
    const auto [firstRow, lastRow] = cellsAlong(2);
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        for (int64_t column = firstColumn; column <= lastColumn; ++column) {
            for (const Entry* entry : m_Cells[IndexOf(column, row)]) {
                visit(*entry);
            }
        }
    }
}

void ColliderGrid::FindTouching(const Volume& volume, uint32_t layerMask, std::vector<Collider*>& found)
{
    FileMoved();
    m_Hits.clear();
    const Bounds bounds = volume.WorldBounds();
    ForEachNear(bounds, [&](const Entry& entry) {
        // The cheap box test comes first, the exact overlap last.
        if (Touch(bounds, entry.bounds) && (LayerMask(entry.collider->GetNode().Layer()) & layerMask) != 0 &&
            volume.Overlaps(entry.volume)) {
            m_Hits.push_back(&entry);
        }
    });
    // The nearest centre comes first. At equal distance the serial decides, so the result follows
    // the order of adding and not that of the cells.
    std::ranges::sort(m_Hits, {}, [&](const Entry* entry) {
        return std::pair(glm::distance(entry->volume.center, volume.center), entry->serial);
    });
    found.clear();
    std::ranges::transform(m_Hits, std::back_inserter(found), &Entry::collider);
}

} // namespace Vantor
