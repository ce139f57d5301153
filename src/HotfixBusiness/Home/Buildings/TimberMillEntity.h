#pragma once

#include "HotfixBusiness/Home/Buildings/BuildEntity.h"
#include "HotfixBusiness/Home/Buildings/StockPile.h"

namespace Vantor {

// The timber mill: the store of the planks that are sawn at the bench.
class TimberMillEntity final : public BuildEntity {
public:
    using BuildEntity::SetActiveChild;
    // Adds planks, also beyond the capacity, and shows one more board.
    void SetActiveChild(int num);
    void UpdateStoreNum(int num) { curStoreNum = num; }
    double GetStoreNum() const { return curStoreNum; }
    void UpdateNumText() {}
    void InheritStock(const BuildEntity& replaced) override;
    void DesTimberMill() { Retire(); }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

    StockPile m_Boards;
    int m_CurrentIndex = 0; // the board shown last; it passes from level to level
};

} // namespace Vantor
