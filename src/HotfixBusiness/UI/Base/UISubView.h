#pragma once

#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/UI/Base/SubViewList.h"

namespace Vantor {

class UIBaseForm;

// A page, panel, widget or list cell that its owner initialises, opens, updates and closes. It passes these steps on to
// its own sub-views. Its widgets are bound at creation. An override of a step calls its base's first.
class UILogicSubView : public UIBehaviour, public IRecyclingItem {
public:
    const std::string& Name() const { return GetNode().Name(); }
    void SetName(std::string name) { GetNode().SetName(std::move(name)); }

    // True from the open to the close.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Does nothing while it is closed.
    void SetVisible(bool visible);

    void OnInit(const UserData& userData) override;
    virtual void OnRecycle();
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnLanguageChanged() {}

    // Puts it on the parent's origin, unscaled.
    void SetParent(Ref<Node> parent, bool worldPostionStays);
    void AddSubView(Ref<UILogicSubView> view) { m_UILogicSubViews.Add(view); }
    void RemoveSubView(Ref<UILogicSubView> view) { m_UILogicSubViews.Remove(view); }

protected:
    void OnCreate() override { BindWidgets(); }
    virtual void InternalSetVisible(bool visible);
    virtual void InitSubViewComponents(const UserData& userData);

    // Cancelled when this opening ends: for the waits of a Task, and for pages that are loading.
    CancellationToken WhileOpen() const { return m_Opening.Token(); }

private:
    // The generated bindings override it.
    virtual void BindWidgets() {}

    SubViewList m_UILogicSubViews;
    CancellationSource m_Opening;
    bool m_Available = false;
    bool m_Visible = false;
};

// The base of the game's sub-views. A close ends all of its subscriptions to events.
class UISubView : public UILogicSubView {
public:
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // The launcher's view that it is open in; none inside a form of the game.
    Ref<UIBaseForm> UIParentBaseForm() const { return m_ParentBaseForm; }

protected:
    // At every open.
    virtual void OnRegisterEvent() {}
    // At every close: only for listeners of other signals than the event pool's.
    virtual void OnUnRegisterEvent() {}

private:
    Ref<UIBaseForm> m_ParentBaseForm;
};

} // namespace Vantor
