#pragma once

#include "Framework/UI/UIFormLogic.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Main.Runtime/UI/FormCanvas.h"

#include <functional>

namespace Vantor {

// The base of the launcher's views: a sorting layer of its own that fades in and out.
class UIBaseForm : public UIFormLogic, public IMessenger {
public:
    static constexpr int DepthFactor = FormCanvas::kDepthFactor;

    // The font material for the plain labels of the views that are initialised from now on. None is ignored.
    static void SetMainFont(MaterialPtr font);

    int Depth() const { return m_CachedCanvas->SortingOrder(); }

    virtual void Open();
    // With `ignoreFade`, or on an inactive view, nothing happens and `fadeComplete` is not called.
    virtual void Open(bool ignoreFade, float fadeTime, std::function<void()> fadeComplete);
    virtual void Close();
    // With `ignoreFade` the form closes at once; else an inactive view stays open. Neither calls `fadeComplete`.
    virtual void Close(bool ignoreFade, float fadeTime, std::function<void()> fadeComplete);
    virtual void StopFades();

    void OnRegisterEvent() override {}
    void OnUnRegisterEvent() override {}
    void SendEvent(uint32_t eventName, UserData sender) override;
    void RegisterEvent(uint32_t eventName, const RegistFunction& function) override;
    void UnRegisterEvent(uint32_t eventName, const RegistFunction& function) override;

    // The canvas's order before any change of depth.
    int OriginalDepth = 0;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnResume() override { Open(); }
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    Routine Fade(float alpha, float duration, std::function<void()> fadeComplete, bool thenClose);

    Ref<Canvas> m_CachedCanvas;
    Ref<CanvasGroup> m_CanvasGroup;
    Routine m_OpenFade;
    Routine m_CloseFade;
    bool m_IsShutdown = false;
};

} // namespace Vantor
