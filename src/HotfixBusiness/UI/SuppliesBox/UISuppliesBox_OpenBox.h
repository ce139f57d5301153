#pragma once

#include "Bindings/UISuppliesBox_OpenBox.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// Shows one kind of box and opens it, with boxes that the player holds or with a free daily use.
class UISuppliesBox_OpenBox final : public UISuppliesBox_OpenBoxBindings<Behaviour> {
public:
    void OnInit(const cfg::Battlebox_Type& type);

private:
    void OnCreate() override;
    void ShowBox(const cfg::Battlebox_Type& type);
    void ShowAdverts(const cfg::Battlebox_Type& type, const cfg::Battlebox_Reward& reward);
    void ShowHeld(int itemId, int mostAtOnce);
    void Open(bool isAd) const;

    int boxId = 0;
    int OpenNum = 0;      // opened by one press
    int adsCount = 0;     // opened by one free use
    int adSettingNum = 0; // free uses left
};

} // namespace Vantor
