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
    // Shows the next cell, and scrolls to the row before it.
    void RevealNext();

private:
    Ref<RecyclingGrid> m_Grid;
    int m_ColumnCount = 1;
    int m_RevealedCount = 0;
};

} // namespace Vantor
