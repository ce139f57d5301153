#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

// The goods that a building shows: the children of one node that are named by a prefix and a number from 1.
class StockPile {
public:
    StockPile() = default;
    // Without a holder it is empty.
    StockPile(Ref<Node> holder, std::string_view prefix);

    // A number without a piece shows nothing.
    void Show(int number) const;
    void ShowUpTo(int number) const;
    // Hides the shown piece of the highest number, if there is one.
    void HideTop() const;

private:
    std::vector<Ref<Node>> m_Pieces;
};

} // namespace Vantor
