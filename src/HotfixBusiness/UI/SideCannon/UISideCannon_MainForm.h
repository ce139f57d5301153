#pragma once

#include "Bindings/UISideCannon_MainForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixBusiness/UI/SideCannon/UISideCannon_OverviewCell.h"

namespace Vantor {

// The ship page: the combat power, what is mounted, and the way to all side cannons.
class UISideCannon_MainForm final : public UISideCannon_MainFormBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void OnRegisterEvent() override;
    void InitSubView();
    void SetCombatPower();

    CannonSlotPanels m_Slots;
};

} // namespace Vantor
