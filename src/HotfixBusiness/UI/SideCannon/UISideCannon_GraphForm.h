#pragma once

#include "Bindings/UISideCannon_GraphForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

#include <vector>

namespace Vantor {

// The compendium: sets of cannons, each of which gives a bonus once its members are strong enough.
class UISideCannon_GraphForm final : public UISideCannon_GraphFormBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    void OnRegisterEvent() override;

    std::vector<int> compendiumLists;
};

} // namespace Vantor
