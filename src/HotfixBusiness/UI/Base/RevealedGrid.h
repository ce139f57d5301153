#pragma once

#include "Engine/UI/RecyclingView.h"

#include <initializer_list>

namespace Vantor {

// A grid of results whose cells appear one after another. The player may scroll it meanwhile: a cell is shown
// exactly when the reveal has reached it, whenever it is filled.
class RevealedGrid {
public:
    using Fill = std::function<void(RecyclingCell& cell, int index)>;

    void Init(RecyclingGrid& grid, int columns, Fill fill);

    // Starts anew with that many hidden cells, and fits the grid's width to them.
    void Reset(int count);
    // A band behind the grid: how much higher it reaches than the rows, and lower, and the heads (a title, a ribbon,
    // its light) whose middles stand `rise` above its top edge, or below it where `rise` is negative. Absent heads
    // are passed as null.
    struct Band {
        RectNode& node;
        float above;
        float below;
        std::initializer_list<RectNode*> heads;
        float rise;
    };
    // Makes the grid as high as the rows of that many cells, `mostRows` at most, and the band as high as the grid with
    // its room above and below, so that the band holds what it shows and no bare stretch; its heads stand on it. The
    // band is a sibling of the grid; both have their pivots in their middles.
    void FitBand(int count, int mostRows, const Band& band) const;
    // Shows the next cell, and scrolls to the row before it.
    void RevealNext();

private:
    Ref<RecyclingGrid> m_Grid;
    int m_ColumnCount = 1;
    int m_RevealedCount = 0;
};

} // namespace Vantor
