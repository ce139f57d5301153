#pragma once

#include "Bindings/UIGMForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// The developers' console: commands for the server, items, and the hit points of battles as numbers.
class UIGMForm final : public UIGMFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    void RunCommand();
    void AddEnteredItem();
    static void AddThing(int itemId, int count);
    void ShowHelp();
    void OnShowHp(bool isOn);
};

} // namespace Vantor
