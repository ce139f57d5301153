#pragma once

#include "Bindings/UIMain_MoreForm.h"
#include "Bindings/UIMain_MoreItems.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// One entry of the More menu.
class UIMain_MoreItems final : public UIMain_MoreItemsBindings<UIBehaviour> {
public:
    // Only the first call does anything.
    void OnInit();
    void GetMoreItemIndex(int index);

private:
    void OnPresetEvent();

    bool m_IsInit = false;
    bool flag = false; // it leads somewhere
};

// The More menu: the account and six further functions, of which only the schemes exist.
class UIMain_MoreForm final : public UIMain_MoreFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    Ref<RecyclingCell> OnGetItem(int itemIndex);
};

} // namespace Vantor
