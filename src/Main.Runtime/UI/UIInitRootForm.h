#pragma once

#include "Bindings/UIInitRootForm.h"
#include "Main.Runtime/Settings/LocalLanguageSettings.h"
#include "Main.Runtime/UI/DialogParams.h"
#include "Main.Runtime/UI/UIBaseForm.h"

namespace Vantor {

class UIDialogForm;
class UILoadingForm;

// The launcher's root view: the launch picture, the loading bar, a dialog and the store prompt. It lies above all
// forms and outlives the launcher, as the game goes on using its loading bar.
class UIInitRootForm final : public UIInitRootFormBindings<UIBaseForm> {
public:
    static Ref<UIInitRootForm> Instance() { return s_Instance; }

    // Ends a start that cannot go on: logs the cause and shows a built-in text, with a button that quits.
    static void Fail(std::string_view cause, int textId = BuiltInText::kCannotLoad);

    // Closing waits until a refresh has reached its total, and then a moment longer. The first closing, or the first
    // dialog, also ends the start's haste: until then frames follow each other at the highest rate, since each of the
    // start's steps (a read, a module, a form's art) ends a frame, and a pause after each would only add up.
    void OnOpenLoadingForm(bool isOpen);
    void OnRefreshLoadingProgress(float cur, float total, const std::string& tips = {});

    void OnOpenUIDialogForm(std::optional<DialogParams> dialogParams);
    // The dialog with a built-in text and one button.
    void OpenMessage(int textId, DialogParams::Action onConfirm = nullptr);
    void OpenQuittingMessage(int textId);
    void CloseUIDialogForm();

    void OpenJumpStore();
    void OnCloseLaunchView();

private:
    void OnCreate() override;
    Routine CloseLoadingWhenDone();
    void EndStartHaste();

    static inline Ref<UIInitRootForm> s_Instance;

    Ref<UILoadingForm> m_LoadingForm;
    Ref<UIDialogForm> m_DialogForm;
    bool m_IsLoaded = false;
    std::optional<int> m_FrameRateAfterStart;
};

} // namespace Vantor
