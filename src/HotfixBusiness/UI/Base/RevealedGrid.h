#pragma once

#include "Engine/UI/RecyclingView.h"

namespace Vantor {

// A grid of results whose cells appear one after another. The player may scroll it meanwhile: a cell is shown
// exactly when the reveal has reached it, whenever it is filled.
class RevealedGrid {
public:
    using Fill = std::function<void(RecyclingCell& cell, int index)>;

    void Init(RecyclingGrid& grid, int columns, Fill fill);

    // Starts anew with that many hidden cells, and fits the grid's width to them.
    void Reset(int count);
    // Makes the grid as high as the rows of that many cells, `mostRows` at most, and the band behind it as high as the
    // grid with `above` and `below` more, so that the band holds what it shows and no bare stretch. The band is a
    // sibling of the grid; both have their pivots in their middles. Gives the band's top edge.
    float FitBand(int count, int mostRows, RectNode& band, float above, float below) const;
    // Shows the next cell, and scrolls to the row before it.
    void RevealNext();

private:
    Ref<RecyclingGrid> m_Grid;
    int m_ColumnCount = 1;
    int m_RevealedCount = 0;
};

} // namespace Vantor
