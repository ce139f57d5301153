#pragma once

#include "Engine/UI/Label.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"

namespace Vantor {

class UILocalForm;

// The modal background of a form, which it can close at a tap or after a while. Its first label is the hint to tap.
// Template fields: modelClose (false), autoClose (false), autoCloseTime (1000 ms).
class ModelComp final : public Behaviour {
public:
    // A press on the background that begins sooner than this after the form opens was meant for what lay there before:
    // it neither closes the form nor reaches what the background covers. The player has not seen the form yet.
    static constexpr float kOpeningGrace = 0.4f;

    // The background of a form that has it as its child "ModelBg".
    static Ref<ModelComp> Of(const Behaviour& form);

    void Load(const Fields& fields) override;

    // Switching it off hides the hint too.
    void SetClickClose(bool need);
    void ShowCloseText(bool val);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<UILocalForm> Form() const;
    void CloseForm();

    Ref<UIButtonSuper> m_BtnModel;
    Ref<Label> m_CloseTxt;
    bool m_ModelClose = false;
    bool m_AutoClose = false;
    int m_AutoCloseTime = 1000;
    std::optional<int> m_Timer;
};

} // namespace Vantor
