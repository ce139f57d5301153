#pragma once

#include "Bindings/UIPartner_GraphForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

// The page of the heroes' sets: each set grows a level once all its members have reached the stars that it asks.
class UIPartner_GraphForm final : public UIPartner_GraphFormBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    void OnRegisterEvent() override;

    std::vector<int> compendiumLists; // the sets, in the order of the table
};

} // namespace Vantor
