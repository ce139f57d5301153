#pragma once

#include "Bindings/UIDialogForm.h"
#include "Bindings/UIJumpStoreForm.h"
#include "Bindings/UILoadingForm.h"
#include "Main.Runtime/UI/DialogParams.h"
#include "Main.Runtime/UI/UIBaseForm.h"

// The children of UIInitRootForm.

namespace Vantor {

// The loading bar, which glides up to the last progress reported.
class UILoadingForm final : public UILoadingFormBindings<UIBaseForm> {
public:
    void ResetLoading();
    void RefreshProgress(float cur, float total, const std::string& tips);

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_CurProgress = 0;
    float m_ShowProgress = 0;
    float m_ElapsedTime = 0;
    std::string m_ShowTxt;
    int m_CurIndex = 0; // the number of dots after the tip
    float m_CurIndexTime = 0;
};

// A message with up to two buttons.
class UIDialogForm final : public UIDialogFormBindings<UIBaseForm> {
public:
    void OpenView(std::optional<DialogParams> dialogParams);
    void CloseView() { SetActive(false); }

    // For a third button, which this view does not have.
    void OnClickOther() { Answer(m_DialogParams.OnClickOther); }

private:
    void OnCreate() override;
    void Run(DialogParams::Action action) const;
    void Answer(const DialogParams::Action& action);

    DialogParams m_DialogParams;
};

// Sends the player to the store when the application is too old to go on.
class UIJumpStoreForm final : public UIJumpStoreFormBindings<UIBaseForm> {
public:
    // The same jump, limited to one store application.
    static void JumpMarketShop(const std::string& appPackage, const std::string& marketPackage);

private:
    void OnCreate() override;
};

} // namespace Vantor
