#pragma once

#include "Bindings/UISideCannon_OverviewForm.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewCell.h"

namespace Vantor {

// All side cannons with the slots of the line-up, and on a second tab their compendium.
// It is opened with the filter to show: 0 for all, or a type.
class UISideCannon_OverviewForm final : public UISideCannon_OverviewFormBindings<UILocalForm> {
public:
    void SwitchTab(int index) { m_Tabs.SwitchTab(index); }
    void SetRefreshToggle(int type);

    // Replace mode: all slots of the cannon's type are taken, and the player picks the one to give up.
    void SetMeskSideCannon(int id, int type);
    void OnBtnTypeEvent();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void SelectBtn(int index);
    void OnToggleClick(int index, bool isOn);
    void Refresh();
    void InitSubView();
    Ref<RecyclingCell> OnGetItem(int index);
    void OnBtnOneUpSetEvent() const;
    void OnBtnResLibraryEvent();

    // A copy, as the module sorts its lists anew while cells are still being asked for.
    std::vector<SideCannonItemDatas> list_SideCannonItemDatas;
    CannonSlotPanels m_Slots;
    TabButtons m_Tabs;
    PageSlot m_Page;
    int ToggleIndex = 0;
    int SetUpCount = 0; // the cannons that can be raised now
};

} // namespace Vantor
