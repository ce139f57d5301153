#pragma once

#include "Engine/UI/Canvas.h"
#include "Framework/UI/UIFormLogic.h"
#include "HotfixBusiness/UI/Base/SubViewList.h"
#include "HotfixCommon/Constant/UIFormData.h"
#include "Main.Runtime/UI/FormCanvas.h"

namespace Vantor {

// The base of the game's forms: a sorting layer that fills the screen, fades as one and drives its sub-views.
//
//     class UIShopForm final : public UIShopFormBindings<UILocalForm> {
//         void OnInit(const UserData& userData) override
//         {
//             UILocalForm::OnInit(userData);
//             m_Btn_Close->onClick.Add(this, &UIShopForm::Close);
//         }
//         void OnRegisterEvent() override { GameEntry::Event().Subscribe<ItemChangeEventArgs>(this, &UIShopForm::Draw);
//         }
//     };
//
// The widgets are bound at creation. A close ends all of the form's subscriptions to events, and its Routines.
// An override of OnCreate, OnInit, OnOpen, OnUpdate or OnClose calls this class's first.
class UILocalForm : public UIFormLogic {
public:
    static constexpr int DepthFactor = FormCanvas::kDepthFactor;

    // Closes the form at once.
    virtual void Close();

    Ref<CanvasGroup> GetCanvasGroup() const { return m_CanvasGroup; }
    int Depth() const { return m_CachedCanvas->SortingOrder(); }

    void AddSubView(Ref<UILogicSubView> view) { m_UILogicSubViews.Add(view); }
    void RemoveSubView(Ref<UILogicSubView> view) { m_UILogicSubViews.Remove(view); }

    // The canvas's order before any change of depth.
    int OriginalDepth = 0;

protected:
    void OnCreate() override { BindWidgets(); }
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // At every open, before the sub-views are opened.
    virtual void OnRegisterEvent() {}
    // At every close: only for listeners of other signals than the event pool's.
    virtual void OnUnRegisterEvent() {}
    virtual void InitSubViewComponents(const UserData& userData);

    // Cancelled when this opening ends: for the waits of a Task, and for pages that are loading.
    CancellationToken WhileOpen() const { return m_Opening.Token(); }

    bool m_IsShutdown = false;
    bool m_IsShowFormView = true;
    std::shared_ptr<UIFormData> m_UIFormData;

private:
    // The generated bindings override it.
    virtual void BindWidgets() {}

    Ref<Canvas> m_CachedCanvas;
    Ref<CanvasGroup> m_CanvasGroup;
    SubViewList m_UILogicSubViews;
    CancellationSource m_Opening;
};

} // namespace Vantor
