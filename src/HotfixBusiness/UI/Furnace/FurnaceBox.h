#pragma once

#include "Bindings/FurnaceBox.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/UI/Equipment/EquipmentItem.h"

namespace Vantor {

struct FurnaceSellEquipInfoListEventArgs;
struct FurnaceStartZiDongEventArgs;

// The furnace in the middle of the main screen: a tap opens a chest, and what comes out is kept or sold by the
// player's rules. It also runs the automatic furnace, cycle after cycle. The main screen drives it.
class FurnaceBox final : public FurnaceBoxBindings<Behaviour> {
public:
    void OnInit();
    void OnOpen();
    void OnClose();
    // As the main screen shows or hides its pages.
    void GetRect_EquipPanelActive(bool flag);

    // Splits the pieces that came out of one opening into those the rules keep and those they sell, in their order.
    static std::pair<std::vector<EquipInfoPtr>, std::vector<EquipInfoPtr>>
    SplitByRules(const std::vector<EquipInfoPtr>& pieces);

private:
    void OnCreate() override { GetBindComponents(GetNode()); }

    void RefreshView();
    void RefreshCount();
    void RefreshLevel();
    void RefreshRed();
    void SetEquipItem();
    Task<> SetEquipIcon();
    void PlayAni(std::string_view aniName, bool loop);

    void OnFurnaceClick();
    Task<> OpenRequestEquip(bool flag);
    void FurnaceOpenReplaceEquip();
    static void SellEquip(const std::vector<EquipInfoPtr>& list);
    void OnStartSuccess(const FurnaceStartZiDongEventArgs& e);
    Task<> NextCycle();
    void ResumeAutoFurnace();
    void OnEquipWearSuccess();
    void OnEquipSellSuccess();
    void OnSellEquipInfoList(const FurnaceSellEquipInfoListEventArgs& e);
    void OnEquipListRefresh();
    void Btn_UpFurEvent();

    Task<> ShowSaleEffect();
    void HideSaleEffects();
    bool IsAutomatic() const { return m_IsFurnaceStart; }
    void ShowNoChests();

    std::vector<Ref<EquipmentItem>> equipmentItemsList;
    std::vector<EquipInfoPtr> equipInfoList;
    std::vector<EquipInfoPtr> TempequipInfoList;
    int costId = 0;
    bool IsClick = true;
    bool m_IsFurnaceStart = false; // of the last FurnaceStartZiDongEventArgs
    int m_Count = 0;
    int m_CyclesDue = 0; // waits of the automatic furnace before its next opening
    std::vector<int> list_Eitity;
};

} // namespace Vantor
