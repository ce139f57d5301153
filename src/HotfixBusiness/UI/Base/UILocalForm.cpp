/*
 * Takes a form through its life and passes init, open, update and close on to its sub-views.
 * OnInit prepares the canvas and the CanvasGroup, which the later steps use without a check.
 * OnOpen registers listeners before the sub-views open, and OnClose ends them after the sub-views
 * have closed.
 */
#include "HotfixBusiness/UI/Base/UILocalForm.h"

#include "Engine/Tween/Tween.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

void UILocalForm::Close()
{
    GameEntry::UI().CloseUIForm(this);
}

void UILocalForm::OnInit(const UserData& userData)
{
    InitSubViewComponents(userData);
    m_CachedCanvas = FormCanvas::SetUp(GetNode());
    // Read before OnDepthChanged can alter the canvas, since SetDepth takes this order as an input
    // each time.
    OriginalDepth = m_CachedCanvas->SortingOrder();
    m_CanvasGroup = GetNode().GetOrAdd<CanvasGroup>();
}

void UILocalForm::InitSubViewComponents(const UserData& userData)
{
    m_UILogicSubViews.Call(&UILogicSubView::OnInit, userData);
}

void UILocalForm::OnOpen(const UserData& userData)
{
    m_Opening.Renew();
    m_UIFormData = userData.As<UIFormData>();
    // Form data with isOpenView off closes the form here, before a listener is registered or a
    // sub-view opened.
    if (m_UIFormData && !m_UIFormData->isOpenView) {
        m_IsShowFormView = false;
        Close();
        return;
    }
    // A fade of the last opening must not go on in this one.
    Tweens::Kill(m_CanvasGroup);
    m_CanvasGroup->SetAlpha(1);
    GetNode().SetAsLastSibling();
    OnRegisterEvent();
    m_UILogicSubViews.Call(&UILogicSubView::OnOpen, userData);
}

void UILocalForm::OnClose(bool isShutdown, const UserData& userData)
{
    // Comes first, so that the waits and loading pages of this opening are cancelled before the
    // sub-views close.
    m_Opening.Cancel();
    // A closed form must stop listening even if one of its sub-views fails to close.
    Guarded([&] { m_UILogicSubViews.Call(&UILogicSubView::OnClose, isShutdown, userData); });
    m_IsShutdown = isShutdown;
    OnUnRegisterEvent();
    GameEntry::Event().UnsubscribeAll(this);
}

void UILocalForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_UILogicSubViews.Call(&UILogicSubView::OnUpdate, elapseSeconds, realElapseSeconds);
}

void UILocalForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    FormCanvas::SetDepth(*m_CachedCanvas, OriginalDepth, uiGroupDepth, depthInUIGroup);
}

} // namespace Vantor
