#pragma once

#include "Bindings/UILoginForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

class RecyclingCell;

// The title screen, where the player confirms an account and, without automatic login, picks a server.
class UILoginForm final : public UILoginFormBindings<UILocalForm> {
public:
    static std::string GenerateRandomGuestID();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void InitServerList();
    void InitAccount();
    Ref<RecyclingCell> OnGetItemByRowColumn(int index);
    void OnClickLogin();
    void OnClickServer(int index);
};

// A form with nothing on it.
class UILoadingSceneForm final : public UILocalForm {};

} // namespace Vantor
