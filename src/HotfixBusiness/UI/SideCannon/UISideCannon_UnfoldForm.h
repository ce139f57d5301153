#pragma once

#include "Bindings/UISideCannon_UnfoldForm.h"
#include "HotfixBusiness/UI/Base/TabPages.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

// The main screen's ship tab, which holds the ship page or the supply boxes. It is opened with the tab to select.
class UISideCannon_UnfoldForm final : public UISideCannon_UnfoldFormBindings<UISubView> {
public:
    static constexpr int kShipTab = 0;
    static constexpr int kBoxesTab = 1;

    void SwitchTab(int index) { m_Tabs.SwitchTab(index); }

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    Task<> SelectBtn(int index);

    TabButtons m_Tabs;
    PageSlot m_Page;
};

} // namespace Vantor
