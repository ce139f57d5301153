/*
 * Draws the bread stock as piles and reports it to the server. The stock is raised from outside,
 * so ShowItemNum has to be called after a change for the piles to follow.
 */
#include "HotfixBusiness/Home/Buildings/MillEntity.h"

#include "Engine/Text/WorldLabel.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Home/Buildings/CountPopup.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Module/HomeModule.h"

namespace Vantor {

void MillEntity::ShowItemNum()
{
    // A pile that is begun counts as one: 11 loaves give 2.2, so three piles. Piles above that
    // number are not hidden.
    m_Piles.ShowUpTo(CeilToInt(curStoreNum / kLoavesPerBatch));
}

void MillEntity::ReduceBreadNum(int num)
{
    curStoreNum = std::max(0.0, curStoreNum - num);
    for (int i = 0; i < num; ++i) {
        m_Piles.HideTop();
    }
}

void MillEntity::SendMillBearInfo() const
{
    if (curStoreNum > 0) {
        GetModule<HomeModule>().HomeSyncReq(ToNumber(BuildType::Mill), ToInt(curStoreNum), 0, 0);
    }
}

void MillEntity::InheritStock(const BuildEntity& replaced)
{
    BuildEntity::InheritStock(replaced);
    // Comes after the base call, as it draws from curStoreNum.
    ShowItemNum();
}

Routine MillEntity::SetShowAddNum()
{
    PopUpCount(addNumText->GetNode());
    // The punch takes 0.5 s, so the label rests for 0.3 s before it goes.
    co_await Delay(0.8s);
    addNumText->SetActive(false);
}

void MillEntity::OnInit(const UserData& userData)
{
    BuildEntity::OnInit(userData);
    WoodStorageLimit = HomeScene::Attribute(cfg::EAttributeType::BreadStorageLimit);
    m_Piles = StockPile(GetNode(), "Bread_");
}

} // namespace Vantor
