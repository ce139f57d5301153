#pragma once

#include "HotfixBusiness/Home/Buildings/BuildEntity.h"
#include "HotfixBusiness/Home/Buildings/StockPile.h"

namespace Vantor {

// The lumberyard: the village's store of wood.
class LumberlardEntity final : public BuildEntity {
public:
    void StoreWood(int amount);
    // With `isReduce` the character's bag pays first. The pile loses one piece, whatever the amount.
    void ReduceWoodNum(int num, bool isReduce);
    // Leaves the pile as it is.
    void SetCurStoreNum(int num) { storedWoodCount = num; }
    int GetCampWoodNum() const { return storedWoodCount; }
    int GetCampStoreWoodCount() const { return storedWoodCount; }
    void InheritStock(const BuildEntity& replaced) override;
    double StoredAmount() const override { return storedWoodCount; }
    void DesLumberland() { Retire(); }

    int addCount = 0; // the throws that it has received
    int storedWoodCount = 0;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnSetActiveChild();

    StockPile m_WoodContent;
};

} // namespace Vantor
