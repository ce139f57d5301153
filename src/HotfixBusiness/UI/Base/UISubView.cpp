/*
 * Passes the steps of a sub-view down the tree of its own sub-views and tracks whether it is open
 * and shown. An open makes it available and visible before its sub-views open; a close runs the
 * other way, sub-views first. UISubView adds the event subscriptions, which last from open to
 * close.
 */
#include "HotfixBusiness/UI/Base/UISubView.h"

#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/UI/ChangeLanguageEvent.h"
#include "Main.Runtime/UI/UIBaseForm.h"

namespace Vantor {

void SubViewList::Remove(Ref<UILogicSubView> view)
{
    if (const auto found = std::ranges::find(m_Views, view); found != m_Views.end()) {
        m_Views.erase(found);
    }
}

void UILogicSubView::SetVisible(bool visible)
{
    // While closed, a request is dropped and not kept for the next open. A repeat of the current
    // state also stops here.
    if (m_Available && std::exchange(m_Visible, visible) != visible) {
        InternalSetVisible(visible);
    }
}

void UILogicSubView::InternalSetVisible(bool visible)
{
    SetActive(visible);
    // The sub-views follow without a change to their own m_Visible.
    m_UILogicSubViews.Call(&UILogicSubView::InternalSetVisible, visible);
}

void UILogicSubView::OnInit(const UserData& userData)
{
    InitSubViewComponents(userData);
}

void UILogicSubView::InitSubViewComponents(const UserData& userData)
{
    m_UILogicSubViews.Call(&UILogicSubView::OnInit, userData);
}

void UILogicSubView::OnRecycle()
{
    m_UILogicSubViews.Call(&UILogicSubView::OnRecycle);
}

void UILogicSubView::OnOpen(const UserData& userData)
{
    m_Opening.Renew();
    // Must precede SetVisible, which ignores requests while m_Available is false.
    m_Available = true;
    SetVisible(true);
    m_UILogicSubViews.Call(&UILogicSubView::OnOpen, userData);
}

void UILogicSubView::OnClose(bool isShutdown, const UserData& userData)
{
    m_Opening.Cancel();
    m_UILogicSubViews.Call(&UILogicSubView::OnClose, isShutdown, userData);
    // Needs m_Available to be still true, or the node would stay active after the close.
    SetVisible(false);
    m_Available = false;
}

void UILogicSubView::OnPause()
{
    SetVisible(false);
    m_UILogicSubViews.Call(&UILogicSubView::OnPause);
}

void UILogicSubView::OnResume()
{
    SetVisible(true);
    m_UILogicSubViews.Call(&UILogicSubView::OnResume);
}

void UILogicSubView::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_UILogicSubViews.Call(&UILogicSubView::OnUpdate, elapseSeconds, realElapseSeconds);
}

void UILogicSubView::SetParent(Ref<Node> parent, bool worldPostionStays)
{
    GetNode().SetParent(parent, worldPostionStays);
    // Position and scale are overwritten, whatever worldPostionStays kept of them.
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalScale(Vec3(1));
}

void UISubView::OnOpen(const UserData& userData)
{
    if (Available()) {
        // Opened again without a close: nothing may end up subscribed twice.
        GameEntry::Event().UnsubscribeAll(this);
    }
    UILogicSubView::OnOpen(userData);
    GameEntry::Event().Subscribe<ChangeLanguageEvent>(this, &UISubView::OnLanguageChanged);
    OnRegisterEvent();
    // Looked up last, so OnRegisterEvent cannot count on it: in an open that follows a close it is
    // still null there.
    m_ParentBaseForm = GetNode().GetInParents<UIBaseForm>(Search::IncludeInactive);
}

void UISubView::OnClose(bool isShutdown, const UserData& userData)
{
    UILogicSubView::OnClose(isShutdown, userData);
    OnUnRegisterEvent();
    GameEntry::Event().UnsubscribeAll(this);
    m_ParentBaseForm = nullptr;
}

} // namespace Vantor
