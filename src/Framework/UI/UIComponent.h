#pragma once

#include "Engine/Core/Signal.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Pool/InstancePool.h"
#include "Framework/UI/UIGroup.h"

#include <map>

namespace Vantor {

// Opens and closes forms in groups. Both are legal at any time, also inside a form's own steps.
class UIComponent final : public FrameworkComponent {
public:
    static constexpr char kInstanceRootName[] = "UI Form Instances";
    static constexpr char kFormHelperName[] = "UI Form Helper";

    // The child that carries the UI canvas and the groups.
    Node& InstanceRoot() const { return *m_InstanceRoot; }
    void SetUIFormHelper(UIFormHelper& helper) { m_FormHelper = helper; }

    // False, and no change, if there is one of that name. Without a helper the group gets a plain one.
    bool AddUIGroup(const std::string& name, int depth, Ref<UIGroupHelper> helper = nullptr);
    bool HasUIGroup(std::string_view name) const { return static_cast<bool>(GetUIGroup(name)); }
    Ref<UIGroup> GetUIGroup(std::string_view name) const;
    int UIGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // Gives the serial id at once. Opens the form in a later frame, or with `sync` inside the call, and then queues
    // OpenUIFormSuccessEventArgs. A missing group, template or form is logged and queues OpenUIFormFailureEventArgs.
    int OpenUIForm(std::string assetName, std::string groupName, int priority = 0, bool pauseCoveredUIForm = false,
                   UserData userData = {}, bool sync = false);

    // Closes inside the call. It cancels a form that is loading, after which no event follows, and is harmless for
    // one that is closed.
    void CloseUIForm(int serialId, const UserData& userData = {});
    void CloseUIForm(Ref<UIFormLogic> form, const UserData& userData = {});
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms();

    // Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

    // A form that is loading is not had or found.
    bool IsLoadingUIForm(int serialId) const { return m_Loading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;
    std::vector<int> GetLoadingSerialIds(std::string_view assetName) const;
    bool HasUIForm(int serialId) const { return static_cast<bool>(GetUIForm(serialId)); }
    bool HasUIForm(std::string_view assetName) const { return static_cast<bool>(GetUIForm(assetName)); }
    Ref<UIFormLogic> GetUIForm(int serialId) const;
    Ref<UIFormLogic> GetUIForm(std::string_view assetName) const;
    std::vector<Ref<UIFormLogic>> GetUIForms(std::string_view assetName) const;
    // Group by group in the order of their adding, each from its top form down.
    std::vector<Ref<UIFormLogic>> GetAllLoadedUIForms() const;

    // Raised with the serial id of an open that ends without a success or failure event.
    Signal<int> openCancelled;

private:
    struct Request {
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm = false;
        UserData userData;
    };

    ComponentStage Stage() const override { return ComponentStage::Forms; }
    void OnCreate() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnShutdown() override;

    void Arrive(int serialId, const std::shared_ptr<const Template>& asset);
    void Fail(int serialId, const std::string& message);
    UIFormLogic& TakeInstance(const Request& request, const std::shared_ptr<const Template>& asset);
    static void Open(UIFormLogic& form, const UserData& userData);
    void Recycle(UIFormLogic& form);
    void OnDictionaryLoaded();

    Ref<Node> m_InstanceRoot;
    Ref<UIFormHelper> m_FormHelper;
    std::unique_ptr<InstancePool> m_Instances;
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::map<int, Request> m_Loading;
    int m_LastSerialId = 0;
};

} // namespace Vantor
