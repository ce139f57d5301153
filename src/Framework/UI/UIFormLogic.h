#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Core/UserData.h"
#include "Framework/Pool/InstancePool.h"

namespace Vantor {

class UIGroup;

// A form: the behaviour on the root of a form's template. Instances are pooled, and a closed one keeps its fields,
// listeners, timers and tasks; references to it hold too, so after a wait a task asks Available().
//
// The steps below are empty but for InternalSetVisible; the component shows and hides the node around them.
// Each is an error boundary.
class UIFormLogic : public Behaviour {
public:
    // Those of the current or the last use.
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_AssetName; }
    UIGroup& Group() const;
    // 1 for the lowest form of the group.
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

    // True from just before OnOpen until OnClose has returned.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Does nothing while the form is closed.
    void SetVisible(bool visible);

protected:
    // Once for an instance, before its first OnOpen.
    virtual void OnInit(const UserData& userData) {}
    // At the end of the frame of a close, as the instance goes back to its pool.
    virtual void OnRecycle() {}
    virtual void OnOpen(const UserData& userData) {}
    virtual void OnClose(bool isShutdown, const UserData& userData) {}
    // A form above it in its group pauses those that it covers. A paused form is not visible and gets no update.
    virtual void OnPause() {}
    virtual void OnResume() {}
    // It is no longer, or again, the top form of its group.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData& userData) {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
    // After OnOpen, and at every reordering of the group.
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {}
    virtual void InternalSetVisible(bool visible) { SetActive(visible); }
    // A dictionary has been loaded while the form is open.
    virtual void OnLanguageChanged() {}

    // Closes a form whose node is destroyed under it. An override calls this one.
    void OnDestroy() override;

private:
    friend class UIComponent;
    friend class UIGroup;

    int m_SerialId = 0;
    std::string m_AssetName;
    Ref<UIGroup> m_Group;
    InstancePool::Handle m_PoolHandle;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIForm = false;
    bool m_IsInitialized = false;
    bool m_Available = false;
    bool m_Visible = false;
    bool m_IsPaused = false;
    bool m_IsCovered = false;
};

} // namespace Vantor
