#pragma once

#include "Bindings/UnlockFunctionForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// Shows a function that has been unlocked and flies its icon to its button. Only then do the locks hear of it.
// It is opened with the function's cfg::RowPtr<cfg::FunctionUnlock>.
class UnlockFunctionForm final : public UnlockFunctionFormBindings<UILocalForm> {
private:
    void OnCreate() override;
    void OnOpen(const UserData& userData) override;

    void SetUnlockUI();
    Task<> PlayEffect();
    // None for a function without a button, and while the main screen is closed.
    Ref<RectNode> GetTarget() const;
    void CheckClose();

    Ref<CanvasGroup> m_BgCanvasGroup;
    Ref<Node> m_TransIcon;
    Vec2 m_DefaultIconPos{0};
    cfg::RowPtr<cfg::FunctionUnlock> m_Cfg;
};

} // namespace Vantor
