#pragma once

#include "Bindings/UIEquipSchemeForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Scheme/SchemeDropDown.h"

namespace Vantor {

// Shows one line-up scheme at a time, to put it into use, rename it or go and edit it.
class UIEquipSchemeForm final : public UIEquipSchemeFormBindings<UILocalForm> {
public:
    void OpenGridsRefresh();
    // Leaves for the equipment editor, which works on the scheme that is shown.
    void OpenEditor();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void ShowScheme(int index);
    void RefreshName();
    Ref<RecyclingCell> OnGetTotalItem(int index);
    void IsShowViewItem(int index);
    Task<> Btn_YesClick();

    SchemeDropDown m_DropDown;
    int temp_SchemeIndex = 0; // the one shown
    bool m_IsLeavingForEditor = false;
};

} // namespace Vantor
