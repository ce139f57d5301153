#pragma once

#include "HotfixBusiness/UI/Base/UISubView.h"

namespace Vantor {

class RedPointNode;

// The main screen's button for the offline rewards, which rattles while there is an hour's worth to claim.
class OfflineBtn final : public UISubView {
public:
    void OnInit(const UserData& userData) override;

private:
    void OnRegisterEvent() override;
    void OnUnRegisterEvent() override;

    void OnOfflineRedChange(const RedPointNode& node);
    void OnOffline();
};

} // namespace Vantor
