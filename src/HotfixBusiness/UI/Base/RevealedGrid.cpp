/*
 * Reveals a grid's cells in order by means of one counter, which both the fill callback and
 * RevealNext consult. Init comes first, then Reset for each new list, then RevealNext once for
 * each cell.
 */
#include "HotfixBusiness/UI/Base/RevealedGrid.h"

#include "HotfixBusiness/UI/Base/UIHelper.h"

#include <algorithm>

namespace Vantor {

void RevealedGrid::Init(RecyclingGrid& grid, int columns, Fill fill)
{
    m_Grid = grid;
    m_ColumnCount = columns;
    grid.Init(0, [this, fill = std::move(fill)](int index) -> Ref<RecyclingCell> {
        RecyclingCell& cell = m_Grid->NewCell(m_Grid->FirstTemplateName());
        fill(cell, index);
        cell.SetActive(index < m_RevealedCount);
        return cell;
    });
}

void RevealedGrid::Reset(int count)
{
    m_RevealedCount = 0;
    // Emptying the grid first makes the new cells get filled after the counter is back at 0, and
    // so start hidden.
    m_Grid->SetCount(0);
    UIHelper::CalcGridListWidth(*m_Grid, std::min(count, m_ColumnCount));
    m_Grid->SetCount(count);
}

void RevealedGrid::FitBand(int count, int mostRows, const Band& band) const
{
    // Rounds up to full rows: 7 cells in 3 columns need 3. An empty list still gets one row.
    const int rows = std::clamp((count + m_ColumnCount - 1) / m_ColumnCount, 1, mostRows);
    UIHelper::CalcGridListHeight(*m_Grid, rows);
    const RectNode& grid = m_Grid->GetRect();
    // The grid's height is already the new one here. With its middle at 0, a height of 300 and
    // room of 60 and 40, the band reaches from 210 to -190: 400 high, with its middle at 10.
    const float middle = grid.AnchoredPosition().y;
    const float top = middle + grid.Height() / 2 + band.above;
    const float bottom = middle - grid.Height() / 2 - band.below;
    band.node.SetHeight(top - bottom);
    band.node.SetAnchoredPosition({band.node.AnchoredPosition().x, (top + bottom) / 2});
    for (RectNode* head : band.heads) {
        if (head) {
            head->SetAnchoredPosition({head->AnchoredPosition().x, top + band.rise});
        }
    }
}

void RevealedGrid::RevealNext()
{
    const int index = m_RevealedCount++;
    // A cell out of view is absent here; the raised counter makes it active once it is filled.
    if (const Ref<RecyclingCell> cell = m_Grid->ShownCell(index)) {
        cell->SetActive(true);
    }
    m_Grid->MoveToIndex(index - m_ColumnCount);
}

} // namespace Vantor
