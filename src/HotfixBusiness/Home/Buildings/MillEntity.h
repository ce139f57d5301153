#pragma once

#include "HotfixBusiness/Home/Buildings/BuildEntity.h"
#include "HotfixBusiness/Home/Buildings/StockPile.h"

namespace Vantor {

class WorldLabel;

// The mill: the store of the bread that the farmland bakes.
class MillEntity final : public BuildEntity {
public:
    // A batch, and a pile.
    static constexpr int kLoavesPerBatch = 5;

    // Shows the piles that the stock fills.
    void ShowItemNum();
    // Hides a pile for each loaf.
    void ReduceBreadNum(int num);
    // Reports a stock above 0.
    void SendMillBearInfo() const;
    double GetStoreNum() const { return curStoreNum; }
    void InheritStock(const BuildEntity& replaced) override;
    void DesMill() { Retire(); }
    void DesFurnace() { DesBuildEntity(); }
    Routine SetShowAddNum();

    Ref<WorldLabel> addNumText;

private:
    void OnInit(const UserData& userData) override;

    StockPile m_Piles;
};

} // namespace Vantor
