/*
 * Collects numbered child nodes once, in order, and then switches them on and off, so that piece n
 * sits at index n - 1.
 */
#include "HotfixBusiness/Home/Buildings/StockPile.h"

namespace Vantor {

StockPile::StockPile(Ref<Node> holder, std::string_view prefix)
{
    // The first missing number ends the search: with pieces 1, 2 and 4, only two are found.
    while (const Ref<Node> piece = holder ? holder->Find(fmt::format("{}{}", prefix, m_Pieces.size() + 1)) : nullptr) {
        m_Pieces.push_back(piece);
    }
}

void StockPile::Show(int number) const
{
    if (number >= 1 && number <= std::ssize(m_Pieces)) {
        m_Pieces[number - 1]->SetActive(true);
    }
}

void StockPile::ShowUpTo(int number) const
{
    // Pieces above the number keep their state, so this never lowers a pile.
    for (int i = 0; i < number && i < std::ssize(m_Pieces); ++i) {
        m_Pieces[i]->SetActive(true);
    }
}

void StockPile::HideTop() const
{
    const auto top =
        std::find_if(m_Pieces.rbegin(), m_Pieces.rend(), [](const auto& piece) { return piece->IsActive(); });
    if (top != m_Pieces.rend()) {
        (*top)->SetActive(false);
    }
}

} // namespace Vantor
